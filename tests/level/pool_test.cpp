#include <gmock/gmock.h>

#include "level/pool.h"
#include "support/test_engine.h"

namespace ember {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Writes down its object's name at each fixed step.
struct Stepper : Component {
    explicit Stepper(Trace& trace) : trace(trace) {}
    void onFixedStep() override { trace.push_back(object().name); }
    Trace& trace;
};

struct PoolTest : testing::Test {
    Stepper& stepper(const std::string& name) { return createObject(name).add<Stepper>(trace); }

    /// The names in the order in which they stepped in one frame of one step.
    Trace step() {
        trace.clear();
        engine.frame();
        return trace;
    }

    TestEngine engine;
    Trace trace;
};

TEST_F(PoolTest, OneTakenAgainStepsAfterThoseMadeBeforeItAsANewOneWould) {
    Stepper& shell = stepper("shell");
    Stepper& other = stepper("other");
    stepper("tower");
    Pool<Stepper> pool;
    pool.put(shell);
    pool.put(other);
    EXPECT_THAT(step(), ElementsAre("tower"));

    // The longest idle comes first, at the place asked for.
    EXPECT_EQ(pool.take({3, 4}), &shell);
    EXPECT_EQ(shell.object().position(), Vec2(3, 4));
    EXPECT_THAT(step(), ElementsAre("tower", "shell"));
    EXPECT_EQ(pool.take({}), &other);
    EXPECT_THAT(step(), ElementsAre("tower", "shell", "other"));
    EXPECT_EQ(pool.take({}), nullptr);
}

}  // namespace
}  // namespace ember
