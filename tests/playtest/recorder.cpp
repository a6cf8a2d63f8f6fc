#include "playtest/recorder.h"

#include <bit>

#include "core/managers.h"
#include "level/enemies/unit_enemy.h"
#include "level/engine_level.h"

namespace ember {

/// FNV-1a, a word at a time.
void Recorder::mix(auto value) {
    hash_ = (hash_ ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3;
}

void Recorder::onFixedStep() {
    EngineLevel& level = *Managers::engineLevel;
    if (level.NextWave == 1) return;

    waves_.resize(static_cast<std::size_t>(level.NextWave - 1));
    Wave& wave = waves_.back();
    wave.lives = level.GetHealth();
    wave.money = level.GetMoney();
    wave.endedAt = level.GamePlayTime;

    mix(wave.money);
    mix(wave.lives);
    for (const PATH_TYPE road : {PATH_TYPE::GROUND, PATH_TYPE::AIR, PATH_TYPE::SEA}) {
        for (const UnitEnemy* enemy : level.targetList(road)) {
            mix(enemy->VirtualPosition.x);
            mix(enemy->VirtualPosition.y);
            mix(enemy->HealthCurrent);
            wave.depth = std::max(wave.depth, enemy->PositionPath);
        }
    }
}

}  // namespace ember
