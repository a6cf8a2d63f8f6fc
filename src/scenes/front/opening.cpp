/*
 * Builds the splash scene and the language scene. The splash is a wallpaper scaled to the width of
 * the screen, with a logo and tagline that appear on a timed clip. The language scene turns a
 * table into a grid of radio buttons in one toggle group and hands the toggles, the group and the
 * OK button to LanguageScene.
 */
#include "engine/render/animator.h"
#include "frontend/language_scene.h"
#include "frontend/splash_scene.h"
#include "scenes/front/front_end.h"
#include "scenes/front/stage.h"

namespace ember {
namespace {

/// Scales its object so that 1280 of its units span the screen, which is what the wallpaper's sizes count on.
struct SpansTheScreen : Component {
    // Worked out anew on each frame, so a change of the screen's width is followed. A parent 1600
    // wide gives a scale of 1.25.
    void onFrame() override { object().setLocalScale(rectOf(*object().parent()).size().x / Canvas::referenceSize.x); }
};

void addWallpaper(Object& canvas, SplashScene& splash) {
    // The scale gets an object of its own, so it does not overwrite a scale set on the wallpaper,
    // which SplashScene holds.
    Object& span = addRect(canvas, "Span", Layout::centred({0, 0}));
    span.add<SpansTheScreen>();
    Object& wallpaper = addRect(span, "Wallpaper", Layout::centred(Canvas::referenceSize));
    splash.Wallpaper = wallpaper;
    splash.WallpaperTr = rectOf(wallpaper);

    const Ref<Object> painting = addPainting(wallpaper, "splash").object();
    // Grows the painting slowly from 1.01 to 1.06 of its size and then stops, as the clip does not
    // loop.
    const auto closeIn = [=](float progress) { painting->setLocalScale(1.01f + 0.05f * progress); };
    wallpaper.add<Animation>(AnimationClip{.duration = 6, .pose = closeIn}).play();
}

void addLogo(Object& canvas) {
    const Layout place{{0.5f, 0.83f}, {0.5f, 0.83f}, anchor::centre, {0, 0}, {720, 180}};
    const Ref<Image> logo = skin::addIcon(canvas, "Logo", place, "ui/logo", Color::clear());
    const Ref<Label> tagline = skin::addLabel(canvas, "Tagline", skin::fromBottom(28, 44), skin::heading.sized(32));
    skin::translate(*tagline, "LABEL_TAGLINE");

    constexpr float seconds = 3;
    const auto appear = [=](float progress) {
        // progress * seconds is the time since the start. The logo comes in from 0.6 to 1.6
        // seconds and the tagline from 1.6 to 2.6, so at 1.5 seconds the logo has almost landed
        // while the tagline is still invisible.
        const float landed = easeOut(clamp01(progress * seconds - 0.6f));
        logo->color = Color::white().withAlpha(landed);
        logo->object().setLocalScale(lerp(1.25f, 1, landed));
        tagline->color.a = clamp01(progress * seconds - 1.6f);
    };
    logo->object().add<Animation>(AnimationClip{.duration = seconds, .pose = appear}).play();
}

struct Language {
    const char* table;
    const char* ownName;
    /// Set for a name that has to be shaped.
    Ref<Label> LanguageScene::*label = nullptr;
};

// The order here is the order of the cells and of ToggleList, so moving an entry changes the index
// of its toggle.
constexpr Language languages[] = {
    {"English", "English"},
    {"German", "Deutsch"},
    {"French", "Français"},
    {"Spanish", "Español"},
    {"Russian", "Русский"},
    {"Arab", "العربية", &LanguageScene::ArabFix},
    {"Farsi", "فارسی", &LanguageScene::FarsiFix},
};

}  // namespace

void buildSplashScene() {
    auto& splash = createObject("SplashScene").add<SplashScene>();
    Object& canvas = setStage(splash);
    addWallpaper(canvas, splash);
    addShade(canvas, 150, 0.8f);
    addEmbers(canvas);
    addLogo(canvas);
}

void buildLanguageScene() {
    auto& scene = createObject("LanguageScene").add<LanguageScene>();
    Object& canvas = setStage(scene);
    addPainting(canvas, "menu");
    skin::addBackdrop(canvas);
    addEmbers(canvas);

    Object& dialog = addDialog(canvas, "Panel_Language", {620, 440});
    skin::translate(skin::addTitle(dialog, 360), "LABEL_LANGUAGE");
    Object& list = addRect(dialog, "Languages", Layout::fill({36, 104, 36, 56}));
    auto& grid = list.add<GridLayout>();
    // Two cells and a gap make 548, exactly the width left in the dialog by its insets of 36. Four
    // rows need 264 of the 280 available, so there is room for eight languages but not for a fifth
    // row.
    grid.cellSize = {268, 60};
    grid.spacing = {12, 8};
    scene.Language_Group = list.add<ToggleGroup>();
    for (const Language& language : languages) {
        Object& cell = skin::addPlate(list, "Cell", {}, skin::Plate::Well);
        const auto radio =
            skin::addRadio(cell, language.table, Layout::fill(Insets::sides(8, 0)), *scene.Language_Group);
        // Each language is written in its own script and is not translated, so that its speakers
        // recognise it whatever language is set.
        radio.caption.text = language.ownName;
        radio.caption.style.size = 24;
        scene.ToggleList.emplace_back(radio.toggle);
        if (language.label) scene.*language.label = radio.caption;
    }

    const auto ok = skin::addButton(dialog, "Button_OK", Layout::at(anchor::bottom, {0, 30}, {220, 60}),
                                    {.face = skin::Face::Amber, .glyph = "icons/check", .captionSize = 0},
                                    calls(scene, &LanguageScene::ButtonClick_OK));
    scene.btnOK = ok.button;
}

}  // namespace ember
