/*
 * Drives a World frame by frame and checks the order in which hooks, routines, messages, scene
 * changes and destruction happen. Probes write their hooks into a Trace shared through the
 * fixture, and a function planted under a hook's name lets a test act from inside that hook. The
 * fixture's frame() clears the trace, makes the world's three calls and returns what was written,
 * so whatever happens between two frames is lost unless a test reads the trace first.
 */
#include <gmock/gmock.h>

#include "engine/scene/messenger.h"
#include "engine/scene/scene.h"
#include "support/log_watch.h"

namespace ember {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

constexpr Event<int> ping{"PING"};

/// Writes down its hooks, and runs whatever a test has planted under a hook's name.
struct Probe : Component {
    explicit Probe(Trace& trace) : trace(trace) {}

    // The entry is written before the planted function runs, so a hook that destroys its object or
    // throws still shows in the trace. The name is read at the moment of the call, so a renamed
    // object is listed under its new name.
    void note(const std::string& what) {
        trace.push_back(object().name + " " + what);
        if (planted.contains(what)) planted[what]();
    }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFixedStep() override { note("step"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onPing(int) { note("ping"); }

    Routine after(Wait wait, std::string what) {
        co_await wait;
        note(what);
    }

    // Each inner routine waits for a frame of its own, so "first" and "second" fall in two
    // successive frames. What is planted under "first" runs in the inner routine while this one is
    // suspended on it.
    Routine twoInARow() {
        co_await after(nextFrame(), "first");
        co_await after(nextFrame(), "second");
    }

    Trace& trace;
    std::map<std::string, std::function<void()>> planted;
};

/// A probe whose fixed-step hook has a rank of its own.
struct RankedProbe : Probe {
    RankedProbe(Trace& trace, StepRank rank) : Probe(trace), rank(rank) {}
    StepRank stepRank() const override { return rank; }
    StepRank rank;
};

struct WorldTest : testing::Test {
    Probe& probe(const std::string& name) { return createObject(name).add<Probe>(trace); }
    Probe& probe(const std::string& name, Component::StepRank rank) {
        return createObject(name).add<RankedProbe>(trace, rank);
    }
    // Takes a copy, since it filters in place. "last too step" ends in " step" and stays; "a step
    // routine" would go.
    Trace steps(Trace all) {
        std::erase_if(all, [](const std::string& what) { return !what.ends_with(" step"); });
        return all;
    }

    /// Runs a frame and returns what happened in it.
    Trace frame(float seconds = GameTime::fixedStep) {
        // Drops what was written since the last frame, such as the hooks that creation and
        // setActive run at once.
        trace.clear();
        world.beginFrame(seconds);
        world.update();
        world.endFrame();
        return trace;
    }

    // Members are destroyed in reverse, so the world goes before the trace to which its probes
    // hold a reference. The world is built from the clock, so time has to stand above it.
    Trace trace;
    GameTime time{std::chrono::system_clock::now};
    Messenger messenger;
    World world{time};
};

TEST_F(WorldTest, AFrameRunsItsPhasesInOrderAndEachInCreationOrder) {
    Probe& a = probe("a");
    probe("b");
    // Started in the reverse of the order in which they resume, so the expected order can come
    // only from the phases.
    a.startRoutine(a.after(endOfFrame(), "end routine"));
    a.startRoutine(a.after(nextFrame(), "frame routine"));
    a.startRoutine(a.after(nextFixedStep(), "step routine"));

    // 0.04 seconds hold two fixed steps. The step routine resumes between the two rounds of step
    // hooks, and both starts come before the first round.
    EXPECT_THAT(frame(0.04f),
                ElementsAre("a start", "b start", "a step", "b step", "a step routine", "a step", "b step", "a frame",
                            "b frame", "a frame routine", "a late", "b late", "a end routine"));
}

TEST_F(WorldTest, OneSteppedAsNewStepsAfterTheOthersFromTheNextRoundOn) {
    Probe& a = probe("a");
    Probe& b = probe("b");
    Probe& c = probe("c");
    // Gets the start hooks out of the way, so the traces below hold only steps, frames and late
    // frames.
    frame();
    // Moved in the middle of a round, as what a hook takes from a pool: it misses the rest of it, as a new one would.
    b.planted["step"] = [&] {
        world.stepAsNew(a);
        world.stepAsNew(b);
        b.planted.clear();
    };
    // When b moves them, a has already stepped and b is stepping, so only c is left in this round.
    // The next round runs c, a, b, while frame and late hooks keep the order of creation.
    EXPECT_THAT(frame(), ElementsAre("a step", "b step", "c step", "a frame", "b frame", "c frame", "a late", "b late",
                                     "c late"));
    EXPECT_THAT(frame(), ElementsAre("c step", "a step", "b step", "a frame", "b frame", "c frame", "a late", "b late",
                                     "c late"));
    // Between rounds it steps in the very next one, and the gaps it leaves are no more.
    world.stepAsNew(c);
    EXPECT_THAT(frame(), ElementsAre("a step", "b step", "c step", "a frame", "b frame", "c frame", "a late", "b late",
                                     "c late"));
}

TEST_F(WorldTest, AFixedStepRunsTheFirstRankThenTheOthersThenTheLastEachInCreationOrder) {
    using enum Component::StepRank;
    // Created with the ranks mixed, so that creation order alone would give a different trace.
    Probe& last = probe("last", Last);
    probe("among");
    probe("first", First);
    probe("last too", Last);
    probe("among too");
    probe("first too", First);
    EXPECT_THAT(steps(frame()), ElementsAre("first step", "first too step", "among step", "among too step", "last step",
                                            "last too step"));

    // Stepped as new, it stays in its rank; and a dead one leaves it.
    world.stepAsNew(last);
    EXPECT_THAT(steps(frame()), ElementsAre("first step", "first too step", "among step", "among too step",
                                            "last too step", "last step"));
    last.object().destroy();
    // This frame's trace is not looked at; the dead probe has to be gone by the one after it.
    frame();
    EXPECT_THAT(steps(frame()),
                ElementsAre("first step", "first too step", "among step", "among too step", "last too step"));
}

TEST_F(WorldTest, ATemplateIsCompleteBeforeItsCreationHooksAndStartsBeforeItsFirstFrame) {
    const Template recipe{"unit", [&](Object& root) {
                              // The probe is added before the rename, yet its first entry reads
                              // "named create": the hooks wait until the whole recipe has run.
                              root.add<Probe>(trace);
                              root.name = "named";
                          }};
    probe("a").planted["step"] = [&] { instantiate(recipe); };

    // Made in the middle of the step round, the new object has no step in this frame, but its
    // start still comes ahead of its first frame hook.
    EXPECT_THAT(frame(), ElementsAre("a start", "a step", "named create", "named enable", "named start", "a frame",
                                     "named frame", "a late", "named late"));
}

TEST_F(WorldTest, StoppedTimeHasNoStepsAndOnlyRealWaitsEnd) {
    Probe& a = probe("a");
    frame();
    a.startRoutine(a.after(gameSeconds(0.1f), "game"));
    a.startRoutine(a.after(realSeconds(0.1f), "real"));

    // With a scale of 0, the 0.2 seconds pass in real time only: the real wait of 0.1 ends, the
    // game wait stands still and no fixed step runs.
    time.scale = 0;
    EXPECT_THAT(frame(0.2f), ElementsAre("a frame", "a real", "a late"));
    time.scale = 1;
    EXPECT_THAT(frame(0.2f), testing::Contains("a game"));
    // At two steps to 0.04 seconds, 60 seconds would hold about 3,000; the world has to cut a long
    // frame off at 13 steps or fewer.
    EXPECT_THAT(frame(60), testing::Contains("a step").Times(testing::Le(13)));
}

TEST_F(WorldTest, AnInactiveBranchRestsAndStartsOnlyWhenActivated) {
    Object& parent = createObject("parent");
    parent.setActive(false);
    parent.addChild("child").add<Probe>(trace);
    // Creation runs its hook at once even in an inactive branch; enable and start are held back.
    EXPECT_THAT(trace, ElementsAre("child create"));
    EXPECT_THAT(frame(), ElementsAre());

    parent.setActive(true);
    // "child enable" is missing here because setActive wrote it before frame() cleared the trace.
    EXPECT_THAT(frame(), ElementsAre("child start", "child step", "child frame", "child late"));
    trace.clear();
    parent.setActive(false);
    parent.setActive(true);
    EXPECT_THAT(trace, ElementsAre("child disable", "child enable"));
}

TEST_F(WorldTest, ObjectsAreFoundByNameAndTagOnlyWhileActiveTheOldestFirst) {
    Object& first = createObject("crate");
    first.tag = "Loot";
    Object& hidden = createObject("hidden");
    hidden.tag = "Loot";
    hidden.setActive(false);
    Object& parent = createObject("parent");
    Object& second = parent.addChild("crate");
    second.tag = "Loot";

    EXPECT_EQ(world.findByName("crate"), &first);
    EXPECT_EQ(world.findByTag("Loot"), &first);
    EXPECT_THAT(world.findAllByTag("Loot"), ElementsAre(&first, &second));
    // The child's own flag is untouched: an inactive parent is enough to hide it from the search.
    parent.setActive(false);
    EXPECT_THAT(world.findAllByTag("Loot"), ElementsAre(&first));
    EXPECT_EQ(world.findByName("hidden"), nullptr);
    EXPECT_EQ(world.findByTag("Nothing"), nullptr);
}

TEST_F(WorldTest, ARoutineEndsWhenStoppedOrWithItsOwnerOrItsError) {
    Probe& stopped = probe("stopped");
    Probe& destroyed = probe("destroyed");
    Probe& failing = probe("failing");
    Probe& sound = probe("sound");
    const RoutineHandle handle = stopped.startRoutine(stopped.twoInARow());
    // All four routines reach "first" in the same frame; three are ended there in different ways,
    // and "sound" shows that the rest go on.
    for (Probe* each : {&destroyed, &failing, &sound}) each->startRoutine(each->twoInARow());
    stopped.planted["first"] = [&] { handle.stop(); };
    destroyed.planted["first"] = [&] { destroyed.object().destroy(); };
    failing.planted["first"] = [] { throw std::runtime_error("boom"); };

    frame();
    EXPECT_FALSE(handle.isRunning());
    // The exception does not leave frame(): it ends its routine and is logged behind the object's
    // name.
    EXPECT_TRUE(logWatch().takeErrors("failing: boom"));
    // Only "sound" may get this far; any of the other three, if resumed, would add a "second" of
    // its own.
    EXPECT_THAT(frame(), testing::Contains(testing::EndsWith("second")).Times(1));
}

TEST_F(WorldTest, AnObjectMayDestroyItselfOrItsSceneFromAnywhere) {
    world.addScene("empty", {[] {}});
    const std::function<void(Probe&)> endings[] = {[](Probe& probe) { probe.object().destroy(); },
                                                   [](Probe& probe) { probe.destroyComponent(); },
                                                   [&](Probe&) { world.loadScene("empty"); }};
    // Three endings at six moments make 18 rounds, all in one world, so anything left over from
    // one round would show in the next.
    for (const auto& ending : endings) {
        for (const char* moment : {"start", "step", "frame", "late", "first", "ping"}) {
            const Ref<Probe> victim = probe("victim");
            victim->planted[moment] = [&] { ending(*victim); };
            // Adds and destroys a child while the parent is already in its destroy hook, so the
            // world must cope with a tree that grows as it is taken down.
            victim->planted["destroy"] = [&] { victim->object().addChild("orphan").destroy(); };
            victim->startRoutine(victim->twoInARow());
            messenger.addListener(ping, *victim, &Probe::onPing);
            // Runs the "ping" ending before the frame begins. The destroy hook is still expected
            // in the trace that frame() clears first, so the broadcast only asks for the
            // destruction and the frame carries it out.
            messenger.broadcast(ping, 1);

            EXPECT_THAT(frame(), testing::Contains("victim destroy").Times(1)) << moment;
            EXPECT_FALSE(victim);
            // Using the dead handle throws instead of reaching a destroyed probe. The broadcast
            // below throws too, whereas the one in the next round, which has a fresh listener,
            // must not.
            EXPECT_THROW(victim->note("late"), std::logic_error);
            EXPECT_THAT(frame(), ElementsAre());
            EXPECT_THROW(messenger.broadcast(ping, 1), std::logic_error);
        }
    }
}

TEST_F(WorldTest, DelayedDestructionCountsGameTimeAndAStaleRefNeverRevives) {
    const Ref<Object> object = createObject("doomed");
    const Ref<Object> child = object->addChild("child");
    object->destroy(0.3f);
    // After this frame 0.2 of the 0.3 seconds have passed; the next one brings it to 0.4, and the
    // child goes with its parent.
    frame(0.2f);
    EXPECT_TRUE(child);
    frame(0.2f);
    // As many new objects as have died, so a handle that went by storage place alone could come
    // alive again here.
    createObject("successor");
    createObject("successor");
    EXPECT_FALSE(object);
    EXPECT_FALSE(child);
}

TEST_F(WorldTest, ABackgroundLoadWaitsForLeaveAndSparesWhatIsKept) {
    int preloads = 0;
    world.addScene("next", {[&] { probe("new"); }, {[&] { return std::make_shared<int>(++preloads); }}});
    const Ref<Object> kept = createObject("kept");
    kept->keepAcrossScenes();
    const Ref<Object> old = createObject("old");

    const auto load = world.loadSceneInBackground("next");
    load->allowActivation = false;
    // More frames than the single piece needs: the load stays at ready, does not run the piece
    // again and leaves the old scene in place.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(load->progress, SceneLoad::ready);
    EXPECT_EQ(preloads, 1);
    EXPECT_TRUE(world.findByName("old"));

    load->allowActivation = true;
    frame();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(world.activeScene(), "next");
    EXPECT_TRUE(world.findByName("kept") && world.findByName("new") && !world.findByName("old"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(old) << "a handle into an unloaded scene is stale";
    EXPECT_THROW(world.loadScene("nowhere"), std::invalid_argument);
}

TEST_F(WorldTest, ABackgroundLoadShowsItsProgressPieceByPieceWhileTheOldSceneGoesOn) {
    const auto piece = [] { return std::make_shared<int>(0); };
    world.addScene("next", {[] {}, {piece, piece}});
    probe("old");
    const auto load = world.loadSceneInBackground("next");
    std::vector<float> progress;
    for (int i = 0; i < 4; ++i) {
        // This holds in the fourth frame too, where progress reaches 1, so the old scene still
        // gets its frame hooks before it is replaced.
        EXPECT_THAT(frame(), testing::Contains("old frame"));
        progress.push_back(load->progress);
    }
    // One piece a frame gives 0.3 and 0.6, the third frame reaches ready and the fourth changes
    // the scene.
    EXPECT_THAT(progress, ElementsAre(testing::FloatEq(0.3f), testing::FloatEq(0.6f), SceneLoad::ready, 1));
    EXPECT_FALSE(world.findByName("old"));
}

TEST_F(WorldTest, ABroadcastSkipsListenersRemovedOrAddedMeanwhile) {
    Probe& a = probe("a");
    Probe& b = probe("b");
    Probe& c = probe("c");
    messenger.addListener(ping, a, &Probe::onPing);
    messenger.addListener(ping, b, &Probe::onPing);
    // Both changes fall in the middle of the broadcast: b, still to come, must be passed over, and
    // c must not hear a message that was sent before it joined.
    a.planted["ping"] = [&] {
        messenger.removeListener(ping, b);
        messenger.addListener(ping, c, &Probe::onPing);
    };
    trace.clear();
    messenger.broadcast(ping, 1);
    EXPECT_THAT(trace, ElementsAre("a ping"));
}

TEST_F(WorldTest, TransformsComposeAndReparentingKeepsThePlace) {
    Object& parent = createObject("parent", {10, 0});
    parent.setAngle(90);
    parent.setLocalScale(2);
    Object& child = parent.addChild("child", {1, 0});
    // (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10, 0), which
    // gives (10, 2).
    EXPECT_LT(distance(child.position(), Vec2(10, 2)), 1e-5f);

    // The angle is set in the world's terms, not on top of the parent's 90 degrees, so it reads 30
    // as the local angle once the child has no parent.
    child.setAngle(30);
    child.setParent(nullptr);
    EXPECT_LT(distance(child.localPosition(), Vec2(10, 2)), 1e-5f);
    EXPECT_NEAR(child.localAngle(), 30, 1e-3f);
    EXPECT_NEAR(child.localScale().x, 2, 1e-5f);
    EXPECT_LT(distance(toEuler(fromEuler({25, 200, 310})), Vec3(25, 200, 310)), 1e-2f);
}

}  // namespace
}  // namespace ember
