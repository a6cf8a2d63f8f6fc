/*
 * Feeds raw events to an Input and checks the state it shows for a frame: axes, held keys, touches
 * and acceleration. Events are collected by feed and take effect at beginFrame, so the tests go
 * through the fixture's frame, which does both in that order. Movement is measured from one frame
 * to the next, while keys and fingers keep their state until an event changes it.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"

namespace ember {
namespace {

struct InputTest : testing::Test {
    void frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) input.feed(event);
        input.beginFrame(0.02f);
    }

    // The id must be among the current touches: the result of the search is dereferenced
    // unchecked.
    const Touch& touch(int id) const { return *std::ranges::find(input.touches(), id, &Touch::id); }

    Input input;
};

TEST_F(InputTest, TheNamedAxesReadTheArrowsTheLettersTheWheelAndTheMouse) {
    frame({KeyChanged{Key::Right, true}, KeyChanged{Key::D, true}, KeyChanged{Key::S, true}, WheelTurned{2},
           WheelTurned{0.5f}, MouseMoved{{10, 20}}});
    // The mouse goes from (10, 20) to (40, 0): 30 and -20 pixels, at a tenth each, give 3 and -2.
    // The wheel's 2.5 steps of the frame before are gone; this frame's -1 gives -0.1.
    frame({MouseMoved{{40, 0}}, WheelTurned{-1}});
    EXPECT_EQ(input.axis("Horizontal"), 1) << "two keys for one side are still one";
    EXPECT_EQ(input.axis("Vertical"), -1);
    EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), -0.1f);
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), -2);

    // Right and D are still held, so the opposite sides cancel out.
    frame({KeyChanged{Key::Left, true}});
    EXPECT_EQ(input.axis("Horizontal"), 0);
    EXPECT_THROW(input.axis("Jump"), std::invalid_argument);
}

TEST_F(InputTest, TwoFingersThatSpreadAreSeenMovingWithTheirOwnDistances) {
    frame({TouchChanged{0, TouchPhase::Began, {100, 100}}, TouchChanged{1, TouchPhase::Began, {200, 100}}});
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(touch(1).phase, TouchPhase::Began);
    EXPECT_TRUE(input.isHeld(Key::MouseLeft)) << "the first finger is also the mouse";

    // The second finger moves twice within one frame, and its steps add up: 200 to 205 to 210 is a
    // delta of 10.
    frame({TouchChanged{0, TouchPhase::Moved, {90, 100}}, TouchChanged{1, TouchPhase::Moved, {205, 100}},
           TouchChanged{1, TouchPhase::Moved, {210, 100}}});
    EXPECT_EQ(touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(touch(0).delta, Vec2(-10, 0));
    EXPECT_EQ(touch(1).delta, Vec2(10, 0));
    EXPECT_EQ(touch(1).deltaTime, 0.02f);
    EXPECT_EQ(input.mousePosition(), Vec2(90, 100));

    // A lifted finger is still listed for the frame in which it ends, and is gone in the next. The
    // finger that sent nothing becomes Stationary.
    frame({TouchChanged{0, TouchPhase::Ended, {90, 100}}});
    EXPECT_EQ(touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(touch(1).phase, TouchPhase::Stationary);
    frame();
    EXPECT_EQ(input.touches().size(), 1u);
    EXPECT_FALSE(input.isHeld(Key::MouseLeft));
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstFingerCounts) {
    input.multiTouch = false;
    // The second finger is ignored from its start, so its later move must not bring it in either.
    frame({TouchChanged{4, TouchPhase::Began, {1, 1}}, TouchChanged{5, TouchPhase::Began, {2, 2}}});
    frame({TouchChanged{5, TouchPhase::Moved, {3, 3}}});
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].id, 4);
}

TEST_F(InputTest, TheLastAccelerationStandsAndLosingTheWindowLiftsEverything) {
    frame({AccelerationChanged{{0, 0, -1}}, AccelerationChanged{{0.5f, 0, -1}}, KeyChanged{Key::Space, true},
           TouchChanged{0, TouchPhase::Began, {5, 5}}});
    EXPECT_EQ(input.acceleration(), Vec3(0.5f, 0, -1));

    // The releases show in the next frame, as if the keys and fingers had been lifted. The
    // acceleration is a reading and not something held, so it stays.
    input.releaseAll();
    frame();
    EXPECT_FALSE(input.isHeld(Key::Space));
    EXPECT_TRUE(input.wasReleased(Key::MouseLeft));
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.acceleration(), Vec3(0.5f, 0, -1));
}

}  // namespace
}  // namespace ember
