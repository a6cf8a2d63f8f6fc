/*
 * Finds a level's managers by their tags and answers questions about the battle through the
 * references kept in `Managers`. Locating comes first; the queries read what it stored, and
 * without a level they report no battle and no game at work.
 */
#include "core/battle_calls.h"

#include "core/data_level.h"
#include "core/managers.h"
#include "engine/scene/scene.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "strikes/engine_shop.h"
#include "strikes/engine_strike.h"
#include "towers/engine_tower.h"

namespace ember {
namespace {

template <class Manager>
void locate(std::string_view tag, Ref<Manager>& manager) {
    // When no object has the tag, the reference keeps what it held before.
    if (const Object* object = world().findByTag(tag)) manager = object->find<Manager>();
}

}  // namespace

void Managers::locateLevelManagers() {
    locate("DataLevel", dataLevel);
    locate("EngineLevel", engineLevel);
    locate("EngineStrike", engineStrike);
    locate("EngineTower", engineTower);
    locate("EngineAudio", engineAudio);
    locate("EngineShop", engineShop);
    // Built from the references just found, so it must come after them. The level's data is
    // located but is not in the sequence.
    _startSequence = {engineStrike, engineTower, engineLevel, engineAudio, engineShop};
}

bool Managers::isGameWork() {
    const EngineLevel* level = engineLevel.get();
    return isGameWork_cached = level && level->isStarted() && !level->isLoadingGame && !level->isPause &&
                               !level->isOptions && !level->isGameOver;
}

std::optional<BattleReport> reportOnBattle() {
    const EngineLevel* level = Managers::engineLevel.get();
    if (!level) return std::nullopt;
    return BattleReport{level->CurrentWave, level->GetMoney(), level->playDuration()};
}

void refreshShopCoins() {
    if (Managers::engineShop) Managers::engineShop->UpdateUI_Coins();
}

}  // namespace ember
