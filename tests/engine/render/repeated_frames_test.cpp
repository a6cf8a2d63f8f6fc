/*
 * Counts how many frames the engine really draws in half a second, to show that an unchanged
 * picture is not drawn again.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/test_engine.h"

namespace ember {
namespace {

TEST(RepeatedFrames, AStillPictureIsDrawnOnceAndAnyChangeDrawsItAgain) {
    TestEngine engine;
    const auto texture = std::make_shared<Texture>(Bitmap(4, 4, {255, 255, 255, 255}));
    Object& square = createObject("Square", {100, 100});
    square.setLocalScale(50);
    square.add<SpriteRenderer>(Sprite({.texture = texture, .size = {1, 1}}));
    // Only the first frame after a change differs from the one before it, so each change below
    // costs one drawn frame out of the whole half second.
    EXPECT_EQ(engine.framesDrawnIn(0.5f), 1);
    EXPECT_EQ(engine.framesDrawnIn(0.5f), 0);

    square.setLocalPosition({120, 100});
    EXPECT_EQ(engine.framesDrawnIn(0.5f), 1) << "moved";
    texture->update(1, 1, Bitmap(1, 1, {255, 0, 0, 255}));
    EXPECT_EQ(engine.framesDrawnIn(0.5f), 1) << "new pixels under the same corners";
    engine.engine().redrawNextFrame();
    EXPECT_EQ(engine.framesDrawnIn(0.5f), 1) << "the window lost what it showed";
    // An empty picture has to be drawn too, or the square would stay visible.
    square.destroy();
    EXPECT_EQ(engine.framesDrawnIn(0.5f), 1) << "gone";
}

}  // namespace
}  // namespace ember
