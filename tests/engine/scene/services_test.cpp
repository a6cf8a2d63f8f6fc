/*
 * Checks small services that the rest of the engine relies on: random numbers, text hashes,
 * messages between components, pausing and quitting, and the pace of the frames. Shared ones, such
 * as rng(), messenger(), input() and world(), are used while a TestEngine is alive, so each such
 * test makes one first.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/base/hash.h"
#include "engine/device/frame_pacer.h"
#include "engine/scene/messenger.h"
#include "engine/scene/random.h"
#include "support/test_engine.h"

namespace ember {
namespace {

using testing::ElementsAre;

TEST(Random, DrawsTheSameNumbersEverywhereAndCopyingSavesItsState) {
    // Saved waves and replays hold seeds, so a change of these numbers breaks them.
    Random random(1);
    std::vector<int> drawn(5);
    for (int& number : drawn) number = random.range(0, 1000);
    EXPECT_THAT(drawn, ElementsAre(328, 417, 28, 458, 251));

    const Random saved = random;
    const float next = random.value();
    // Another draw moves the state further on, so the restored copy has to undo both draws.
    random.range(0, 10);
    random = saved;
    EXPECT_EQ(random.value(), next);

    random.seed(1);
    EXPECT_EQ(random.range(0, 1000), drawn[0]);
}

TEST(Random, IntegersExcludeTheUpperBoundAndFloatsStayWithinBoth) {
    Random random(7);
    std::set<int> integers;
    for (int i = 0; i < 1000; ++i) integers.insert(random.range(2, 5));
    // The seed is fixed, so the outcome is the same in every run, and 1000 draws are ample to meet
    // all three values.
    EXPECT_THAT(integers, ElementsAre(2, 3, 4));
    EXPECT_EQ(random.range(5, 5), 5);
    // An empty or reversed range gives the lower bound and does not fail.
    EXPECT_EQ(random.range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, which does not fit into an int, so the generator
        // must not compute it as one.
        EXPECT_THAT(random.range(INT_MIN, INT_MAX), testing::Lt(INT_MAX));
        EXPECT_THAT(random.range(-1.5f, 2.5f), testing::AllOf(testing::Ge(-1.5f), testing::Le(2.5f)));
    }
}

TEST(Random, TheSharedGeneratorTakesTheEnginesSeed) {
    const auto firstDraws = [](int seed) {
        const TestEngine game({.seed = seed});
        // Values in braces are evaluated from left to right, so the two draws keep their order.
        return std::vector{rng().range(0, 1 << 30), rng().range(0, 1 << 30)};
    };
    EXPECT_EQ(firstDraws(3), firstDraws(3));
    EXPECT_NE(firstDraws(3), firstDraws(4));
}

TEST(TextHash, IsTheStandardOneOfItsBytes) {
    // FNV-1a's published values: a seed derived from a name must not change between versions.
    static_assert(textHash("") == static_cast<int>(0x811c9dc5u));
    // Checked at compile time, so the hash must stay constexpr. The value is above the largest
    // int, and the cast keeps its 32 bits as a negative number.
    static_assert(textHash("a") == static_cast<int>(0xe40c292cu));
    static_assert(textHash("foobar") == static_cast<int>(0xbf9cf968u));
    EXPECT_NE(textHash("Level 01 Wave 1"), textHash("Level 01 Wave 2"));
}

struct Listener : Component {
    // The handlers write down their arguments as text, so one comparison covers the values, their
    // types and the order of the calls.
    void onNothing() { heard.emplace_back("nothing"); }
    void onTwo(int number, std::string text) { heard.push_back(fmt::format("{} {}", number, text)); }
    void onThree(float x, bool flag, std::string text) { heard.push_back(fmt::format("{} {} {}", x, flag, text)); }

    std::vector<std::string> heard;
};

TEST(Messenger, CarriesUpToThreeTypedArgumentsAndRefusesABroadcastNobodyHears) {
    const TestEngine game;
    constexpr Event<> nothing{"NOTHING"};
    constexpr Event<int, std::string> two{"TWO"};
    constexpr Event<float, bool, std::string> three{"THREE"};
    auto& listener = createObject("listener").add<Listener>();
    messenger().addListener(nothing, listener, &Listener::onNothing);
    messenger().addListener(two, listener, &Listener::onTwo);
    messenger().addListener(three, listener, &Listener::onThree);

    messenger().broadcast(nothing);
    messenger().broadcast(two, 2, "b");
    messenger().broadcast(three, 1.5f, true, "c");
    EXPECT_THAT(listener.heard, ElementsAre("nothing", "2 b", "1.5 true c"));

    // Removal concerns one event only: the same listener still hears the others.
    messenger().removeListener(two, listener);
    EXPECT_FALSE(messenger().hasListener(two));
    EXPECT_TRUE(messenger().hasListener(three));
    EXPECT_THAT([&] { messenger().broadcast(two, 3, "d"); },
                testing::ThrowsMessage<std::logic_error>("Nobody listens to \"TWO\""));
    EXPECT_THAT([&] { messenger().broadcast(Event<>{"UNHEARD"}); }, testing::Throws<std::logic_error>());
    // The refused broadcasts reached nobody, so only the first three entries are there.
    EXPECT_EQ(listener.heard.size(), 3u);
}

struct Watcher : Component {
    void onApplicationPause(bool paused) override { heard.emplace_back(paused ? "lost" : "regained"); }
    void onApplicationQuit() override { heard.emplace_back("quit"); }
    void onDestroy() override { heard.emplace_back("destroy"); }

    explicit Watcher(std::vector<std::string>& trace) : heard(trace) {}

    // The trace belongs to the test and must outlive the component, which writes to it even while
    // being destroyed.
    std::vector<std::string>& heard;
};

TEST(Application, LosingTheWindowPausesLiveComponentsAndLiftsEveryKey) {
    TestEngine game;
    std::vector<std::string> live, disabled;
    createObject("live").add<Watcher>(live);
    createObject("disabled").add<Watcher>(disabled).setEnabled(false);
    game.holdKey(Key::Space);
    ASSERT_TRUE(input().isHeld(Key::Space));

    game.engine().setPaused(true);
    // The key is looked at after a frame, during which the loss of the window reaches the input.
    game.frame();
    EXPECT_FALSE(input().isHeld(Key::Space));
    game.engine().setPaused(false);
    // Shutting down here is needed to see the last two entries. It also destroys the components
    // while the vectors they write to still exist, as those are declared after the engine and so
    // go first.
    game.engine().shutDown();

    EXPECT_THAT(live, ElementsAre("lost", "regained", "quit", "destroy"));
    // A disabled component hears nothing of the pause or the quitting, but its destruction is
    // still announced.
    EXPECT_THAT(disabled, ElementsAre("destroy"));
}

TEST(Application, QuittingKeepsTheFirstFailure) {
    const TestEngine game;
    world().quit();
    EXPECT_EQ(world().exit()->code, 0);
    world().quit(3, "The store is damaged");
    world().quit(4, "Something else");
    // An exit code of 0 gives way to the first failure, but neither a later failure nor a plain
    // quit replaces that one.
    world().quit();
    EXPECT_EQ(world().exit()->code, 3);
    EXPECT_EQ(world().exit()->message, "The store is damaged");
}

TEST(FramePacer, HoldsTheLoopToItsRateAndMeasuresEachFrame) {
    using Clock = std::chrono::steady_clock;
    FramePacer pacer;
    const auto start = Clock::now();
    float measured = 0;
    for (int frame = 0; frame < 10; ++frame) measured += pacer.awaitFrame(100);
    const float taken = std::chrono::duration<float>(Clock::now() - start).count();
    // Ten frames at 100 a second take 0.1 seconds, so the first call has to wait as well. The
    // bound leaves a millisecond for rounding.
    EXPECT_GE(taken, 0.099f);
    EXPECT_NEAR(measured, taken, 0.005f);

    // A rate of 0 means no limit: at 100 a second these frames would take ten seconds, and here
    // they must finish within one.
    for (int frame = 0; frame < 1000; ++frame) pacer.awaitFrame(0);
    EXPECT_LT(std::chrono::duration<float>(Clock::now() - start).count(), taken + 1);
}

}  // namespace
}  // namespace ember
