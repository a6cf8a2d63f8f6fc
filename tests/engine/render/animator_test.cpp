/*
 * Runs an Animator and an Animation on a Stage and checks the poses they produce over time. Clips
 * and slides write their progress into the fixture's posed, and callbacks count in events, so each
 * test advances time with run and then reads these two.
 */
#include "engine/render/animator.h"
#include "engine/render/stage.h"

namespace ember {
namespace {

struct Animating : Stage {
    // The clip captures the fixture and must not outlive it.
    AnimationClip clipOf(float duration) {
        return {duration, [this](float progress) { posed = progress; }};
    }

    Animator& animator = createObject("Animated").add<Animator>();
    // No clip gives a negative progress, so -1 means that nothing has posed yet.
    float posed = -1;
    int events = 0;
};

TEST_F(Animating, APanelSlidesDuringAPauseAndTurnsBackWithoutAJump) {
    // The game's time stands still, so the slide can move by real time alone.
    time.scale = 0;
    animator.realTime = true;
    animator.addSlide({.parameter = "isOpen",
                       .duration = 1,
                       .pose = [&](float shown) { posed = shown; },
                       .onHidden = [&] { ++events; }});
    run(1);
    EXPECT_EQ(posed, 0);
    EXPECT_EQ(events, 0) << "it began hidden";

    animator.setBool("isOpen", true);
    run(0.3f);
    const float turningPoint = posed;
    EXPECT_GT(turningPoint, 0.1f);
    animator.setBool("isOpen", false);
    run(0.01f);
    // Turning back goes on from the pose reached, not from fully open.
    EXPECT_NEAR(posed, turningPoint - 0.01f, 0.01f);
    run(2);
    EXPECT_EQ(posed, 0);
    EXPECT_EQ(events, 1);

    animator.setBool("isOpen", true);
    animator.skipToEnd();
    EXPECT_EQ(posed, 1);
}

TEST_F(Animating, ATriggerRestartsItsClipOnce) {
    animator.addOneShot("fire", clipOf(1));
    run(1);
    EXPECT_EQ(posed, -1);
    for (int shot = 0; shot < 2; ++shot) {
        // The second shot comes when the first is half done. Without a restart the pose would
        // reach 1 instead of 0.5.
        animator.setTrigger("fire");
        run(0.5f);
        EXPECT_NEAR(posed, 0.5f, 0.001f);
    }
    run(1);
    EXPECT_EQ(posed, 1);
    EXPECT_FALSE(animator.isInState("fire"));
}

TEST_F(Animating, StatesFollowIntegersAndFinishedClips) {
    // The first transition waits for stage to be 2. The second has no condition and waits for the
    // clip of 0.5 s to end: not yet after 0.4 s, but done after 0.6 s.
    animator.addLayer({.states = {{"folded"}, {"unfolding", clipOf(0.5f)}, {"ready"}},
                       .transitions = {{"folded", "unfolding", "stage", 2}, {"unfolding", "ready"}}});
    animator.setInteger("stage", 1);
    run(1);
    EXPECT_TRUE(animator.isInState("folded"));
    animator.setInteger("stage", 2);
    run(0.4f);
    EXPECT_TRUE(animator.isInState("unfolding"));
    run(0.2f);
    EXPECT_TRUE(animator.isInState("ready"));

    EXPECT_THROW(animator.addLayer({.states = {{"a"}}, .transitions = {{"a", "b"}}}), std::invalid_argument);
}

TEST_F(Animating, ALoopCallsEachEventOncePerRound) {
    auto& player = animator.object().add<Animation>(clipOf(1));
    player.clip.loop = true;
    player.clip.events = {{0, [&] { events += 1; }}, {0.95f, [&] { events += 100; }}};
    player.play();
    // Sixteen steps of 0.22 s cover three rounds and 0.52 of a fourth. The event at 0 fires four
    // times and the one at 0.95 three times: 4 + 300 = 304, even though steps jump over those
    // moments.
    run(3.52f, 0.22f);
    EXPECT_EQ(events, 304);
    EXPECT_NEAR(posed, 0.52f, 0.001f);
}

}  // namespace
}  // namespace ember
