/*
 * Checks small front-end components one at a time on a bare canvas or in the world: button
 * feedback, panel placement, the notch, page snapping and the frame rate display. Each test
 * attaches the component, lets frames pass so that it can act, and compares positions, colours or
 * text.
 */
#include "core/managers.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "frontend/front_end_fixture.h"
#include "frontend/helpers/button_feedback.h"
#include "frontend/helpers/frames_per_second.h"
#include "frontend/helpers/panel_placement.h"
#include "frontend/helpers/scroll_snap.h"
#include "scenes/skin.h"

namespace ember {
namespace {

class InterfaceHelpers : public FrontEndTest {
protected:
    Object& canvas = createCanvas("Canvas");
};

TEST_F(InterfaceHelpers, OnlyAWorkingButtonDipsAndClicksAlsoWhilePaused) {
    // Game time stands still for the whole test, so the dip and its return must run on real time.
    gameTime().scale = 0;
    const auto parts = skin::addButton(canvas, "Button", Layout::centred({200, 60}));
    const AudioSource& click = *parts.object.get<ButtonSound>().ButtonDownSound;
    game.frame();
    for (const bool works : {false, true}) {
        parts.button.setInteractable(works);
        game.press(game.centreOf("Button"));
        EXPECT_EQ(parts.object.localScale().x, works ? 0.975f : 1);
        // Without a clip the source cannot play, so sound is expected only where a clip is set.
        EXPECT_EQ(click.isPlaying(), works && click.clip);
        EXPECT_EQ(parts.caption->color, works ? skin::text : skin::faint);
        // The button comes back to full size while it is still held down; the release follows
        // after the check.
        game.wait(0.12f);
        EXPECT_EQ(parts.object.localScale().x, 1);
        game.release();
    }
}

TEST_F(InterfaceHelpers, PanelsInTheWorldKeepToTheRightEdge) {
    game.resize({1000, 500});
    // With a half height of 10 in a window twice as wide as high, the right edge lies 20 units
    // from the middle. The buttons at 11.5 end up 8.5 inside it, and the right panel at 16.8 ends
    // up 3.2 inside.
    createObject("Camera").add<Camera>().orthographicSize = 10;
    auto& right = createObject("Right", {0, 2}).add<RightPanel>();
    auto& setting = createObject("Setting", {4, 2}).add<SettingPanel>();
    auto& buttons = createObject("Buttons", {0, 2}).add<DownMenuButtonsAutoResize>();
    game.frame();
    EXPECT_EQ(buttons.object().localPosition3(), Vec3(11.5f, 2, 0));

    // Showing the panel before it was ever hidden leaves it where it is. It takes its place at the
    // edge on the Show() that follows a Hide().
    right.Show();
    EXPECT_EQ(right.object().localPosition3(), Vec3(0, 2, 0));
    right.Hide();
    setting.Hide();
    EXPECT_EQ(setting.object().localPosition3(), Vec3(4, 2, -7));
    right.Show();
    EXPECT_EQ(right.object().localPosition3(), Vec3(16.8f, 2, 1));
}

TEST_F(InterfaceHelpers, APanelAvoidsTheNotchOnItsLeftOnly) {
    Object& panel = addRect(canvas, "Panel");
    panel.add<SetCanvasBounds>().panel = rectOf(panel);
    // The panel gets the width of this area, 1184 - 96 = 1088, but starts at 64 instead of 96, so
    // the two must not be taken for the same rectangle. With the screen turned the other way it
    // fills the full 1280.
    screen().unobstructed = Rect{{96, 0}, {1184, 720}};
    game.frame();
    EXPECT_NEAR(rectOf(panel).worldBounds().min.x, 64, 0.01f);
    EXPECT_NEAR(rectOf(panel).worldBounds().width(), 1088, 0.01f);

    screen().orientation = Orientation::LandscapeRight;
    game.frame();
    EXPECT_NEAR(rectOf(panel).worldBounds().width(), 1280, 0.01f);
}

TEST_F(InterfaceHelpers, ASnapPanelGoesToTheNearestPage) {
    Object& viewport = addRect(canvas, "Viewport", Layout::centred({100, 100}));
    Object& content = addRect(viewport, "Content", Layout::centred({300, 100}));
    auto& view = viewport.add<ScrollView>();
    view.content = rectOf(content);
    view.horizontal = true;
    auto& snap = viewport.add<HorizontalScrollSnapPanel>();
    snap.ScreensContainer = content;
    snap.Screens = 3;
    snap.StartingScreen = 2;
    game.wait(2);
    EXPECT_NEAR(content.localPosition().x, 6, 0.01f);

    // Page 2 rests at 6 and page 3 at -88, so the border between them is at -41. Let go at -30 the
    // content returns to page 2, at -60 it goes on to page 3.
    for (const auto& [letGoAt, page] : {std::pair(-30, 2), std::pair(-60, 3)}) {
        snap.OnDrag();
        content.setLocalPosition({letGoAt, 0});
        snap.DragEnd();
        EXPECT_EQ(snap.currentItem, page);
    }
    // currentItem changes at once on DragEnd(), but the content needs time to glide there.
    game.wait(2);
    EXPECT_NEAR(content.localPosition().x, -88, 0.01f);
}

TEST_F(InterfaceHelpers, TheFrameRateShowsOnceALevelHasBeenEntered) {
    // German number format, hence the comma in the expected "50,00".
    systemInfo().cultureName = "de-DE";
    Label& label = skin::addLabel(canvas, "Rate", Layout::fill(), skin::body, "-");
    label.object().add<FramesPerSecond>();
    game.wait(1);
    EXPECT_EQ(label.text, "-");
    // The component writes nothing until this is set, which is why the label kept its "-" for the
    // first second.
    Managers::dataManager = game.data();
    game.wait(2);
    EXPECT_EQ(label.text, "50,00");
}

}  // namespace
}  // namespace ember
