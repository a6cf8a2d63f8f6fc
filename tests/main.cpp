/*
 * Runs the tests with a listener that gives each test a fresh log watch and fails the test for the
 * errors it holds at the end.
 */
#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "support/log_watch.h"

namespace {

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { watch_.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override {
        // The set drops repeats, so a message logged many times is reported once per test.
        for (const auto& error : std::set(watch_->errors().begin(), watch_->errors().end()))
            ADD_FAILURE() << "Logged error: " << error;
        watch_.reset();
    }

    std::optional<ember::LogWatch> watch_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    return RUN_ALL_TESTS();
}
