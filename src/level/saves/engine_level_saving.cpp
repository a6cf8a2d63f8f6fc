/*
 * Takes a snapshot of the running battle as plain `SavedWave` data and stores it, with a few small
 * records beside it, under the keys of its level and wave. `AutoSave` saves at once between steps;
 * inside a fixed step it leaves a request in `pendingAutoSave_`, which `actBetweenSteps` carries
 * out. `autoSaveNow` then has `SaveGame` store what the `capture` overloads gather, and has the
 * log of the wave before stored too. `actBetweenSteps` also completes a load, restoring the random
 * state and releasing held launches before the next counted step.
 */
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/render/camera.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "engine/text/culture.h"
#include "level/engine_level.h"
#include "level/saves/saved_wave.h"
#include "level/saves/wave_keys.h"
#include "level/waves/wave_generator.h"
#include "strikes/engine_shop.h"
#include "strikes/engine_strike.h"
#include "strikes/kinds/aimed_strike.h"
#include "strikes/strike_base.h"
#include "strikes/strike_manager.h"
#include "towers/engine_tower.h"
#include "towers/kinds/shell_tower.h"
#include "towers/kinds/tornado.h"
#include "towers/tower.h"
#include "towers/weapons/strike_weapon.h"

namespace ember {
namespace {

// Keeps the order of the stock, whose front is the next strike to be launched. A strike with no
// entry in the stock is saved with an empty list.
SavedWave::StrikeButton capture(const std::string& strikeName, const StrikeManager& button) {
    SavedWave::StrikeButton saved{strikeName, button.ReloadTimeLeft};
    if (const auto* stock = findIn(Managers::engineStrike->Dictionary_StrikeCreatedList, strikeName))
        for (const Ref<StrikeBase>& strike : *stock)
            saved.held.push_back({strike->UpgradeLevel, strike->FireReloadTimeLeft});
    return saved;
}

// What a tower lacks stays an empty optional rather than a zero, so a reader can tell "no mount"
// from "mount at angle 0". A turret at 370 degrees is saved twice, as 10 in `turretAngle` and as
// 370 in `exactTurretAngle`.
SavedWave::PlacedTower capture(const Tower& tower) {
    // Designated initializers must follow the order in which `PlacedTower` declares its fields, so
    // a new field needs the same place in both.
    SavedWave::PlacedTower saved{
        .name = tower.UnitName,
        .status = tower.status,
        .upgradeTimeLeft = tower.UpgradeTimeLeft,
        .stage = tower.UpgradeStage,
        .hellFireTimeLeft = tower.ReloadHellFireTimeLeft,
        .damageDealt = tower.DamageLog(),
        .reloadTimeLeft = tower.reloadCount,
        .targetMode = tower.typeSearchTarget,
        .priorities = {tower.SearchTargetTypeList.begin(), tower.SearchTargetTypeList.end()},
        .position = tower.VirtualPosition,
        .mountAngle = tower.gMount ? std::optional(tower.gMount->angle()) : std::nullopt,
        .turretAngle = tower.spriteTower ? std::optional(wrapAngle(tower.VirtualAngle)) : std::nullopt,
        .autoHellFire = tower.AutoHellFire,
        .turnSpeed = tower.angleVelosity,
        .exactTurretAngle = tower.spriteTower ? std::optional(tower.VirtualAngle) : std::nullopt,
        .hellFireBurnLeft = tower.StatusHellFire == HELLFIRE_STATUS::FIRE
                                ? std::optional(tower.ReloadHellFireTimeLeftAction)
                                : std::nullopt,
        .hellFireStatus = tower.StatusHellFire,
        .upgradeStatus = tower.status == UnitStatus::Upgrade ? std::optional(tower.StatusUpgrade) : std::nullopt};
    // The volley and the weave belong to particular kinds of tower; for the others these fields
    // stay empty.
    if (const auto* volleys = dynamic_cast<const VolleyTower*>(&tower)) {
        saved.volleyShotsLeft = volleys->volley().shotsLeft;
        saved.volleyFirePoint = volleys->volley().nextFirePoint;
    }
    if (const auto* tornado = dynamic_cast<const Tornado*>(&tower)) {
        saved.shotsFired = tornado->weave().shotsFired;
        saved.weaveAxis = tornado->weave().axis;
    }
    return saved;
}

SavedWave capture(const EngineLevel& level, const std::string& levelName) {
    const EngineShop& shop = *Managers::engineShop;
    SavedWave saved{.owner = {levelName, level.SelectedDifficulty},
                    .barsShown = level.isPanelShow,
                    .currentWave = level.CurrentWave,
                    .nextWave = level.NextWave,
                    .secondsToWave = level.secondsRemainingToStartWave,
                    .money = level.GetMoney(),
                    .moneyTotal = level.MoneyTotal,
                    .health = level.GetHealth(),
                    .healthSpent = level.HealthSpent,
                    .score = level.scores,
                    .bossesThrough = level.CountBoss,
                    .tick = level.GamePlayCounter,
                    .playTime = level.GamePlayTime,
                    .elapsedTime = level.GetElapsedGameTime(),
                    .cameraPosition = level.CameraMain->object().position(),
                    .cameraSize = level.CameraMain->orthographicSize,
                    .livesBought = shop.HealthCount,
                    .moneyBought = shop.MoneyCount,
                    .strikesBought = shop.WeaponCount,
                    .bonusesDropped = Managers::engineStrike->WeaponBonusCount,
                    .randomState = level.randomStateToGoOn()};
    for (const auto& [name, button] : Managers::engineStrike->Dictionary_StrikeManagerList)
        saved.strikes.push_back(capture(name, *button));
    // A tower already marked for removal is left out, or a load would bring it back.
    for (const Tower* tower : Managers::engineTower->towers())
        if (tower->status != UnitStatus::Remove) saved.towers.push_back(capture(*tower));
    for (const auto& [road, spawner] : level._DictionaryWaveGeneratorList)
        if (spawner) saved.spawners.push_back({road, spawner->VelosityMin, spawner->VelosityMax});
    // In the order in which they were made, which is the order in which their hooks act; their routines act in the
    // order in which they were launched.
    std::vector<std::pair<RoutineHandle, std::size_t>> launches;
    const auto add = [&](auto&& thing, const LaunchedRoutines& routines) {
        // Must come before the element is added: the size at this point is the index that the
        // thing is about to get. One that has started no routine is saved without a launch number.
        if (routines.isLaunched()) launches.emplace_back(routines.first(), saved.inFlight.size());
        saved.inFlight.emplace_back(std::forward<decltype(thing)>(thing));
    };
    // An empty `flight()` or `state()` means that there is nothing to save for that component.
    for (const auto& object : world().objects()) {
        if (const auto* strike = object->find<AimedStrike>())
            if (auto flight = strike->flight()) add(std::move(*flight), strike->launchedRoutines());
        if (const auto* weapon = object->find<StrikeWeapon>())
            if (auto state = weapon->state()) add(std::move(*state), weapon->launchedRoutines());
    }
    // Only the numbers follow the launches; `inFlight` itself keeps its order. With A, B and C in
    // flight, where C's routine started before A's and B has none, the sorted pairs are C and A: C
    // gets 0, A gets 1 and B stays without a number.
    std::ranges::sort(launches, [](const auto& a, const auto& b) { return a.first.startedBefore(b.first); });
    for (int launch = 0; const auto& [routine, index] : launches)
        std::visit([&](auto& thing) { thing.launch = launch++; }, saved.inFlight[index]);
    return saved;
}

}  // namespace

// Inside a fixed step, the routines that follow the wave routine in it have yet to run: a save taken now would miss
// their share of the step, and a level loaded from it would lag them by one.
void EngineLevel::AutoSave(bool AutoGameSave) {
    if (gameTime().isInFixedStep())
        pendingAutoSave_ = AutoGameSave || pendingAutoSave_.value_or(false);
    else
        autoSaveNow(AutoGameSave);
}

void EngineLevel::actBetweenSteps(World::Between where) {
    // Taken before the check on `where`, so a waiting save happens at the first gap between steps,
    // whichever it is. The request is cleared first and so is served once. The save also precedes
    // `replayTick`, so it does not yet hold this tick's replayed actions.
    if (const auto pending = std::exchange(pendingAutoSave_, std::nullopt)) autoSaveNow(*pending);
    if (where != World::Between::BeforeStep || !isTickToCount()) return;
    // The generator must be restored before the launches are let go: a routine runs up to its
    // first wait as it starts, and may draw a number on the way.
    if (pendingRandomState_) rng().restore(*std::exchange(pendingRandomState_, std::nullopt));
    if (!heldLaunches_.empty()) letGoOfHeldLaunches();
    if (userData().GameLogReplay) replayTick();
}

// Until a loaded state is restored, the generator still stands somewhere else. A save made in that
// time has to pass on the loaded state, or the battle would continue with other numbers.
std::uint64_t EngineLevel::randomStateToGoOn() const {
    return pendingRandomState_.value_or(rng().state());
}

void EngineLevel::autoSaveNow(bool AutoGameSave) {
    // A save that fails must not stop the waves.
    if (AutoGameSave) guarded([this] { SaveGame(CurrentLevelName, CurrentWave); });
    // Runs even when no full save was asked for. The log goes under the wave before: at wave 5 it
    // is stored for wave 4, and at wave 1 there is none to store.
    if (CurrentWave > 1) guarded([this] { SaveGameLog(CurrentLevelName, CurrentWave - 1); });
}

// Where saves are not rewritten, a stored wave makes this return before anything changes, the
// last-wave record included. Where they are, saving wave 3 of 10 clears the dates of waves 4 to
// 10.
void EngineLevel::SaveGame(const std::string& LevelName, int waveNumber) {
    DataManager& data = *Managers::dataManager;
    const WaveKeys keys(LevelName, waveNumber);
    if (!DataManager::REWRITE_AUTOSAVE_WAVE && data.CheckStoreRecord(keys.save)) return;

    // Has to live until the function returns, so that all the writes and deletions below fall
    // within the batch.
    const Store::Batch together;
    // The snapshot and its text are complete before the first record is written, so a failure in
    // making them leaves the stored records as they were.
    data.SaveStoreRecord(keys.save, SaveGameXml::write(capture(*this, LevelName)));
    data.SaveStoreRecord(keys.lastWave, std::to_string(waveNumber));
    data.SaveStoreRecord(keys.date, shortDate(DateTime::now(), data.CurrentCultureName));
    // The later waves now belong to an earlier run: they stay, but lose their dates.
    if (DataManager::REWRITE_AUTOSAVE_WAVE)
        for (int later = waveNumber + 1; later <= AllWaves; ++later) deleteIfStored(WaveKeys(LevelName, later).date);
    // Kept apart from the save so that `describeSave` can show the lives without reading the whole
    // document.
    data.SaveStoreRecord(keys.health, std::to_string(Health));
}

}  // namespace ember
