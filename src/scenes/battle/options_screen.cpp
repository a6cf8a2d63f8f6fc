/*
 * Builds the options dialog of a battle: sliders, a path check box and hiding modes in one area,
 * command buttons in another, and a strip of tester buttons. The builders store the widgets that
 * the level and the audio work with in fields of those two engines, and point the widgets'
 * callbacks back at the engines' handlers. The callbacks hold references or pointers, so both
 * engines must outlive the screen.
 */
#include "core/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "scenes/battle/battle_screen.h"
#include "scenes/battle/follow.h"
#include "scenes/skin.h"

namespace ember {
namespace {

using namespace skin;

// The slider rows take the places 0 to 2, the check box starts at 3 * 48 = 144, and the hiding
// modes use the same step inside their plate.
constexpr float rowHeight = 48;

// Holds references, so a const SliderRow still lets its widgets be changed, and it may be dropped
// once they are wired up.
struct SliderRow {
    Label& caption;
    Slider& slider;
};

// The slider's right margin of 36 leaves room for a value at the end of the row, which the speed
// row fills. The name is moved only in the last use; the row's own name needs it before that.
SliderRow addSliderRow(Object& column, int index, std::string name, std::string_view glyph) {
    Object& line = addRect(column, name + "Row", fromTop(static_cast<float>(index) * rowHeight, rowHeight));
    addIcon(line, "Glyph", Layout::at(anchor::left, {8, 0}, {28, 28}), glyph, dim);
    return {addLabel(line, "Label", Layout::at(anchor::left, {52, 0}, {150, 40}), body.aligned(Align::Left)),
            addSlider(line, std::move(name), Layout::fill({204, 0, 36, 0}))};
}

// The callbacks drop the slider's new value, as the handlers take no argument.
void addSliders(EngineLevel& level, EngineAudio& audio, Object& column) {
    // In the order of the menu's options.
    const SliderRow sound = addSliderRow(column, 0, "Slider_Sound", "icons/sound");
    level.label_Sound = sound.caption;
    audio.SliderSound = sound.slider;
    sound.slider.onChange = [&audio](float) { audio.SoundVolume(); };

    const SliderRow music = addSliderRow(column, 1, "Slider_Music", "icons/music");
    level.label_Music = music.caption;
    audio.SliderMusic = music.slider;
    music.slider.onChange = [&audio](float) { audio.MusicVolume(); };

    const SliderRow speed = addSliderRow(column, 2, "Slider_Speed", "icons/speed");
    translate(speed.caption, "LABEL_FAST_SPEED");
    level.SliderSpeed = speed.slider;
    speed.slider.minValue = 2;
    speed.slider.maxValue = 5;
    speed.slider.wholeNumbers = true;
    // GameSpeed is attached only after the range and the start value are set, so setting up the
    // slider cannot call it. The slider then offers 2, 3, 4 and 5.
    speed.slider.setValue(speed.slider.minValue);
    speed.slider.onChange = [&level](float) { level.GameSpeed(); };

    Label& factor =
        addLabel(*speed.slider.object().parent(), "Factor", Layout::at(anchor::right, {0, 0}, {36, 40}), figure);
    // The capture binds to the slider itself and not to the local row, which is gone when this
    // function returns. At a value of 3 the text is ×3.
    follow(factor.object(), [&factor, &slider = speed.slider] { factor.text = fmt::format("×{}", slider.value()); });
}

void addToggles(EngineLevel& level, EngineAudio& audio, Object& column) {
    const ToggleParts paths = addCheckBox(column, "Toggle_ShowPath", fromTop(3 * rowHeight, rowHeight), [&](bool) {
        audio.UIButton->play();
        level.ButtonClick_ShowPathToggle();
    });
    level.ShowPathToggle = paths.toggle;
    level.label_ShowPath = paths.caption;

    // The plate is 4 * 48 = 192 high. Rows start 42 below its top, so three of them end at 42 +
    // 144 = 186; a fourth would need a taller plate.
    Object& modes = addPlate(column, "HidingModes", fromBottom(0, 4 * rowHeight), Plate::Well);
    addIcon(modes, "Glyph", Layout::at(anchor::topLeft, {16, -12}, {26, 26}), "icons/bars_hide", amber);
    level.label_HideMenu =
        addLabel(modes, "Label", Layout::between(anchor::topLeft, anchor::topRight, {60, -42, 12, 8}),
                 figure.sized(19).aligned(Align::Left));
    auto& group = modes.add<ToggleGroup>();
    // The size of PanelOptionsToggle sets the number of radios. A mode's index is also its slot in
    // that array and the number in its caption's key, so each mode needs its own LABEL_HIDE_MODE_
    // text.
    for (std::size_t mode = 0; mode < level.PanelOptionsToggle.size(); ++mode) {
        const Layout place = fromTop(42 + static_cast<float>(mode) * rowHeight, rowHeight, 8);
        const ToggleParts radio = addRadio(modes, fmt::format("Toggle_HideMode{}", mode), place, group);
        translate(radio.caption, fmt::format("LABEL_HIDE_MODE_{}", mode));
        // The handler is told neither which radio changed nor whether it went on or off.
        radio.toggle.onChange = [&level](bool) { level.ButtonClick_PanelOptionsToggle(); };
        level.PanelOptionsToggle[mode] = radio.toggle;
    }
}

// The grid on the column sets out the buttons, so the order of the add calls is their order on
// screen. Four buttons need 4 * 76 + 3 * 22 = 370 units of height.
void addCommands(EngineLevel& level, Object& column) {
    auto& stack = column.add<GridLayout>();
    stack.cellSize = {300, 76};
    stack.spacing = {0, 22};
    stack.alignment = anchor::centre;
    // Binds the member function to the level's address, so that each command is named once, next
    // to its button.
    const auto add = [&](const char* name, const ButtonStyle& style, void (EngineLevel::*handler)()) {
        return addButton(column, name, Layout::centred(stack.cellSize), style, std::bind_front(handler, &level));
    };

    const ButtonParts resume =
        add("Button_Resume", {Face::Amber, "icons/play", 24, ""}, &EngineLevel::ButtonClick_RESUME);
    level.Button_ResumeGame = resume.button;
    level.label_ResumeGame = resume.caption;
    level.label_RestartLevel =
        add("Button_Restart", {Face::Steel, "icons/restart"}, &EngineLevel::ButtonClick_RestartLevel).caption;
    const ButtonParts load = add("Button_LoadGame", {Face::Steel, "icons/load"}, &EngineLevel::ButtonClick_GameLoad);
    level.Button_LoadGame = load.button;
    level.label_LoadGame = load.caption;
    level.label_ExitGame =
        add("Button_Exit", {Face::Danger, "icons/exit", 22, "sound/click_back"}, &EngineLevel::ButtonClick_ExitGame_UI)
            .caption;
}

// The strip belongs to the screen and not to the options panel, so it stays when the panel gives
// way to the saved waves.
void addTesterButtons(EngineLevel& level, Object& screen) {
    struct Command {
        const char* name;
        const char* key;
        void (EngineLevel::*handler)();
    };
    // The strip is divided into four columns below; another command here needs that number raised
    // too.
    constexpr Command commands[]{
        {"Button_GameLog", "LABEL_GAME_LOG", &EngineLevel::ButtonClick_GameLog},
        {"Button_GameReplay", "LABEL_GAME_REPLAY", &EngineLevel::ButtonClick_GameReplay},
        {"Button_RestoreSaves", "LABEL_RESTORE_SAVES", &EngineLevel::ButtonClick_RestoreSaveReplay},
        {"Button_DeleteSaves", "LABEL_DELETE_SAVES", &EngineLevel::ButtonClick_DeleteSaveReplay}};

    Object& strip = addRect(screen, "TesterButtons", Layout::at(anchor::bottom, {0, 30}, {860, 52}));
    for (int index = 0; const Command& command : commands) {
        const ButtonParts button = addButton(strip, command.name, column(index++, 4), {.captionSize = 17},
                                             std::bind_front(command.handler, &level));
        translate(*button.caption, command.key);
    }
    strip.setActive(false);
    // The check hangs on the screen's parent, which it does not itself switch off, and reads the
    // flag anew each time, so a change of GameLogReplay shows without rebuilding the screen.
    follow(*screen.parent(), [&strip] { strip.setActive(userData().GameLogReplay); });
}

}  // namespace

void addOptionsScreen(EngineLevel& level, EngineAudio& audio, Object& dialogs) {
    Object& screen = addRect(dialogs, "Panel_Setting");
    level.Panel_Setting = screen;
    addBackdrop(screen).object().add<EventTrigger>().click = [&level](const PointerEvent&) {
        level.ButtonClick_RESUME_BG();
    };

    // Kept apart from the screen so that it can be hidden alone: the check that hides it sits on
    // the screen. That check also allows for PanelGameLoadWave being null, as it is until
    // addSavedWaveList has run.
    Object& panel = addPlate(screen, "Options", battleDialog());
    translate(addTitle(panel, 320), "LABEL_OPTIONS");
    Object& settings = addRect(panel, "Settings", Layout::fill({34, 34, 364, 52}));
    addSliders(level, audio, settings);
    addToggles(level, audio, settings);
    addCommands(level, addRect(panel, "Commands", Layout::fill({530, 34, 30, 52})));
    addTesterButtons(level, screen);
    // The saved waves open in the same place, over the options, as they do together after a loss: only the one on
    // top is drawn, so that neither shows through the other while they fade in.
    follow(screen,
           [&level, &panel] { panel.setActive(!level.PanelGameLoadWave || !level.PanelGameLoadWave->isActive()); });
    // The screen starts closed; the level can reach it through Panel_Setting.
    screen.setActive(false);
}

}  // namespace ember
