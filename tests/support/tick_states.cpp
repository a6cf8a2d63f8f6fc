/*
 * Turns a battle in progress into one long line of text, keeps such a line for each tick, and
 * finds where two lines first part. The text is a run of parts joined by "; ", and the search for
 * a difference cuts at that same separator, so the two must change together. Recording hangs on
 * the world's step callback and reaches the level and the managers through globals, so what it
 * stores is keyed by the level's own tick counter alone.
 */
#include "support/tick_states.h"

#include <fmt/format.h>

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/format/enum_names.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "level/enemies/unit_enemy.h"
#include "level/engine_level.h"
#include "strikes/engine_strike.h"
#include "strikes/strike_base.h"
#include "strikes/strike_manager.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {

void switchTesterModeOn(DataManager& data) {
    data.UserData.GameLog = data.UserData.GameReplay = data.UserData.GameLogReplay = true;
}

std::string battleStateOf(EngineLevel& level) {
    // States are compared as text. fmt prints a floating-point number in the shortest form that
    // reads back as the same number, so a drift in the last bit still shows.
    std::string state = fmt::format("wave {} money {} score {} lives {} alive {}", level.NextWave, level.GetMoney(),
                                    level.scores, level.GetHealth(), level.LifeUnitEnemyCount);
    // The generator's state betrays an extra or a missing random draw even before it has moved
    // anything on the map.
    state += fmt::format("; random {}", rng().state());
    // Parts follow the order of the containers, so equal contents in another order count as a
    // difference.
    for (const auto& [name, stock] : Managers::engineStrike->Dictionary_StrikeCreatedList) {
        state += fmt::format("; {} {}", name, stock.size());
        for (const Ref<StrikeBase>& strike : stock)
            state += fmt::format(" level {} charge {}", strike->UpgradeLevel, strike->FireReloadTimeLeft);
    }
    for (const auto& [name, button] : Managers::engineStrike->Dictionary_StrikeManagerList)
        state += fmt::format("; {} restock {}", name, button->ReloadTimeLeft);
    for (const Tower* tower : Managers::engineTower->towers()) {
        state += fmt::format("; {} at {} {} stage {} {} mode {} hell-fire {} damage {} angle {} turn {} reload {}",
                             tower->UnitName, tower->VirtualPosition.x, tower->VirtualPosition.y, tower->UpgradeStage,
                             enumName(tower->status), enumName(tower->typeSearchTarget),
                             static_cast<int>(tower->StatusHellFire), tower->DamageLog(), tower->VirtualAngle,
                             tower->angleVelosity, tower->reloadCount);
        // Where its aim is: at its target, or at an enemy that it watches draw near.
        for (const auto& [word, enemy] :
             {std::pair{"aimed at", &tower->TargetUnitEnemy}, std::pair{"watching", &tower->TargetUnitEnemySpy}})
            if (*enemy)
                state += fmt::format(" {} {} {}", word, (*enemy)->VirtualPosition.x, (*enemy)->VirtualPosition.y);
        for (const auto priority : tower->SearchTargetTypeList) state += fmt::format(" {}", enumName(priority));
    }
    for (const PATH_TYPE road : {PATH_TYPE::GROUND, PATH_TYPE::AIR, PATH_TYPE::SEA})
        for (const UnitEnemy* enemy : level.targetList(road))
            state += fmt::format("; {} at {} {} health {} expected {}", enemy->UnitName, enemy->VirtualPosition.x,
                                 enemy->VirtualPosition.y, enemy->HealthCurrent, enemy->theoreticalDamage);
    return state;
}

std::string firstDifference(const std::string& state, const std::string& other) {
    constexpr std::string_view separator = "; ";
    for (std::size_t at = 0, otherAt = 0;;) {
        // Without a further separator find gives npos, which min turns into the end of the text.
        const std::size_t end = std::min(state.find(separator, at), state.size());
        const std::size_t otherEnd = std::min(other.find(separator, otherAt), other.size());
        const std::string_view part = std::string_view(state).substr(at, end - at);
        const std::string_view otherPart = std::string_view(other).substr(otherAt, otherEnd - otherAt);
        if (part != otherPart) return fmt::format("\"{}\" against \"{}\"", part, otherPart);
        if (end == state.size() && otherEnd == other.size()) return {};
        // Stopping at the size keeps substr from throwing and lets the shorter text go on as empty
        // parts: "a; b" and "a; b; c" give "" against "c" in the third round.
        at = std::min(end + separator.size(), state.size());
        otherAt = std::min(otherEnd + separator.size(), other.size());
    }
}

void TickStates::watch() {
    // The callback holds a bare this, so the struct must stay alive and in place until the watch
    // ends.
    world().watchSteps([this] {
        EngineLevel* level = Managers::engineLevel.get();
        if (!level || !level->isStarted() || level->isFirstWave || level->isLevelEnd || level->isGameOver ||
            !Managers::isGameWork_cached)
            return;
        // A step that finds the counter unchanged overwrites the entry, so the last one with a
        // given count is kept.
        states[level->GamePlayCounter] = battleStateOf(*level);
        coins[level->GamePlayCounter] = Managers::dataManager->GetCoins();
    });
}

void TickStates::stop() {
    // Drops whichever callback is set, even one that another TickStates installed.
    world().watchSteps({});
}

}  // namespace ember
