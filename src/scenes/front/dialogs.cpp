/*
 * Builds two dialog scenes, one asking for a rating and one asking for gender and year of birth.
 * Each builder creates the scene component first, lets setDialogStage lay out the surroundings,
 * and then fills the returned panel. Along the way it stores the labels, toggles and other widgets
 * in the scene's public fields and ties the buttons to the scene's ButtonClick methods. Texts are
 * mostly left to the scene; only the OK caption gets its translation key here.
 */
#include "engine/audio/audio_source.h"
#include "frontend/rate_scene.h"
#include "frontend/request_scene.h"
#include "scenes/front/front_end.h"
#include "scenes/front/stage.h"

namespace ember {
namespace {

using skin::Face;

// The layers go in from back to front: painting, backdrop, embers, and the dialog last so that it
// lies on top.
Object& setDialogStage(FrontEndScene& scene, std::string name, Vec2 size) {
    Object& canvas = setStage(scene);
    addPainting(canvas, "menu");
    skin::addBackdrop(canvas);
    addEmbers(canvas);
    return addDialog(canvas, std::move(name), size);
}

// Serves as the template that addYears stores, so it runs once per button made from it and must
// put everything it needs on `object` itself.
void buildYearButton(Object& object) {
    auto& face = object.add<Image>(loadSprite("ui/button_selected"));
    auto& year = object.add<SelectedButtonBirthYear>();
    year.btn = object.add<Button>();
    year.btn->face = face;
    year.btn->disabled.tint = Color::hex(0x4a6a9a);
    skin::addPressFeedback(*year.btn, "sound/select");
    year.txt = skin::addLabel(object, "Label", Layout::fill({6, 6, 6, 3}), skin::caption);
}

void addGenders(RequestScene& scene, Object& side) {
    scene.LabelGenderDesc = skin::addLabel(side, "Heading", skin::fromTop(0, 36), skin::heading.sized(24));
    Object& well = skin::addPlate(side, "Genders", Layout::fill({.top = 42}), skin::Plate::Well);
    // The group has to exist before the first radio button, since each one is handed it on
    // creation.
    scene.Gender_Group = well.add<ToggleGroup>();
    int row = 0;
    // Each call takes the next of the three rows, so the order of the calls is the order on
    // screen.
    const auto add = [&](const char* name, Ref<Toggle>& toggle, Ref<Label>& caption) {
        const auto radio =
            skin::addRadio(well, name, skin::row(row++, 3, 8, Insets::sides(20, 50)), *scene.Gender_Group);
        toggle = radio.toggle;
        caption = radio.caption;
    };
    add("Gender_Female", scene.Gender_Female, scene.LabelFemale);
    add("Gender_Male", scene.Gender_Male, scene.LabelMale);
    add("Gender_Unknown", scene.Gender_Unknown, scene.LabelUnknown);
    // Preselects an answer, so the group starts with a choice made.
    scene.Gender_Unknown->setOn(true);
}

void addYears(RequestScene& scene, Object& side) {
    scene.LabelDesc = skin::addLabel(side, "Heading", skin::fromTop(0, 36), skin::heading.sized(24));
    const auto list = skin::addList(side, "Years", Layout::fill({.top = 42}), {108, 64});
    // Adjusts the grid that addList has already put on the content. Four columns of 108 take 432
    // of the 500 units that buildRequestScene gives this side, which leaves room for gaps and the
    // scroll bar.
    auto& grid = list.content.get<GridLayout>();
    grid.columns = 4;
    grid.fitsHeight = false;
    scene.TemplateBirthYearButton = {"Year", buildYearButton};
    scene.ContentBirthYearButtons = list.content;
    scene.ScrollbarBirthYearButtons = list.bar;
}

}  // namespace

void buildRateScene() {
    auto& scene = createObject("RateScene").add<RateScene>();
    addMusic("Music/menu").playOnEnable = true;
    Object& dialog = setDialogStage(scene, "Panel_Rate", {560, 560});
    skin::addImage(dialog, "Glow", Layout::at(anchor::top, {0, 0}, {480, 170}), "ui/glow",
                   skin::amber.withAlpha(0.25f));
    // Five stars in a shallow arch. The middle one is 84 wide at height 200; its neighbours are 72
    // at 196, and the outer two 60 at 184.
    for (int i = -2; i <= 2; ++i) {
        const auto step = static_cast<float>(i);
        const Vec2 size(84 - 12 * std::abs(step));
        skin::addIcon(dialog, "Star", Layout::centred(size, {78 * step, 200 - 4 * step * step}), "icons/star");
    }
    scene.labelInfo1 =
        skin::addLabel(dialog, "Question", skin::fromTop(134, 80, 40), skin::caption.sized(30).wrapped());

    Object& answers = addRect(dialog, "Answers", skin::fromBottom(36, 292, 64));
    int row = 0;
    // Makes the next of four rows and returns its caption for the scene to keep. The block is 292
    // high, which after three gaps of 12 leaves 64 for each button.
    const auto add = [&](const char* name, const skin::ButtonStyle& style, void (RateScene::*handler)()) {
        return skin::addButton(answers, name, skin::row(row++, 4, 12), style, calls(scene, handler)).caption;
    };
    scene.LABEL_RATE_BUTTON_I_LIKE_IT =
        add("Button_Like", {.face = Face::Amber, .glyph = "icons/rate"}, &RateScene::ButtonClick_I_LIKE_IT);
    scene.LABEL_RATE_BUTTON_IMPROVEMENT =
        add("Button_Improvement", {.glyph = "icons/wrench"}, &RateScene::ButtonClick_IMPROVEMENT);
    scene.LABEL_RATE_BUTTON_QUESTIONS =
        add("Button_Questions", {.glyph = "icons/question"}, &RateScene::ButtonClick_QUESTIONS);
    scene.LABEL_RATE_BUTTON_NO_THANKS = add("Button_NoThanks", {.glyph = "icons/close", .sound = "sound/click_back"},
                                            &RateScene::ButtonClick_NO_THANKS);
}

void buildRequestScene() {
    auto& scene = createObject("RequestScene").add<RequestScene>();
    Object& dialog = setDialogStage(scene, "Panel_Request", {900, 600});
    scene.LabelInfo = skin::addLabel(dialog, "Info", skin::fromTop(28, 60, 48), skin::body.sized(24).wrapped());
    // The insets split the 900 wide panel into 312 for gender and 500 for years, with 16 between
    // them. The 96 at the bottom clears the OK button, whose top edge is at 90.
    addGenders(scene, addRect(dialog, "Gender", Layout::fill({36, 108, 552, 96})));
    addYears(scene, addRect(dialog, "BirthYear", Layout::fill({364, 108, 36, 96})));
    const auto ok = skin::addButton(dialog, "Button_OK", Layout::at(anchor::bottom, {0, 30}, {220, 60}),
                                    {.face = Face::Amber}, calls(scene, &RequestScene::ButtonClick_OK));
    skin::translate(*ok.caption, "LABEL_OK");
}

}  // namespace ember
