#include "playtest/photographer.h"

#include "level/engine_level.h"
#include "support/test_game.h"

namespace ember {

Photographer::Photographer(TestGame& game, std::filesystem::path folder) : game_(game), folder_(std::move(folder)) {
    create_directories(folder_);
}

void Photographer::watch() {
    const EngineLevel& level = game_.level();
    if (level.CurrentWave != wave_) {
        develop();
        wave_ = level.CurrentWave;
        mostEnemies_ = 1;
    }
    // Of equally full moments a later one shows more of a fight, but drawing is slow.
    constexpr float secondsBetweenRetakes = 2;
    const bool isRetakeDue = level.GamePlayTime > lastShotAt_ + secondsBetweenRetakes;
    if (level.LifeUnitEnemyCount < mostEnemies_ + (isRetakeDue ? 0 : 1)) return;
    mostEnemies_ = level.LifeUnitEnemyCount;
    lastShotAt_ = level.GamePlayTime;
    best_ = game_.picture();
}

void Photographer::develop() {
    if (best_) best_->savePng(folder_ / fmt::format("wave-{:02}.png", wave_));
    best_.reset();
}

}  // namespace ember
