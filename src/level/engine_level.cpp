/*
 * Keeps a level's running figures: play time, money, health, score and attempts. The setters zero
 * a value and go through the matching Add method, so the display is refreshed in one place, and
 * totals saturate instead of overflowing. SubHealth() ends the level when health runs out.
 */
#include "level/engine_level.h"

#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "towers/engine_tower.h"

namespace ember {

bool EngineLevel::isTickToCount() const {
    return !isLevelEnd && !isGameOver && !isFirstWave && Managers::isGameWork_cached;
}

void EngineLevel::onFixedStep() {
    if (!isTickToCount()) return;
    // The waits before the first wave, in a pause and after the end are not counted.
    GamePlayCounter = saturatingAdd(GamePlayCounter, 1);
    GamePlayTime += GameTime::fixedStep;
}

void EngineLevel::onFrame() {
    // A battle in play moves all over the map; a halted one may rest like a menu.
    gameTime().restingFrameRate = Managers::isGameWork_cached ? 0 : DataManager::RESTING_FRAME_RATE;
    if (!isStarted()) return;
    if (isButtonWaveFlicker) flickerWaveButton();
    if (input().wasReleased(Key::Escape)) ButtonClick_RESUME_BG();
}

void EngineLevel::onDestroy() {
    gameTime().restingFrameRate = DataManager::RESTING_FRAME_RATE;
}

void EngineLevel::onApplicationPause(bool paused) {
    if (paused) AppPause();
}

Vec2 EngineLevel::GetMapSize() const {
    return Managers::dataLevel->MapSize;
}

int EngineLevel::GetTowerMountNumber() const {
    return Managers::dataLevel->SpriteTowerMountNumber;
}

float EngineLevel::GetElapsedGameTime() const {
    // With 50 seconds since the scene loaded, an ElapsedTimeLevel of 10 and 100 seconds loaded,
    // the result is 140.
    return gameTime().sinceSceneLoad() - ElapsedTimeLevel + ElapsedTimeLevelLoaded;
}

float EngineLevel::playDuration() const {
    // Halves go to the even second: 2.5 becomes 2 and 3.5 becomes 4.
    return roundHalfToEven(gameTime().realNow() - LevelStartTime);
}

int EngineLevel::levelNumber() const {
    return Managers::dataManager->GetLevelNumber(CurrentLevelName);
}

int EngineLevel::countAttempt(std::string_view counter) const {
    const std::string key = fmt::format("{} Level {}", counter, levelNumber());
    const int attempts = saturatingAdd(store().getInt(key), 1);
    store().setInt(key, attempts);
    return attempts;
}

void EngineLevel::SetMoney(int x) {
    Money = 0;
    AddMoney(x);
}

void EngineLevel::AddMoney(int x) {
    Money = saturatingAdd(Money, x);
    // Spending comes in as a negative x and leaves the total alone, while a sum given to
    // SetMoney() counts as earned.
    if (x > 0) MoneyTotal = saturatingAdd(MoneyTotal, x);
    UpdateUI_Money();
    Managers::engineTower->EventChangeMoney();
}

void EngineLevel::SetHealth(int x) {
    Health = 0;
    AddHealth(x);
}

void EngineLevel::AddHealth(int x) {
    Health = saturatingAdd(Health, x);
    UpdateUI_Health();
}

void EngineLevel::SubHealth(int HealthDamage) {
    HealthSpent = saturatingAdd(HealthSpent, HealthDamage);
    // Widened before the sign change, since the lowest int has no positive counterpart.
    // HealthSpent grows even when no health is left to take.
    if (Health > 0) Health = saturatingAdd(Health, -std::int64_t{HealthDamage});
    UpdateUI_Health();
    // Once isGameOver is set, further hits do not lose the level again.
    if (Health <= 0 && !isGameOver) loseLevel();
}

void EngineLevel::AddScore(int a) {
    scores = saturatingAdd(scores, a);
}

}  // namespace ember
