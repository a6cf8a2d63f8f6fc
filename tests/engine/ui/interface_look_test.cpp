/*
 * Draws interface objects with a test engine and reads the picture back pixel by pixel, to pin
 * down fills, slicing, shadows, fall-back letters and canvases in the world. A test builds its
 * objects, calls shoot() to copy the picture into shot, then asks seenAt() or counts over the
 * pixels. shot holds the last picture taken, so a later change to the scene needs another shoot()
 * before it can be seen. Fades and quad counts are read from the objects and the engine directly,
 * without a picture.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "support/print_pixel.h"
#include "support/test_engine.h"

namespace ember {

namespace {

constexpr Pixel black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255};

/// An interface on a black screen of 1280 by 720 pixels, looked at pixel by pixel.
struct InterfaceLook : testing::Test {
    // Places that no image covers then compare equal to black, alpha included, which the checks
    // for empty spots rely on.
    InterfaceLook() { camera.background = Color::hex(0); }

    // Rows of the bitmap run from the top while points count from the bottom, so seenAt() reads y
    // = 360 from row 720 - 1 - 360 = 359.
    void shoot() { shot = game.picture(); }
    /// At a screen point, counted from the lower left like the pointer's.
    Pixel seenAt(Vec2 point) const { return shot.at(roundToInt(point.x), shot.height() - 1 - roundToInt(point.y)); }

    Image& image(const Layout& layout, Color color = Color::white()) {
        auto& made = addRect(canvas, "Image", layout).add<Image>();
        made.color = color;
        return made;
    }

    // Members are built in this order, so the engine stands before the camera and the canvas are
    // created, and it is destroyed after them.
    TestEngine game;
    Camera& camera = createObject("Camera").add<Camera>();
    Object& canvas = createCanvas("Canvas");
    Bitmap shot;
};

TEST_F(InterfaceLook, ARadialFillGrowsClockwiseFromTheTop) {
    Image& dial = image(Layout::centred({200, 200}), Color::hex(0xff0000));
    dial.fill = Image::Fill::Radial;
    const Vec2 centre{640, 360};
    // Offsets from the centre, one that must be red and one that must stay black. An amount of 0.3
    // sweeps 108 degrees from the top: (60, -10) lies at about 99 degrees and is filled, (20, -60)
    // at about 162 and is not.
    const struct {
        float amount;
        Vec2 filled, empty;
    } cases[] = {
        {0.25f, {40, 60}, {-40, 60}},
        {0.3f, {60, -10}, {20, -60}},
        {0.75f, {-60, -40}, {-60, 40}},
        {0.99f, {-10, 80}, {}},
        {0, {}, {10, 80}},
    };
    for (const auto& expected : cases) {
        dial.fillAmount = expected.amount;
        shoot();
        // A zero offset stands for "nothing to check", as a nearly full dial has hardly an empty
        // spot and an empty one has no filled spot.
        if (expected.filled != Vec2(0)) {
            EXPECT_EQ(seenAt(centre + expected.filled), red) << expected.amount;
        }
        if (expected.empty != Vec2(0)) {
            EXPECT_EQ(seenAt(centre + expected.empty), black) << expected.amount;
        }
    }
}

TEST_F(InterfaceLook, ASlicedImageKeepsItsCornersWhateverItsSize) {
    // Twelve pixels square: a red frame four pixels wide around green.
    Bitmap picture(12, 12, red);
    for (int row = 4; row < 8; ++row)
        for (int x = 4; x < 8; ++x) picture.at(x, row) = green;
    Image& panel = image(Layout::centred({400, 200}));
    panel.sprite =
        Sprite({.texture = std::make_shared<Texture>(std::move(picture)), .size = {12, 12}, .border = {4, 4, 4, 4}});
    // The border of 4 pixels is drawn 4 * 2.5 = 10 units wide, whatever the size of the panel.
    panel.borderScale = 2.5f;
    shoot();
    // Stretched whole, the frame would be a third of the picture on each side.
    const Vec2 lowerLeft{440, 260};
    EXPECT_EQ(seenAt(lowerLeft + Vec2(5, 100)), red);
    // Stretched whole, the frame would reach 400 / 3 = 133 units in, so 70 would be red. Likewise
    // 50 units below the top edge, checked further down, would still lie within 200 / 3 = 67.
    EXPECT_EQ(seenAt(lowerLeft + Vec2(70, 100)), green);
    EXPECT_EQ(seenAt(lowerLeft + Vec2(200, 195)), red);
    EXPECT_EQ(seenAt(lowerLeft + Vec2(200, 150)), green);
    EXPECT_EQ(seenAt(lowerLeft + Vec2(395, 5)), red);
}

TEST_F(InterfaceLook, AColourFadeStandsWithGameTimeAndAnAlphaFadeDoesNot) {
    Image& shade = image(Layout::centred({10, 10}));
    // With game time stopped, the colour stays at 1 while the alpha goes on in real time: about
    // 0.5 after half a second, and exactly 0 after 1.1 seconds.
    gameTime().scale = 0;
    shade.crossFadeColor(Color::hex(0x000000), 1);
    shade.crossFadeAlpha(0, 1);
    game.wait(0.5f);
    EXPECT_EQ(shade.fade().r, 1);
    EXPECT_NEAR(shade.fade().a, 0.5f, 0.03f);
    game.wait(0.6f);
    EXPECT_EQ(shade.fade().a, 0);

    gameTime().scale = 2;
    shade.crossFadeColor(Color::hex(0x000000), 1);
    // A quarter of a second at double speed is half a second of game time, hence half of the
    // one-second fade.
    game.wait(0.25f);
    EXPECT_NEAR(shade.fade().r, 0.5f, 0.03f);
    EXPECT_EQ(shade.fade().a, 0) << "a colour fade leaves the alpha";
    shade.setFade(Color::white());
    game.wait(1);
    EXPECT_EQ(shade.fade(), Color::white()) << "setting the fade ends the cross-fade";
}

TEST_F(InterfaceLook, EachShadowDrawsTheTextOnceMoreAtItsOffset) {
    Object& caption = addRect(canvas, "Caption", Layout::centred({400, 60}));
    caption.add<Label>("Fire", TextStyle{.size = 40}, Color::white());
    // A letter is a quad of four vertices, so "Fire" gives 4 quads, 12 with two shadows and 8 once
    // one of them is disabled.
    const auto quadsDrawn = [&] { return game.engine().compose().vertices().size() / 4; };
    const std::size_t plain = quadsDrawn();
    ASSERT_EQ(plain, 4u);

    caption.add<Shadow>(Vec2(30, 0), Color::hex(0xff0000));
    auto& second = caption.add<Shadow>(Vec2(0, -30), Color::hex(0x00ff00));
    EXPECT_EQ(quadsDrawn(), 3 * plain);
    shoot();
    // Counts exact matches, so letter edges blended with the background are left out.
    const auto countOf = [&](Pixel wanted) { return std::ranges::count(shot.pixels(), wanted); };
    EXPECT_GT(countOf(red), 50);
    EXPECT_GT(countOf(green), 50);

    second.setEnabled(false);
    EXPECT_EQ(quadsDrawn(), 2 * plain);
}

TEST_F(InterfaceLook, ArabicLettersComeFromTheFallBackFont) {
    for (const char32_t letter : {U'F', U'\u0416', U'\uFE8F', U'\uFEFB', U'\u0661'})
        EXPECT_TRUE(fonts().has(letter)) << static_cast<int>(letter);
    EXPECT_FALSE(fonts().has(U'\u4E00'));

    Object& caption = addRect(canvas, "Caption", Layout::centred({400, 60}));
    auto& label = caption.add<Label>("\uFE8F\uFE8E\uFE91", TextStyle{.size = 40}, Color::white());
    EXPECT_EQ(label.layout().letters.size(), 3u);
    shoot();
    // The text is white on black, so the red channel alone tells lit pixels, half-lit edges
    // included.
    EXPECT_GT(std::ranges::count_if(shot.pixels(), [](Pixel pixel) { return pixel.r > 128; }), 100);
}

TEST_F(InterfaceLook, AWorldCanvasLiesInTheWorldAndItsButtonsAreHitThere) {
    camera.orthographicSize = 5;
    Object& sign = createObject("Sign", {3, 2});
    sign.add<Canvas>(Canvas::Space::World);
    // At 0.01 the board of 200 by 100 measures 2 by 1 world units and covers x from 2 to 4 and y
    // from 1.5 to 2.5. The point at y = 2.6 is therefore black, and of the two clicks the one at x
    // = 4.1 misses.
    sign.setLocalScale(0.01f);
    Object& board = addRect(sign, "Board", Layout::centred({200, 100}));
    board.add<Image>().color = Color::hex(0x00ff00);
    board.get<Image>().raycastTarget = true;
    int clicks = 0;
    board.add<Button>().onClick = [&] { ++clicks; };

    const Vec2 middle = game.onScreen({3, 2});
    shoot();
    EXPECT_GT(seenAt(middle).g, 200);
    EXPECT_EQ(seenAt(middle).r, 0);
    EXPECT_EQ(seenAt(game.onScreen({3, 2.6f})), black);
    game.clickAt(game.onScreen({3.9f, 2.4f}));
    game.clickAt(game.onScreen({4.1f, 2}));
    EXPECT_EQ(clicks, 1);

    // The camera now looks straight at the sign, so the middle of the screen hits the button.
    camera.object().setPosition({3, 2});
    game.clickAt({640, 360});
    EXPECT_EQ(clicks, 2) << "the canvas moves on the screen with the camera";
}

}  // namespace
}  // namespace ember
