/*
 * Sets up the strikes of a battle: the EngineStrike component with its templates, and the bar with
 * a button for each aimed strike. addStrikes fills the templates, then makes the bar, then adds
 * the kinds one by one. A kind is a button on the bar and a StrikeManager under the EngineStrike
 * object, tied together through ButtonData. Instant strikes get templates here but no button.
 */
#include "core/widgets/button_data.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "scenes/battle/battle_bars.h"
#include "scenes/battle/battle_screen.h"
#include "scenes/battle/follow.h"
#include "scenes/battle/strike_templates.h"
#include "scenes/skin.h"
#include "strikes/button_send_message.h"
#include "strikes/engine_strike.h"
#include "strikes/panel_strike_event.h"
#include "strikes/strike_manager.h"

namespace ember {
namespace {

using namespace skin;

Label& addStockTag(Object& button) {
    Image& tag = addImage(button, "Tag", Layout::at(anchor::topRight, {1, 0}, {22, 20}), "ui/tag");
    Label& stock = addLabel(tag.object(), "Stock", Layout::fill(Insets::sides(2, 0)), figure.sized(15));
    // Only the tag's picture goes when there is no text, so the label can be filled at any time
    // without touching the tag.
    follow(tag.object(), [&tag, &stock] { tag.setEnabled(!stock.text.empty()); });
    return stock;
}

ButtonData& addStrikeButton(Object& bar, const std::string& name) {
    // The layout is empty because the bar's grid sets the place and size of the button.
    const ButtonParts parts = addButton(bar, name, {}, {.captionSize = 0, .sound = {}});
    ButtonData& looks = addLooks(parts);
    looks.imageEnable = loadSprite(strikeIcon(name));
    looks.imageDisable = loadSprite(strikeIcon(name) + "_disabled");
    looks.img = addIcon(parts.object, "Icon", Layout::at(anchor::top, {0, -3}, {38, 38}), strikeIcon(name));
    looks.Label1 = addStockTag(parts.object);
    looks.Label1ColorEnable = amber;
    looks.Label2 = addLabel(parts.object, "Charge", fromBottom(4, 17, 4), caption.sized(15));
    // The countdown runs on a button that is disabled.
    looks.Label2ColorDisable = dim;
    return looks;
}

void addKind(EngineStrike& strikes, Object& bar, const std::string& name) {
    ButtonData& looks = addStrikeButton(bar, name);
    // This list and StrikeManagerObjects each grow by one in every call, so the same index in both
    // belongs to the same strike. Leaving out either append would shift the pairs that follow.
    strikes.ButtonStrikeObjects.emplace_back(looks.object());

    // Not on the bar, which is inactive while it is hidden.
    auto& controller = strikes.object().addChild(name).add<StrikeManager>();
    controller.StrikeName = name;
    controller.btnData = looks;
    controller.buttonMsg = looks.object().add<ButtonSendMessage>();
    strikes.StrikeManagerObjects.emplace_back(controller.object());
}

/// As long as the strikes that the level offers; the shop shows the locked ones.
Object& addBar(EngineStrike& strikes, Object& hud) {
    Object& bar = addPlate(hud, "Panel_Strike", bars::layoutOf(bars::Movable::StrikeBar), Plate::Bar);
    bar.add<PanelStrikeEvent>();
    // The lock is looked at on every run, so a button appears as soon as its strike is unlocked.
    // While the dictionary is empty the loop does nothing.
    follow(bar, [&strikes] {
        for (const auto& [name, button] : strikes.Dictionary_StrikeButtonList)
            button.btnData->object().setActive(!button.btnData->isLock);
    });
    auto& grid = bar.add<GridLayout>();
    grid.cellSize = bars::strikeCell;
    grid.spacing = {0, bars::strikeGap};
    grid.padding = bars::strikePadding;
    grid.fitsHeight = true;
    return bar;
}

}  // namespace

void addStrikes(EngineLevel& level, Object& hud) {
    Object& object = createObject("EngineStrike");
    object.tag = "EngineStrike";
    auto& strikes = object.add<EngineStrike>();
    strikes.StrikeTemplate = strikeTemplates();
    // The pickups keep the names and the order of the strikes, so either can be used to match the
    // two lists.
    for (const Template& strike : strikes.StrikeTemplate)
        strikes.ClickBonusStrikeTemplate.push_back(pickupTemplate(strike.name));

    // The panel has to be stored before the loop, which dereferences it for every button.
    level.Panel_Strike = addBar(strikes, hud);
    for (const char* name : aimedStrikes) addKind(strikes, *level.Panel_Strike, name);
}

}  // namespace ember
