/*
 * Builds the main menu: a column of buttons, an options dialog with a question about clearing the
 * progress, and a graphics dialog. Controls are tied to MenuScene through member pointers, so each
 * helper creates a control and stores its parts in the fields that its row names. Panels open,
 * close and leave through clips on the one animator in menu.animator, started by triggers whose
 * names begin with "Press_". The animator must therefore be set before any panel is added, and the
 * trigger names must match between buttons and clips.
 */
#include "core/widgets/button_data.h"
#include "engine/audio/audio_source.h"
#include "engine/device/system_info.h"
#include "engine/render/animator.h"
#include "frontend/menu_scene.h"
#include "scenes/front/front_end.h"
#include "scenes/front/stage.h"

namespace ember {
namespace {

using skin::Face;
using Handler = void (MenuScene::*)();

/// One row of a panel, bound to the menu's fields.
struct SwitchRow {
    const char* name;
    Ref<Toggle> MenuScene::*toggle;
    // May be null when the menu keeps no field for the caption; the caller then sets the text
    // through the label that addSwitch returns.
    Ref<Label> MenuScene::*label;
    Handler handler;
};

struct ButtonRow {
    const char* name;
    skin::ButtonStyle style;
    // Must not be null, unlike the label of a SwitchRow, because addButton writes through it
    // without a check.
    Ref<Label> MenuScene::*label;
    std::function<void()> onClick;
};

// Answers the caption so that a caller can translate it or lay it out anew. The handler gets no
// value from the check box, because calls drops the arguments of the callback.
Label& addSwitch(MenuScene& menu, Object& parent, const Layout& layout, const SwitchRow& row) {
    const auto parts = skin::addCheckBox(parent, row.name, layout, calls(menu, row.handler));
    // The dot binds tighter than the pointer-to-member operator, so this reads as
    // menu.*(row.toggle).
    menu.*row.toggle = parts.toggle;
    if (row.label) menu.*row.label = parts.caption;
    return parts.caption;
}

skin::ButtonParts addButton(MenuScene& menu, Object& parent, const Layout& layout, const ButtonRow& row) {
    const auto parts = skin::addButton(parent, row.name, layout, row.style, row.onClick);
    menu.*row.label = parts.caption;
    return parts;
}

struct SliderParts {
    Ref<Label> caption;
    Ref<Slider> slider;
};

// Splits the row at 42 percent of its width, with the glyph and caption on the left and the slider
// on the right. The caption starts at 52, clear of the glyph, which ends at 37. Here `name` goes
// to the slider, while the row object itself is called "Row" each time.
SliderParts addSliderRow(Object& parent, const char* name, const Layout& layout, std::string_view glyph,
                         std::function<void(float)> onChange) {
    Object& row = addRect(parent, "Row", layout);
    skin::addIcon(row, "Glyph", Layout::at(anchor::left, {7, 0}, {30, 30}), glyph, skin::dim);
    return {skin::addLabel(row, "Label", Layout::between({0, 0}, {0.42f, 1}, {.left = 52}),
                           skin::body.aligned(Align::Left)),
            skin::addSlider(row, name, Layout::between({0.42f, 0}, {1, 1}), std::move(onChange))};
}

/// A dialog over a backdrop. The trigger "Press_" + `name` opens it, and the same with "_Back" closes it.
Object& addMenuPanel(MenuScene& menu, Object& canvas, const std::string& name, Vec2 size, std::string titleKey,
                     Ref<Label> MenuScene::*backLabel) {
    // Held as a Ref because the pose below captures by copy. Capturing a plain Object& that way
    // would copy the object instead of referring to it.
    const Ref<Object> layer = addRect(canvas, "Panel_" + name);
    const Ref<CanvasGroup> group = layer->add<CanvasGroup>();
    skin::addBackdrop(*layer);
    const Ref<Object> dialog = addDialog(*layer, "Dialog", size);
    skin::translate(skin::addTitle(*dialog, 380), std::move(titleKey));
    // The button calls closePanel and sets no trigger itself, unlike the buttons of the main panel
    // that open the dialogs.
    addButton(menu, *dialog, Layout::at(anchor::bottom, {0, 28}, {240, 58}),
              {"Button_Back",
               {.face = Face::Amber, .glyph = "icons/back", .sound = "sound/click_back"},
               backLabel,
               calls(menu, &MenuScene::closePanel)});
    // The Hidden state has an empty clip that poses nothing, so the layer has to be put away here
    // until it is first opened.
    layer->setActive(false);

    // Takes how far the dialog is shown, from 0 to 1. At 0 the layer becomes inactive instead of
    // merely transparent, and any value above 0 makes it active again before its alpha and scale
    // are set.
    const auto pose = [=](float shown) {
        layer->setActive(shown > 0);
        group->alpha = shown;
        dialog->setLocalScale(lerp(0.94f, 1, easeOut(shown)));
    };
    constexpr float seconds = 0.18f;
    const std::string trigger = "Press_" + name;
    // Closed runs the same pose backwards: a progress of 0.25 shows the dialog at 0.75, and the
    // end of the clip reaches 0, which deactivates the layer.
    menu.animator->addLayer({
        .states = {{"Hidden", {}},
                   {"Open", {.duration = seconds, .pose = pose}},
                   {"Closed", {.duration = seconds, .pose = [=](float progress) { pose(1 - progress); }}}},
        .transitions = {{"", "Open", trigger}, {"Open", "Closed", trigger + "_Back"}},
    });
    // The dialog is returned, not the layer, so a caller that needs the layer goes through
    // parent().
    return *dialog;
}

void addMainPanel(MenuScene& menu, Object& canvas) {
    const Ref<Object> panel = addRect(canvas, "Panel_Main", Layout::centred({300, 640}, {-410, 0}));
    menu.RT_Panel_Main = rectOf(*panel);
    skin::addImage(*panel, "Shadow", Layout::fill(Insets::sides(-260, -260)), "ui/glow", Color::hex(0x05070d, 0.85f));
    Object& crest = addRect(*panel, "Crest", Layout::at(anchor::top, {0, 4}, {160, 160}));
    menu.RingTransform = skin::addImage(crest, "Ring", Layout::fill(), "ui/ring", skin::amber.withAlpha(0.7f)).object();
    skin::addIcon(crest, "Emblem", Layout::centred({108, 108}), "ui/emblem");
    skin::addIcon(*panel, "Logo", Layout::at(anchor::top, {0, -148}, {400, 100}), "ui/logo");

    // Makes a callback that runs the handler first and then sets the trigger that moves the
    // panels. The trigger is kept as a bare pointer, so it must be a string literal or something
    // else that lives as long as the button. The menu is captured by reference and must outlive
    // the button too.
    const auto pressing = [&menu](Handler handler, const char* trigger) {
        return [&menu, handler, trigger] {
            (menu.*handler)();
            menu.animator->setTrigger(trigger);
        };
    };
    addButton(menu, *panel, skin::fromTop(268, 80),
              {"Button_Start",
               {.face = Face::Amber, .glyph = "icons/play", .captionSize = 30},
               &MenuScene::label_StartGame,
               pressing(&MenuScene::ButtonClick_StartLevelScene, "Press_Start")});
    // Options and Graphics set the triggers that addMenuPanel derives from the panel names
    // "Options" and "Graphics". The other two open no panel here, so they call their handlers and
    // set no trigger.
    const ButtonRow rows[] = {
        {"Button_Options",
         {.glyph = "icons/options"},
         &MenuScene::label_Options,
         pressing(&MenuScene::ButtonClick_Options, "Press_Options")},
        {"Button_Graphics",
         {.glyph = "icons/graphics"},
         &MenuScene::label_Graphics,
         pressing(&MenuScene::ButtonClick_Graphics, "Press_Graphics")},
        {"Button_MoreGames",
         {.glyph = "icons/more_games"},
         &MenuScene::label_MoreGames,
         calls(menu, &MenuScene::ButtonClick_MoreGames)},
        {"Button_Exit",
         {.glyph = "icons/exit", .sound = "sound/click_back"},
         &MenuScene::label_Exit,
         calls(menu, &MenuScene::ButtonClick_ExitGame)},
    };
    float top = 362;
    // std::exchange hands out the current top and moves it on by 66, so the rows start at 362,
    // 428, 494 and 560. With a height of 58 that leaves gaps of 8, and the last row ends at 618 in
    // a panel 640 high.
    for (const ButtonRow& row : rows) addButton(menu, *panel, skin::fromTop(std::exchange(top, top + 66), 58), row);

    const Ref<CanvasGroup> group = panel->add<CanvasGroup>();
    // Fades the panel out while it shrinks towards 0.94 of its size. The pose has no way back, so
    // the panel stays hidden once the game is starting.
    const auto leave = [=](float progress) {
        group->alpha = 1 - easeInOut(progress);
        panel->setLocalScale(1 - 0.06f * easeInOut(progress));
    };
    menu.animator->addOneShot("Press_Start", {.duration = 0.5f, .pose = leave});
}

/// Clearing the progress cannot be undone, so its button only asks.
MenuUp& addClearProgressQuestion(MenuScene& menu, Object& options) {
    // The question becomes a sibling of the options dialog inside the same layer, because the
    // parent of the dialog is the layer that addMenuPanel made. It therefore disappears whenever
    // that layer does.
    Object& layer = addRect(*options.parent(), "Panel_ClearProgress");
    // The component sits on the menu's object and not on the layer that it shows and hides, so
    // switching the layer off does not switch off the component with it.
    auto& question = menu.object().add<MenuUp>();
    question.MenuObject = layer;
    skin::addBackdrop(layer);
    Object& dialog = addDialog(layer, "Question", {620, 300});
    skin::translate(skin::addTitle(dialog, 460), "LABEL_CLEAR_PROGRESS");
    skin::addIcon(dialog, "Warning", Layout::at(anchor::topLeft, {40, -72}, {84, 84}), "icons/warning");
    skin::translate(skin::addLabel(dialog, "Label", Layout::fill({144, 108, 40, 48}),
                                   skin::body.sized(22).wrapped().aligned(Align::Start)),
                    "LABEL_CLEAR_PROGRESS_WARNING");

    Object& answers = addRect(dialog, "Answers", skin::fromBottom(32, 58, 36));
    const auto keep =
        skin::addButton(answers, "Button_KeepProgress", skin::column(0, 2, 12),
                        {.glyph = "icons/back", .sound = "sound/click_back"}, calls(question, &MenuUp::ShowHideObject));
    skin::translate(*keep.caption, "LABEL_BACK");
    // The question is put away before the progress is cleared. ShowHideObject serves for opening
    // as well as closing, so it has to be called exactly once per answer.
    const auto clear = skin::addButton(answers, "Button_ReallyClear", skin::column(1, 2, 12),
                                       {.face = Face::Danger, .glyph = "icons/delete"}, [&menu, &question] {
                                           question.ShowHideObject();
                                           menu.ButtonClick_ClearProgress();
                                       });
    skin::translate(*clear.caption, "LABEL_CLEAR_PROGRESS");

    layer.setActive(false);
    // Leaving the options also resets the question; otherwise it would still be standing there
    // when the options are opened again. The trigger has to equal the one that closes the panel
    // named "Options". The pose ignores its progress, so a very short clip is enough.
    menu.animator->addOneShot("Press_Options_Back",
                              {.duration = 0.01f, .pose = [&layer](float) { layer.setActive(false); }});
    return question;
}

// Fills the well from top to bottom with two sliders and the switches. Each call of row() uses up
// one place, so the order of the calls is the order on the screen, and their number must match
// `count`: six with shaking, five without.
void addOptionSwitches(MenuScene& menu, Object& well) {
    // Shaking is offered only where the device can feel it.
    const bool canShake = systemInfo().hasAccelerometer;
    int next = 0;
    const auto row = [&next, count = canShake ? 6 : 5] { return skin::row(next++, count, 2, Insets::sides(14, 10)); };
    const auto sound =
        addSliderRow(well, "Slider_Sound", row(), "icons/sound", calls(menu, &MenuScene::ButtonSoundVolume));
    menu.label_Sound = sound.caption;
    menu.SliderSound = sound.slider;
    const auto music =
        addSliderRow(well, "Slider_Music", row(), "icons/music", calls(menu, &MenuScene::ButtonMusicVolume));
    menu.label_Music = music.caption;
    menu.SliderMusic = music.slider;

    addSwitch(menu, well, row(),
              {"CheckBox_PlayGameService", &MenuScene::CheckBox_PlayGameService, &MenuScene::label_PlayGameService,
               &MenuScene::ButtonClick_PlayGameService});
    // Without an accelerometer no place is used up, so no gap is left. The switch is still built,
    // which keeps the toggle and label fields of the menu set, and then hidden, so its layout does
    // not matter.
    const Layout shakeRow = canShake ? row() : Layout::fill();
    addSwitch(
        menu, well, shakeRow,
        {"CheckBox_Shake", &MenuScene::CheckBox_Shake, &MenuScene::label_Shake, &MenuScene::ButtonClick_EnableShake});
    menu.CheckBox_Shake->object().setActive(canShake);
    addSwitch(menu, well, row(),
              {"CheckBox_DamageLog", &MenuScene::CheckBox_DamageLog, &MenuScene::label_Damage,
               &MenuScene::ButtonClick_DamageLog});

    // This caption is the name of a target mode, which needs a word of introduction.
    Label& mode = addSwitch(menu, well, row(),
                            {"CheckBox_NearestPath", &MenuScene::CheckBox_NearestPath, &MenuScene::label_NearestPath,
                             &MenuScene::ButtonClick_NearestPath});
    // The caption moves to the lower 58 percent of the row, and the introduction takes the part
    // above it. Both keep the left inset of 52, in line with the captions of the slider rows.
    rectOf(mode.object()).setLayout(Layout::between({0, 0}, {1, 0.58f}, {.left = 52}));
    skin::translate(
        skin::addLabel(*mode.object().parent(), "Introduction", Layout::between({0, 0.56f}, {1, 0.96f}, {.left = 52}),
                       skin::note.aligned(Align::Left)),
        "LABEL_NEW_TOWERS_AIM");
}

void addOptionsPanel(MenuScene& menu, Object& canvas) {
    Object& dialog = addMenuPanel(menu, canvas, "Options", {880, 540}, "LABEL_OPTIONS", &MenuScene::label_Back1);
    // Insets run left, bottom, right, top. The 104 at the bottom clears the back button, which
    // reaches from 28 to 86. In a dialog 880 wide this well ends at 524 and the column of actions
    // starts at 544.
    addOptionSwitches(menu, skin::addPlate(dialog, "Switches", Layout::fill({34, 104, 356, 56}), skin::Plate::Well));

    // Built before the actions, because the button that clears the progress needs the question as
    // its receiver.
    MenuUp& question = addClearProgressQuestion(menu, dialog);
    Object& column = addRect(dialog, "Actions", Layout::fill({544, 104, 34, 56}));
    const auto add = [&](int index, const ButtonRow& row) {
        return addButton(menu, column, skin::row(index, 5, 14), row);
    };
    add(0, {"Button_Language",
            {.glyph = "icons/language"},
            &MenuScene::label_Language,
            calls(menu, &MenuScene::ButtonClick_Language)});
    menu.btnLeaderboard = skin::addLooks(add(1, {"Button_Leaderboard",
                                                 {.glyph = "icons/leaderboard"},
                                                 &MenuScene::label_Leaderboard,
                                                 calls(menu, &MenuScene::ButtonClick_Leaderboard)}));
    add(2, {"Button_Support",
            {.glyph = "icons/support"},
            &MenuScene::label_Support,
            calls(menu, &MenuScene::ButtonClick_SUPPORT)});
    add(3, {"Button_Rate",
            {.glyph = "icons/rate"},
            &MenuScene::label_Rate,
            calls(menu, &MenuScene::ButtonClick_StartRateScene)});
    // Pressing this shows the question; the progress is cleared by the second button of that
    // dialog.
    menu.btn_ClearProgress = skin::addLooks(add(4, {"Button_ClearProgress",
                                                    {.face = Face::Danger, .glyph = "icons/delete"},
                                                    &MenuScene::label_ClearProgress,
                                                    calls(question, &MenuUp::ShowHideObject)}));
}

// The order matters: addGraphicsPanel puts the first four entries in the left well and the last
// four in the right one. A new entry also needs a change to the loop there, which counts to 8, and
// to the five rows of each well.
constexpr SwitchRow graphicsSwitches[] = {
    {"CheckBox_Explosion", &MenuScene::CheckBox_EnableExplosion, &MenuScene::label_EnableExplosion,
     &MenuScene::ButtonClick_EnableExplosion},
    {"CheckBox_Smoke", &MenuScene::CheckBox_EnableSmoke, &MenuScene::label_EnableSmoke,
     &MenuScene::ButtonClick_EnableSmoke},
    {"CheckBox_Leaves", &MenuScene::CheckBox_EnableLeaves, &MenuScene::label_EnableLeaves,
     &MenuScene::ButtonClick_EnableLeaves},
    {"CheckBox_Water", &MenuScene::CheckBox_EnableWater, &MenuScene::label_EnableWater,
     &MenuScene::ButtonClick_EnableWater},
    {"CheckBox_CanvasAnimate", &MenuScene::CheckBox_EnableCanvasAnimate, &MenuScene::label_EnableCanvasAnimate,
     &MenuScene::ButtonClick_EnableCanvasAnimate},
    {"CheckBox_FontShadow", &MenuScene::CheckBox_FontShadow, &MenuScene::label_FontShadow,
     &MenuScene::ButtonClick_FontShadow},
    {"CheckBox_MaxScale", &MenuScene::CheckBox_MaxScale, &MenuScene::label_MaxScale, &MenuScene::ButtonClick_MaxScale},
    {"CheckBox_60FPS", &MenuScene::CheckBox_Enable60FPS, &MenuScene::label_Enable60FPS,
     &MenuScene::ButtonClick_Enable60FPS},
};

void addGraphicsPanel(MenuScene& menu, Object& canvas) {
    Object& dialog = addMenuPanel(menu, canvas, "Graphics", {880, 480}, "LABEL_GRAPHICS", &MenuScene::label_Back2);
    const Insets margins{34, 104, 34, 56};
    Object& left = skin::addPlate(dialog, "Effects", skin::column(0, 2, 16, margins), skin::Plate::Well);
    Object& right = skin::addPlate(dialog, "Display", skin::column(1, 2, 16, margins), skin::Plate::Well);
    const auto row = [](int index) { return skin::row(index, 5, 2, Insets::sides(14, 10)); };

    // Entry 5, for example, goes to the right well at row 1. Rows 0 to 3 are filled here, which
    // leaves row 4 of each well for the tree slider and the frame rate switch.
    for (int i = 0; i < 8; ++i) addSwitch(menu, i < 4 ? left : right, row(i % 4), graphicsSwitches[i]);
    const auto trees =
        addSliderRow(left, "Slider_Trees", row(4), "icons/tree", calls(menu, &MenuScene::ButtonTreesAlpha));
    menu.label_TreesAlpha = trees.caption;
    menu.SliderTreesAlpha = trees.slider;
    // This switch has no label field in the menu, so its caption is translated right here.
    skin::translate(addSwitch(menu, right, row(4),
                              {"CheckBox_FPS", &MenuScene::CheckBox_FPS, nullptr, &MenuScene::ButtonClick_DisplayFPS}),
                    "LABEL_SHOW_FPS");
}

}  // namespace

void buildMenuScene() {
    Object& root = createObject("MenuScene");
    auto& menu = root.add<MenuScene>();
    // Must come before the panels, since each of them adds its clips to this animator while it is
    // being built.
    menu.animator = root.add<Animator>();
    menu.AudioSourceButtonUI = root.add<AudioSource>(loadClip("sound/toggle"));
    addMusic("Music/menu").playOnEnable = true;

    Object& canvas = setStage(menu);
    addPainting(canvas, "menu");
    addEmbers(canvas);
    skin::addLabel(canvas, "Version", Layout::at(anchor::bottomRight, {-16, 10}, {200, 24}),
                   skin::note.aligned(Align::Right).asWritten(), systemInfo().version);
    addMainPanel(menu, canvas);
    addOptionsPanel(menu, canvas);
    addGraphicsPanel(menu, canvas);
}

}  // namespace ember
