/*
 * Builds the buttons of the battle screen, wires their presses to the level's own methods and
 * leaves references to them in the level. addBattleButtons first gives the level its sprites, then
 * fills the top bar, the bottom bar and the options bar, and last adds the button that hides the
 * bars. Options, pause, speed and wave each exist twice, once in their usual bar and once in the
 * options bar, and one helper makes both copies, so a change there reaches both. The press
 * handlers keep a reference to the level, which must therefore outlive the buttons.
 */
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "level/paths/button_clear_path_unit_enemy.h"
#include "scenes/battle/battle_bars.h"
#include "scenes/battle/battle_screen.h"
#include "scenes/battle/follow.h"
#include "scenes/skin.h"

namespace ember {
namespace {

using namespace skin;

void loadLooks(EngineLevel& level) {
    // Each button below is created with the off sprite of its pair, so the names here and there
    // must agree.
    level.BUTTON_SPRITE_WAVE_OFF = loadSprite("ui/wave_off");
    level.BUTTON_SPRITE_WAVE_ON = loadSprite("ui/wave_on");
    level.BUTTON_SPRITE_PAUSE_OFF = loadSprite("ui/pause_off");
    level.BUTTON_SPRITE_PAUSE_ON = loadSprite("ui/pause_on");
    level.BUTTON_SPRITE_SPEED_OFF = loadSprite("ui/speed_off");
    level.BUTTON_SPRITE_SPEED_ON = loadSprite("ui/speed_on");
    level.BUTTON_SPRITE_OPTIONS_OFF = loadSprite("ui/options_off");
    level.BUTTON_SPRITE_OPTIONS_ON = loadSprite("ui/options_on");
}

Button& addWaveButton(EngineLevel& level, Object& bar, const Layout& layout) {
    Button& button = addSpriteButton(bar, "Button_Wave", layout, "ui/wave_off", [&] { level.ButtonClick_WAVE(); });
    // Its dark sprite already says that it is not ready.
    button.disabled = button.normal;
    return button;
}

Button& addPauseButton(EngineLevel& level, Object& bar, const Layout& layout) {
    Button& button = addSpriteButton(bar, "Button_Pause", layout, "ui/pause_off", [&] { level.ButtonClick_PAUSE(); });
    // Added in the helper, so that the pause buttons of both bars have it.
    button.object().add<ButtonClearPathUnitEnemy>();
    return button;
}

Button& addSpeedButton(EngineLevel& level, Object& bar, const Layout& layout) {
    return addSpriteButton(bar, "Button_Speed", layout, "ui/speed_off", [&] { level.ButtonClick_SPEED(); });
}

/// Silent, because the options have a sound of their own.
Button& addOptionsButton(EngineLevel& level, Object& bar, const Layout& layout) {
    const auto open = [&] { level.ButtonClick_OPTIONS(); };
    return addSpriteButton(bar, "Button_Options", layout, "ui/options_off", open, "");
}

void addBottomBar(EngineLevel& level, Object& hud) {
    Object& bar = addRect(hud, "Panel_Down");
    level.Panel_Down = bar;
    level.buttonPause = addPauseButton(level, bar, bars::pauseButton());
    level.buttonSpeed = addSpeedButton(level, bar, bars::speedButton());
    level.buttonWave = addWaveButton(level, bar, bars::waveButton());

    Object& shop = addButton(bar, "Button_Shop", bars::shopButton(), {.captionSize = 0}).object;
    addIcon(shop, "Glyph", fromTop(8, 30), "icons/shop", text);
    level.label_ButtonShop = addLabel(shop, "Label", fromBottom(8, 20, 5), caption.sized(16));
}

/// Stands in for the bottom bars in one way of hiding them.
void addOptionsBar(EngineLevel& level, Object& hud) {
    Object& bar = addPlate(hud, "Panel_Down_Options", Layout::at(anchor::bottomRight, {-6, 6}, {250, 70}), Plate::Bar);
    level.Panel_Down_Options = bar;
    // Slots 0 to 3 take the four buttons below; a fifth button would need the count of 4 raised as
    // well.
    const auto slot = [](int index) { return column(index, 4, 6, Insets::all(8)); };
    level.buttonOptions2 = addOptionsButton(level, bar, slot(0));
    level.buttonPause2 = addPauseButton(level, bar, slot(1));
    level.buttonSpeed2 = addSpeedButton(level, bar, slot(2));
    level.buttonWave2 = addWaveButton(level, bar, slot(3));
}

void addHideButton(EngineLevel& level, Object& hud) {
    const ButtonParts parts =
        addButton(hud, "Button_HideMenu", bars::hideButton(), {.glyph = "icons/bars_hide", .captionSize = 0},
                  [&] { level.PanelWeaponShowHide(); });
    // Each call chooses the sprite anew from isPanelShow, so the glyph follows the flag whatever
    // changes it. `parts` is a local that is gone by then: `glyph` therefore refers to the image
    // itself, and both sprites are copies taken once.
    follow(parts.object, [&level, &glyph = *parts.glyph, hide = parts.glyph->sprite,
                          show = loadSprite("icons/bars_show")] { glyph.sprite = level.isPanelShow ? hide : show; });
}

}  // namespace

void addBattleButtons(EngineLevel& level, Object& hud) {
    loadLooks(level);
    // Panel_Up is dereferenced here and not made, so it must be set before this runs.
    level.buttonOptions = addOptionsButton(level, *level.Panel_Up, bars::optionsButton());
    addBottomBar(level, hud);
    addOptionsBar(level, hud);
    addHideButton(level, hud);
}

}  // namespace ember
