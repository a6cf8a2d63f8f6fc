/*
 * Drives the button widgets through a test engine, with real presses and elapsed time where they
 * matter, and reads the result from the image, label and button they act on. The fixture builds
 * one button with a face and a label, and each test adds the widget it needs to that object.
 */
#include <gmock/gmock.h>

#include "core/widgets/animate_color_image.h"
#include "core/widgets/button_click.h"
#include "core/widgets/button_data.h"
#include "core/widgets/ignore_raycast.h"
#include "engine/ui/ui.h"
#include "support/test_engine.h"

namespace ember {
namespace {

// The engine is declared first because the members below create their objects in it; they are
// references, so the fixture owns none of them.
class Widgets : public testing::Test {
protected:
    TestEngine engine;
    Object& object = addRect(createCanvas("Canvas"), "Button", Layout::centred({100, 50}));
    Image& face = object.add<Image>();
    Button& button = object.add<Button>();
    Label& label = addRect(object, "Label").add<Label>();
};

TEST_F(Widgets, AButtonsLooksFollowOneAnother) {
    const auto sprite = [](const char* name) { return Sprite({.name = name}); };
    const auto& trigger = object.add<EventTrigger>();
    auto& looks = object.add<ButtonData>();
    // No image, label or button is assigned yet, so this call passes by coping with empty fields.
    looks.DisableButton();

    const auto& icon = *(looks.img = addRect(object, "Icon").add<Image>());
    const auto& shadow = *(looks.ShadowEffect = label.object().add<Shadow>());
    looks.btn = button;
    looks.imgButton = face;
    looks.Label1 = label;
    looks.Label1ColorDisable = Color::black();
    looks.imageLock = sprite("lock");
    looks.imageEnable = sprite("bright");
    looks.imageButtonEnable = sprite("raised");
    looks.imageButtonDisable = sprite("flat");
    const auto describe = [&] {
        const char* text = !label.object().isActive() ? "hidden" : label.color == Color::black() ? "dark" : "light";
        return fmt::format(
            "{} {} {}{}{}{}", icon.sprite->name, face.sprite->name, text, shadow.isEnabled() ? " shadow" : "",
            button.isInteractable() && trigger.isEnabled() ? " responds" : "", looks.isLock ? " locked" : "");
    };

    // The steps run on one widget, so each look starts from what the last one left. EnableButton
    // in the third step does not undo the flat face and dark label of DisableImageButton, and
    // EnableImageButton in the last one restores the looks but not the response.
    const std::pair<void (ButtonData::*)(), const char*> steps[] = {
        {&ButtonData::EnableButton, "bright raised light shadow responds"},
        {&ButtonData::DisableImageButton, "bright flat dark shadow responds"},
        {&ButtonData::EnableButton, "bright flat dark shadow responds"},
        {&ButtonData::LockButton, "lock flat hidden locked"},
        {&ButtonData::DisableButton, "lock flat dark"},
        {&ButtonData::EnableImageButton, "bright raised light shadow"},
    };
    for (const auto& [look, expected] : steps) {
        (looks.*look)();
        EXPECT_EQ(describe(), expected);
    }
}

TEST_F(Widgets, ARowActsOnThePressUnlessItIsSwitchedOffOrLetsThePointerThrough) {
    std::vector<int> heard;
    auto& row = object.add<ButtonClickParam>();
    row.Btn = button;
    row.Param1 = 7;
    row.btnClickAction1 = [&](int number) { heard.push_back(number); };
    const Vec2 point = engine.centreOf(object);

    // The action is heard while the pointer is still down, before any release.
    engine.press(point);
    EXPECT_THAT(heard, testing::ElementsAre(7));
    engine.release();
    button.setInteractable(false);
    engine.clickAt(point);
    // The button is made interactable again so that IgnoreRaycast alone has to stop the next
    // click.
    button.setInteractable(true);
    object.add<IgnoreRaycast>();
    engine.clickAt(point);
    EXPECT_THAT(heard, testing::ElementsAre(7));
}

TEST_F(Widgets, ThePulseEndsAtRestAndNeverStartsOnceTheShopIsKnown) {
    const auto addPulse = [&]() -> auto& {
        auto& pulse = object.add<AnimateColorImage>();
        pulse.img = face;
        pulse.imgFadeColor = Color::black();
        pulse.isEnable = true;
        return pulse;
    };
    auto& pulse = addPulse();
    engine.wait(0.3f);
    EXPECT_LT(face.fade().r, 0.2f);
    // Switching off in the middle of a pulse must not leave the face dark: it has to return to
    // plain white.
    pulse.isEnable = false;
    engine.wait(0.6f);
    EXPECT_EQ(face.fade(), Color::white());

    // The stored 1 has to be there before the second pulse is added, which then disables itself
    // without touching the face.
    store().setInt("animbtnshop", 1);
    const auto& later = addPulse();
    engine.wait(0.3f);
    EXPECT_FALSE(later.isEnabled());
    EXPECT_EQ(face.fade(), Color::white());
}

}  // namespace
}  // namespace ember
