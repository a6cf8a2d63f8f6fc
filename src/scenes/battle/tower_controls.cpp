#include "scenes/battle/tower_controls.h"

#include "core/data_level.h"
#include "core/managers.h"
#include "core/widgets/button_data.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/text/culture.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "scenes/battle/battle_bars.h"
#include "scenes/battle/follow.h"
#include "scenes/battle/tower_parts.h"
#include "scenes/battle/tower_templates.h"
#include "scenes/layers.h"
#include "scenes/skin.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"
#include "towers/value_keys.h"

namespace ember {
namespace {

constexpr float buttonHeight = 48;
constexpr float captionSize = 19;

void addBuyButton(EngineTower& towers, Object& bar, int index) {
    const std::string name(EngineTower::towersByKey[index]);
    const Layout place = skin::column(index, EngineTower::towersByKey.size(), 3, {7, 3, 7, 7});
    const skin::ButtonParts parts = skin::addButton(bar, name, place, {.captionSize = 0, .sound = {}});
    // The drag begins with the press.
    parts.object.add<EventTrigger>().pointerDown = [&towers, name](const PointerEvent&) {
        towers.ButtonClick_TOWER_BUY(name);
    };

    const std::string icon = "towers/icon_" + toLowerCase(name.substr(name.find('_') + 1));
    ButtonData& looks = skin::addLooks(parts);
    looks.imageEnable = loadSprite(icon);
    looks.imageDisable = loadSprite(icon + "_disabled");
    looks.img = skin::addIcon(parts.object, "Icon", Layout::at(anchor::top, {0, -3}, {56, 56}), icon);
    looks.Label1 =
        skin::addLabel(parts.object, "Price", Layout::at(anchor::bottom, {8, 6}, {42, 22}), skin::figure.sized(20));
    skin::addIcon(looks.Label1->object(), "Money", Layout::at(anchor::left, {-17, 0}, {17, 17}), "icons/money");
    looks.Label1ColorEnable = skin::amber;
    looks.Label2 = skin::addLabel(parts.object, "Key", Layout::at(anchor::topLeft, {4, -3}, {14, 16}),
                                  skin::note.sized(13), std::to_string(index + 1));
    looks.Label2ColorEnable = skin::dim;
    towers.ButtonTowerObjects.emplace_back(parts.object);
}

Object& addBuyBar(EngineTower& towers, Object& hud) {
    Object& bar = skin::addPlate(hud, "Panel_Down_Towers", bars::layoutOf(bars::Movable::TowerBar), skin::Plate::Bar);
    for (int index = 0; index < std::ssize(EngineTower::towersByKey); ++index) addBuyButton(towers, bar, index);
    return bar;
}

/// Hands out the panel's rows from the top down.
class Rows {
public:
    Layout next(float height, float gapAbove = 4) {
        used_ += gapAbove + height;
        return skin::fromTop(used_ - height, height);
    }
    float used() const { return used_; }

private:
    float used_ = 0;
};

void addDescription(EngineTower& towers, Object& list, Rows& rows) {
    towers.labelTowerName = skin::addLabel(list, "Label_TowerName", rows.next(32, 8), skin::heading.sized(24));
    towers.labelTowerInfo = skin::addLabel(list, "Label_TowerInfo", rows.next(84, 0), skin::body.sized(17));

    Object& track = skin::addImage(list, "Progress_Upgrade", rows.next(18), "ui/track").object();
    Object& travel = addRect(track, "Travel", Layout::fill({2, 3, 2, 2}));
    towers.progressUpgrade = track.add<Slider>();
    towers.progressUpgrade->fill = rectOf(skin::addImage(travel, "Fill", Layout::fill(), "ui/fill_blue").object());
    towers.progressUpgrade->disabled = {};
    towers.progressUpgrade->setInteractable(false);
    towers.labelProgressUpgrade = skin::addLabel(track, "Label", Layout::fill(), skin::caption.sized(14));
}

void addTargetModes(EngineTower& towers, Object& list, const Layout& place) {
    // Only the present mode's button is shown, so each leads on to the next mode.
    const auto add = [&](std::string name, std::string_view glyph, Ref<Label>& label, void (EngineTower::*next)()) {
        const auto parts = skin::addButton(list, std::move(name), place, {.glyph = glyph, .captionSize = captionSize},
                                           std::bind_front(next, &towers));
        label = parts.caption;
        return Ref(parts.button);
    };
    towers.button_Optimal =
        add("Button_Optimal", "icons/mode_optimal", towers.labelOptimal, &EngineTower::ButtonClick_NearestTower);
    towers.button_NearestTower = add("Button_NearestTower", "icons/mode_nearest_tower", towers.labelNearestTower,
                                     &EngineTower::ButtonClick_NearestPath);
    towers.button_NearestPath =
        add("Button_NearestPath", "icons/mode_nearest_path", towers.labelNearestPath, &EngineTower::ButtonClick_Strong);
    towers.button_Strong =
        add("Button_Strong", "icons/mode_strong", towers.labelStrong, &EngineTower::ButtonClick_Weak);
    towers.button_Weak = add("Button_Weak", "icons/mode_weak", towers.labelWeak, &EngineTower::ButtonClick_Optimal);
}

void addPrioritySlots(EngineTower& towers, Object& row) {
    constexpr int slotCount = 3;
    towers.spriteTargetIconGround = loadSprite("icons/target_ground");
    towers.spriteTargetIconAir = loadSprite("icons/target_air");
    towers.spriteTargetIconSea = loadSprite("icons/target_sea");
    for (int slot = 0; slot < slotCount; ++slot) {
        const auto parts = skin::addButton(row, fmt::format("Button_Priority{}", slot + 1),
                                           skin::column(slot, slotCount, 4), {.captionSize = 0},
                                           [&towers, slot] { towers.ButtonClick_TowerChangePriorityTargetType(slot); });
        skin::addLabel(parts.object, "Rank", Layout::at(anchor::left, {7, 1}, {14, 20}), skin::note.sized(15),
                       std::to_string(slot + 1));
        ButtonData& looks = skin::addLooks(parts);
        looks.img = skin::addIcon(parts.object, "Icon", Layout::centred({32, 32}, {7, 1.5f}), {}, skin::text);
        towers.BtnTargetPriorityList.emplace_back(looks);
    }
}

void addCommands(EngineTower& towers, Object& list, Rows& rows) {
    const auto add = [&](std::string name, const Layout& place, skin::Face face, std::string_view glyph,
                         Ref<Label>& label, void (EngineTower::*command)()) {
        const auto parts = skin::addButton(list, std::move(name), place, {face, glyph, captionSize},
                                           std::bind_front(command, &towers));
        label = parts.caption;
        return Ref(skin::addLooks(parts));
    };
    towers.button_Upgrade = add("Button_Upgrade", rows.next(buttonHeight, 10), skin::Face::Amber, "icons/upgrade",
                                towers.labelUpgrade, &EngineTower::ButtonClick_Upgrade);
    towers.button_HellFire = add("Button_HellFire", rows.next(buttonHeight), skin::Face::Danger, "icons/power",
                                 towers.labelActivate, &EngineTower::ButtonClick_HellFire);

    const auto automatic = skin::addCheckBox(list, "CheckBox_AutoHellFire", rows.next(buttonHeight, 0),
                                             [&towers](bool) { towers.ButtonClick_CheckBoxAutoHellFire(); });
    automatic.caption.style.size = captionSize;
    skin::translate(automatic.caption, "LABEL_AUTO_HELLFIRE");
    towers.CheckBoxAutoHellFire = automatic.toggle;

    towers.button_Sale = add("Button_Sale", rows.next(buttonHeight, 0), skin::Face::Steel, "icons/sell",
                             towers.labelSale, &EngineTower::ButtonClick_Sale);
}

Object& addTowerPanel(EngineTower& towers, Object& hud) {
    constexpr float width = 224;
    Object& panel = skin::addPlate(hud, "Panel_Right", {}, skin::Plate::Bar);
    Object& list = addRect(panel, "List",
                           {anchor::bottomRight, anchor::topRight, anchor::centre, {-width / 2, 0}, {width - 20, 0}});
    towers.RT_Panel_Right = rectOf(panel);
    towers.RT_Panel_Right_List = rectOf(list);

    Rows rows;
    addDescription(towers, list, rows);
    addTargetModes(towers, list, rows.next(buttonHeight, 8));
    addPrioritySlots(towers, addRect(list, "Priorities", rows.next(buttonHeight)));
    addCommands(towers, list, rows);
    rectOf(panel).setLayout(Layout::at(anchor::right, {0, 18}, {width, rows.used() + 10}));
    return panel;
}

/// The places that the tower panel may take, best first: at the right, or at the left, beside the strike bar when it
/// stands at that side; in the middle, high or low.
std::vector<Layout> panelPlaces(Vec2 size, bool strikesAtRight) {
    const float besideStrikes =
        bars::placeIn(bars::layoutOf(bars::Movable::StrikeBar), Rect::at({0, 0}, {0, 0})).max.x + 4;
    const float belowTop = -bars::placeIn(bars::hideButton(), Rect::at({0, 0}, {0, 0})).min.y + 6;
    const float aboveBottom = bars::placeIn(bars::waveButton(), Rect::at({0, 0}, {0, 0})).max.y + 6;
    std::vector<Layout> places;
    for (const auto& [side, inwards] :
         {std::pair{1.0f, strikesAtRight ? besideStrikes : 0}, std::pair{0.0f, strikesAtRight ? 0 : besideStrikes}})
        for (const auto& [height, upwards] :
             {std::pair{0.5f, 18.0f}, std::pair{1.0f, -belowTop}, std::pair{0.0f, aboveBottom}})
            places.push_back(Layout::at({side, height}, {side > 0 ? -inwards : inwards, upwards}, size));
    return places;
}

/// How much of what the player must see the panel would hide there: the tower above all, then the bases at the roads'
/// ends, then the roads within the tower's reach.
int hiddenUnder(const Rect& panel, const EngineLevel& level, const Tower& tower) {
    const Camera& camera = *level.CameraMain;
    const auto hides = [&](Vec2 point, float radius) {
        const float pixels = radius * camera.view().pixelsPerUnit;
        return panel.overlaps(Rect::around(camera.worldToScreen(point), Vec2(2 * pixels)));
    };
    constexpr float baseRadius = 3;
    const float reach = std::clamp(
        tower.Dictionary_CurrentValue.contains(key::FireRadius) ? tower.Dictionary_CurrentValue[key::FireRadius] : 0,
        4.0f, 10.0f);
    int hidden = hides(tower.VirtualPosition, tower.baseRadius() + 1) ? 100000 : 0;
    for (const auto& [name, road] : Managers::dataLevel->DictionaryPathLevel)
        for (int lane = 0; lane < road->points2DCount; ++lane) {
            if (hides(road->GetPoint(1, lane), baseRadius)) hidden += 1000;
            constexpr int samples = 200;
            for (int step = 0; step <= samples; ++step) {
                const Vec2 point = road->GetPoint(static_cast<float>(step) / samples, lane);
                if (distance(point, tower.VirtualPosition) < reach && hides(point, 1)) ++hidden;
            }
        }
    return hidden;
}

/// Puts the tower panel where it hides least of the selected tower and the field around it, and closes it when the
/// level has ended.
void placeTowerPanel(EngineTower& towers, EngineLevel& level, Object& hud) {
    follow(hud,
           [&towers, &level, &hud, shownFor = Ref<Tower>(), placed = rectOf(*level.Panel_Right).layout()]() mutable {
               if (!towers.isStarted() || !level.isStarted()) return;
               const bool shown = towers.rightPanelIsEnable();
               if (shown && (level.isLevelEnd || level.isGameOver)) towers.rightPanelHide();
               if (!shown || !towers.selectedTower) {
                   shownFor = {};
                   return;
               }
               if (shownFor == towers.selectedTower) return;
               shownFor = towers.selectedTower;

               RectTransform& panel = rectOf(*level.Panel_Right);
               const Rect screen = rectOf(hud).worldBounds();
               const float scale = screen.width() / rectOf(hud).size().x;
               // The panel may be sliding in, and goes on from the same distance.
               const Vec2 sliding = panel.anchoredPosition() - placed.anchoredPosition;
               int fewest = std::numeric_limits<int>::max();
               const bool strikesAtRight = rectOf(*level.Panel_Strike).layout().anchorMin.x > 0.5f;
               for (const Layout& place : panelPlaces(panel.size(), strikesAtRight)) {
                   const Rect local = bars::placeIn(place, Rect::at({0, 0}, rectOf(hud).size()));
                   const int hidden =
                       hiddenUnder({screen.min + local.min * scale, screen.min + local.max * scale}, level, *shownFor);
                   if (hidden < fewest) {
                       fewest = hidden;
                       placed = place;
                   }
               }
               panel.setLayout(placed);
               panel.setAnchoredPosition(placed.anchoredPosition + sliding);
           });
}

}  // namespace

EngineTower& addTowers(EngineLevel& level, Object& hud) {
    Object& object = createObject("EngineTower");
    object.tag = "EngineTower";
    auto& towers = object.add<EngineTower>();
    towers.TOWER_TEMPLATE = towerTemplates();
    towers.RadarLineTowerTemplate = towerRingTemplate();
    towers.CanvasMap = createObject("CanvasMap");
    towers.CanvasMap->add<Canvas>(Canvas::Space::World).sortingLayer = layer::worldCanvases;

    level.Panel_Down_Towers = addBuyBar(towers, hud);
    level.Panel_Right = addTowerPanel(towers, hud);
    placeTowerPanel(towers, level, hud);
    towers.ImageUIPanel = {level.Panel_Down_Towers->get<Image>(), level.Panel_Right->get<Image>()};
    return towers;
}

}  // namespace ember
