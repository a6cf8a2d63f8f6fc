#include "scenes/battle/battle_screen.h"

#include "core/managers.h"
#include "core/widgets/button_data.h"
#include "engine/render/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "frontend/helpers/panel_placement.h"
#include "level/engine_level.h"
#include "scenes/battle/battle_bars.h"
#include "scenes/battle/tower_controls.h"
#include "scenes/skin.h"
#include "strikes/engine_strike.h"
#include "strikes/ui_animation_event.h"
#include "towers/engine_tower.h"

namespace ember {
namespace {

/// Slides a panel in from `away`. A hidden panel is inactive and back in its place, where activating it will show it
/// when the player has turned the sliding off.
/// A panel that may stand at either side slides in from the side where it stands.
Slide slide(const EngineLevel& level, Panel panel, Vec2 away) {
    Object& object = level.objectOf(panel);
    const auto pose = [&object, away, offset = std::make_shared<Vec2>(0)](float shown) {
        // It goes out at the side where it stands, and from further in, that much further.
        const Layout& place = rectOf(object).layout();
        const float side = place.anchorMin.x < 0.5f ? -1 : 1;
        const Vec2 way = away.x == 0 ? away : Vec2(side * (std::abs(away.x) + std::abs(place.anchoredPosition.x)), 0);
        const Vec2 newOffset = shown > 0 ? way * (1 - shown) : Vec2(0);
        object.setLocalPosition(object.localPosition() + newOffset - std::exchange(*offset, newOffset));
        object.setActive(shown > 0);
    };
    return {.parameter = std::string(EngineLevel::slideOf(panel)), .duration = 0.2f, .pose = pose};
}

Slide shopSlide(EngineLevel& level) {
    Slide shop = slide(level, Panel::Shop, {0, 700});
    shop.pose = [move = shop.pose, &backdrop = level.BlackBG->add<CanvasGroup>()](float shown) {
        move(shown);
        backdrop.alpha = shown > 0 ? shown : 1;
        backdrop.object().setActive(shown > 0);
    };
    shop.onHidden = [&event = level.Panel_Shop->get<UIAnimationEvent>()] { event.PanelShopHideEvent(); };
    return shop;
}

void addSlides(EngineLevel& level) {
    constexpr std::pair<Panel, Vec2> hidingPlaces[]{{Panel::TowerBar, {0, -110}},  {Panel::StrikeBar, {-170, 0}},
                                                    {Panel::BottomBar, {0, -110}}, {Panel::OptionsBar, {300, 0}},
                                                    {Panel::TopBar, {0, 70}},      {Panel::TowerInfo, {245, 0}}};
    for (const auto& [panel, away] : hidingPlaces) level.CanvasAC->addSlide(slide(level, panel, away));
    level.CanvasAC->addSlide(shopSlide(level));
}

}  // namespace

void placeTheBars(const EngineLevel& level, const bars::Arrangement& arrangement) {
    using enum bars::Movable;
    const std::pair<Object&, bars::Movable> placed[]{{*level.Panel_Up->findChild("Status"), StatusPlate},
                                                     {*level.Panel_Down_Towers, TowerBar},
                                                     {*level.Panel_Strike, StrikeBar},
                                                     {*level.label_Info_Wave->object().parent(), WaveInfo},
                                                     // The build hint says again what the wave's strip said first.
                                                     {*level.label_Info_Hint->object().parent(), WaveInfo}};
    for (const auto& [object, bar] : placed) {
        RectTransform& rect = rectOf(object);
        // The strike bar is as tall as its buttons make it, and the wave's strip as wide as its text.
        Layout layout = bars::layoutOf(bar, arrangement[bar]);
        layout.sizeDelta = rect.layout().sizeDelta;
        rect.setLayout(layout);
    }
}

void addBattleScreen(EngineLevel& level, EngineAudio& audio, std::shared_ptr<const bars::Arrangement> arrangement) {
    Object& canvas = createCanvas("Canvas");
    level.CanvasRect = rectOf(canvas);
    level.CanvasAC = canvas.add<Animator>();
    level.CanvasAC->realTime = true;
    level.TransformCursorPathParent = addRect(canvas, "RoadArrows", Layout::centred({0, 0}));

    Object& hud = addRect(canvas, "Hud");
    hud.add<SetCanvasBounds>().panel = rectOf(hud);
    addStatusDisplay(level, hud);
    addBattleButtons(level, hud);
    EngineTower& towers = addTowers(level, hud);
    addVictoryScreen(level, hud);
    addShop(level, hud);
    addStrikes(level, hud);
    for (const Ref<Object>& panel : {level.Panel_Shop, level.Panel_Strike})
        towers.ImageUIPanel.emplace_back(panel->get<Image>());
    towers.barsOnScreen = [&level, arrangement] { return barsOnScreen(level, *arrangement); };
    placeTheBars(level, *arrangement);
    addSlides(level);
    fadeBarsOverEnemies(level, hud);

    Object& dialogs = addRect(canvas, "Dialogs");
    addOptionsScreen(level, audio, dialogs);
    addSavedWaveList(level, dialogs);
    addDefeatScreen(level, hud, dialogs);
    level.ImageBlackBackground = skin::addFade(canvas);
    addUnreadableNotice(level, canvas);
}

}  // namespace ember
