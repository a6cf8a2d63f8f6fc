#pragma once

// The real program, `build/emberline`, started by a trial beside the harness.

#include <chrono>
#include <filesystem>
#include <functional>

namespace ember {

class DataManager;

/// The coins that a gift of a video's coins brings, which the trials drop into a real game's inbox.
int videoCoins(DataManager& data);

/// Waits, in short steps, until the condition holds. False when it does not within the span.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds span);

/// `build/emberline`, in a window that needs no display, on the player's profile below `home`.
class RealGame {
public:
    RealGame(const std::filesystem::path& home, const std::filesystem::path& errors);
    RealGame(const RealGame&) = delete;
    ~RealGame();

    bool isRunning();
    /// Sends the signal and waits for the end. SIGTERM closes the game as its window's close button does.
    void stop(int signal);
    /// Once it has ended.
    int exitCode() const;

private:
    int process_ = 0;
    int status_ = 0;
};

}  // namespace ember
