/*
 * Switches the level's panels and bars on and off. setPanel and isPanelOn work on an animator flag
 * while canvas animation is enabled and on the active state of the panel's object otherwise. Which
 * bars remain is read from small tables, indexed by the hiding mode, which is the position of the
 * options toggle that is on. With no toggle on, the bars are left as they are.
 */
#include <algorithm>

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/render/animator.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "level/engine_level.h"

namespace ember {
namespace {

struct PanelBinding {
    std::string_view slide;
    // A pointer to member, so that one constant table serves whichever level object it is applied
    // to.
    Ref<Object> EngineLevel::*object;
};

/// In the order of `Panel`.
constexpr PanelBinding bindings[]{
    {"isPanelTower", &EngineLevel::Panel_Down_Towers},
    {"isPanelStrike", &EngineLevel::Panel_Strike},
    {"isPanelDown", &EngineLevel::Panel_Down},
    {"isPanelUp", &EngineLevel::Panel_Up},
    {"isPanelRightOptions", &EngineLevel::Panel_Down_Options},
    {"isPanelRight", &EngineLevel::Panel_Right},
    {"isPanelShop", &EngineLevel::Panel_Shop},
};

/// Which bars are on.
struct Bars {
    // Off unless named, so a row lists only what stays, and an empty row hides all five.
    bool towers = false, strikes = false, bottom = false, top = false, options = false;
};

constexpr Bars usualBars{.towers = true, .strikes = true, .bottom = true, .top = true};
// What is left in each hiding mode when the player puts the bars away, and while something is aimed.
constexpr Bars putAwayBars[]{{.bottom = true, .top = true}, {.strikes = true, .top = true, .options = true}, {}};
// Both tables are indexed by the mode without a range check, so they need a row for each toggle in
// PanelOptionsToggle.
constexpr Bars aimingBars[]{{.bottom = true, .top = true}, {.options = true}, {}};

// Sets each bar either on or off, so the state before does not matter. The right panel and the
// shop are not touched.
void show(EngineLevel& level, const Bars& bars) {
    level.setPanel(Panel::TowerBar, bars.towers);
    level.setPanel(Panel::StrikeBar, bars.strikes);
    level.setPanel(Panel::BottomBar, bars.bottom);
    level.setPanel(Panel::TopBar, bars.top);
    level.setPanel(Panel::OptionsBar, bars.options);
}

}  // namespace

std::string_view EngineLevel::slideOf(Panel panel) {
    // The enum value is the index, so a new Panel needs its row at the same position.
    return bindings[static_cast<int>(panel)].slide;
}

Object& EngineLevel::objectOf(Panel panel) const {
    return *(this->*bindings[static_cast<int>(panel)].object);
}

// The flag and the active state are not kept in step, so this and isPanelOn must go by the same
// switch.
void EngineLevel::setPanel(Panel panel, bool on) {
    if (userData().EnableCanvasAnimate)
        CanvasAC->setBool(slideOf(panel), on);
    else
        objectOf(panel).setActive(on);
}

bool EngineLevel::isPanelOn(Panel panel) const {
    return userData().EnableCanvasAnimate ? CanvasAC->getBool(slideOf(panel)) : objectOf(panel).isActive();
}

std::optional<int> EngineLevel::hidingMode() const {
    // The first toggle that is on wins; if that is the second one, the mode is 1.
    const auto chosen = std::ranges::find_if(PanelOptionsToggle, [](const auto& toggle) { return toggle->isOn(); });
    if (chosen == PanelOptionsToggle.end()) return std::nullopt;
    return static_cast<int>(chosen - PanelOptionsToggle.begin());
}

void EngineLevel::ShowPanels(bool bShow) {
    if (const auto mode = hidingMode()) show(*this, bShow ? usualBars : putAwayBars[*mode]);
}

void EngineLevel::PanelWeaponHide(bool isHide) {
    const auto mode = hidingMode();
    if (!mode) return;
    Bars bars = isHide ? aimingBars[*mode] : usualBars;
    // Without canvas animation the options bar stays away during aiming, which in mode 1 leaves no
    // bar at all.
    bars.options &= userData().EnableCanvasAnimate;
    show(*this, bars);
}

void EngineLevel::PanelWeaponShowHide() {
    if (!Managers::engineLevel || !Managers::dataManager->isStarted()) return;
    isPanelShow = !isPanelShow;
    ShowPanels(isPanelShow);
}

void EngineLevel::ButtonClick_PanelOptionsToggle() {
    const auto mode = hidingMode();
    if (!mode) return;
    // applyOptions reads this index back at the next start. Reordering the toggles would give a
    // stored choice another meaning.
    store().setInt(EngineDefine::PANEL_OPTIONS_TOGGLE, *mode);
    store().flush();
}

void EngineLevel::setPanelSetting(bool shown) {
    Panel_Setting->setActive(shown);
    // The message lines make way for the settings and return when these close.
    for (const Ref<Label>& line : {label_Info_Air, label_Info_Wave, label_Info_Hint})
        if (line) line->object().setActive(!shown);
}

}  // namespace ember
