#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "support/log_watch.h"

namespace {

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { watch_.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& error : std::set(watch_->errors().begin(), watch_->errors().end()))
            ADD_FAILURE() << "Logged error: " << error;
        watch_.reset();
    }

    std::optional<ember::LogWatch> watch_;
};

#ifdef __SANITIZE_ADDRESS__
/// Loads the graphics driver for the whole run. Drivers keep some memory until the program ends, and one that is
/// unloaded after each test leaves the leak checker with allocations it can neither name nor tell from ours.
void keepGraphicsDriverLoaded() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
#ifdef __SANITIZE_ADDRESS__
    keepGraphicsDriverLoaded();
#endif
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    return RUN_ALL_TESTS();
}
