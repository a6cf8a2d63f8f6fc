/*
 * Brings a level back from a saved wave. LoadGame checks that the record exists, matches its
 * digest and belongs to this level and difficulty, then reads it against what the game knows
 * before applying any of it. Samples answers the reader's questions about towers and strikes by
 * making one and discarding it at once. The restore functions then put back counters, strikes,
 * towers and whatever was in flight. Numbered launches are kept in heldLaunches_ until
 * letGoOfHeldLaunches releases them in their old order.
 */
#include <functional>
#include <map>

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/format/parse.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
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

bool knowsStrike(const std::string& name) {
    return Managers::engineStrike->Dictionary_StrikeManagerList.contains(name);
}

/// As one in flight, which needs no button.
bool knowsStrikeKind(const std::string& name) {
    const EngineStrike& strikes = *Managers::engineStrike;
    const Template* recipe = findIn(strikes.Dictionary_StrikeTemplate, name);
    // The name can be listed with an empty template, so finding the entry is not enough.
    return recipe && *recipe && strikes.Dictionary_StrikeData.contains(name);
}

bool knowsTower(const std::string& name) {
    const EngineTower& towers = *Managers::engineTower;
    return towers.Dictionary_TowerData.contains(name) && towers.Dictionary_TowerTemplate.contains(name);
}

// A destroyed object stays until the frame ends, so it is made inactive first to take no part in
// the meantime.
void discard(Object& object) {
    object.setActive(false);
    object.destroy();
}

/// Outside the stock, as for what was in flight. Null for a kind that is not aimed, which is gone before it starts.
AimedStrike* outsideTheStock(const std::string& name) {
    Object& object = instantiate(lookUp(Managers::engineStrike->Dictionary_StrikeTemplate, name));
    auto* strike = object.find<AimedStrike>();
    if (strike)
        strike->StrikeName = name;
    else
        discard(object);
    return strike;
}

/// What only a tower or a strike made from its template can tell. The samples never act: they are gone before the
/// level's next step.
class Samples {
public:
    bool towerHasBody(const std::string& name) { return towerOf(name).hasBody; }

    bool isAimed(const std::string& name) { return strikeOf(name).isAimed; }

    // Gives nothing for a kind that is neither a known tower nor an aimed strike. Towers answer
    // from one sample for all stages, while strikes need a sample for each charge level.
    std::optional<float> valueOf(const std::string& kind, int level, const ValueKey& key) {
        if (knowsTower(kind)) return towerOf(kind).sample->valueAtStage(key, level);
        if (!knowsStrikeKind(kind)) return std::nullopt;
        OfStrike& strike = strikeOf(kind);
        if (!strike.isAimed) return std::nullopt;
        auto charged = strike.valuesAt.find(level);
        if (charged == strike.valuesAt.end()) {
            // Never null here, because isAimed was set from the same template. Asking twice about
            // level 2 makes one sample for that level, besides the one that strikeOf made to learn
            // the kind.
            AimedStrike* sample = outsideTheStock(kind);
            charged = strike.valuesAt.emplace(level, sample->valuesAt(level)).first;
            discard(sample->object());
        }
        return charged->second.find(key);
    }

private:
    struct OfTower {
        bool hasBody = false;
        /// Gone from the world, but still there to ask until the frame ends.
        Ref<Tower> sample;
    };
    struct OfStrike {
        bool isAimed = false;
        std::map<int, ValueDictionary> valuesAt;
    };

    OfTower& towerOf(const std::string& name) {
        if (auto* known = findIn(towers_, name)) return *known;
        Tower& sample = Managers::engineTower->createTower(name, {});
        // A sample does not go through Init, so its values are read explicitly before valueAtStage
        // is asked for them.
        sample.readValues();
        discard(sample.object());
        return towers_[name] = {static_cast<bool>(sample.spriteTower), sample};
    }

    OfStrike& strikeOf(const std::string& name) {
        if (auto* known = findIn(strikes_, name)) return *known;
        AimedStrike* sample = outsideTheStock(name);
        // For a kind that is not aimed the object has already been discarded by outsideTheStock.
        if (sample) discard(sample->object());
        return strikes_[name] = {sample != nullptr, {}};
    }

    OrderedMap<std::string, OfTower> towers_;
    OrderedMap<std::string, OfStrike> strikes_;
};

void restore(const SavedWave::StrikeButton& saved) {
    EngineStrike& strikes = *Managers::engineStrike;
    if (saved.restockTimeLeft)
        lookUp(strikes.Dictionary_StrikeManagerList, saved.name)->ReloadTimeLeft = *saved.restockTimeLeft;
    for (const SavedWave::HeldStrike& held : saved.held) {
        StrikeBase* strike = strikes.CreateStrike(saved.name);
        if (!strike) continue;
        strike->UpgradeLevel = held.chargeLevel;
        strike->FireReloadTimeLeft = held.chargeTimeLeft;
    }
    // A button that held nothing when it was saved keeps the look that the level's start gave it.
    if (!saved.held.empty()) strikes.UpdateUI(saved.name);
}

/// Whose routines wait to be let go, if any.
std::optional<std::function<void()>> restore(
    const std::variant<SavedWave::FlyingStrike, SavedWave::DroppedWeapon>& saved) {
    if (const auto* flight = std::get_if<SavedWave::FlyingStrike>(&saved)) {
        AimedStrike* strike = outsideTheStock(flight->name);
        if (!strike) return std::nullopt;
        // Held before the flight is taken up, so that the routines it starts wait for their turn.
        // A flight saved without a launch number is not held, and restoreInTheAir drops the
        // function returned for it.
        if (flight->launch) strike->launchedRoutines().hold();
        strike->takeUpFlight(*flight);
        // The strike may be gone by the time this is called, so it is kept as a Ref and tested
        // first.
        return [strike = Ref(strike)] {
            if (strike) strike->launchedRoutines().letGo(*strike);
        };
    }
    const auto& weapon = std::get<SavedWave::DroppedWeapon>(saved);
    AimedStrike* strike = outsideTheStock(weapon.strike);
    StrikeWeapon* dropped = strike ? strike->takeUpWeapon(weapon) : nullptr;
    if (!dropped) return std::nullopt;
    return [dropped = Ref(dropped)] {
        if (dropped) dropped->launchedRoutines().letGo(*dropped);
    };
}

// The steps around Init must keep their order: the saved state goes in before it, and whatever
// Init would set anew, such as the unwrapped angle, goes in after it.
void restore(const SavedWave::PlacedTower& saved) {
    Tower& tower = Managers::engineTower->createTower(saved.name, saved.position);
    tower.status = saved.status;
    tower.UpgradeTimeLeft = saved.upgradeTimeLeft;
    tower.UpgradeStage = saved.stage;
    tower.ReloadHellFireTimeLeft = saved.hellFireTimeLeft;
    tower.setDamageLog(saved.damageDealt);
    tower.reloadCount = saved.reloadTimeLeft;
    tower.typeSearchTarget = saved.targetMode;
    tower.AutoHellFire = saved.autoHellFire;
    if (tower.gMount && saved.mountAngle) tower.gMount->setAngle(*saved.mountAngle);
    if (tower.spriteTower) {
        // A tower with a turret must have a saved angle; without one value() throws, and LoadGame
        // refuses the save.
        tower.VirtualAngle = saved.turretAngle.value();
        tower.gTower->setAngle(tower.VirtualAngle);
    }
    tower.StatusUpgrade = saved.upgradeStatus.value_or(UPGRADE_STATUS::FREE);
    tower.isLoadedGame = true;
    // A reload saved with 0 seconds left had run out but not yet taken effect, so it is marked to
    // be dealt with at the first step.
    tower.isHellFireDueAtFirstStep = saved.hellFireStatus == HELLFIRE_STATUS::RELOADING && saved.hellFireTimeLeft <= 0;
    tower.Init();
    // A turret still turning fast from the last wave meets the next one sooner.
    tower.angleVelosity = saved.turnSpeed.value_or(tower.angleVelosity);
    // `Init` takes the angle from the turret's rotation, which is wrapped; the battle went on with the angle unwrapped.
    if (tower.spriteTower && saved.exactTurretAngle) tower.VirtualAngle = *saved.exactTurretAngle;
    if (saved.hellFireBurnLeft && tower.UpgradeStage > 0) tower.resumeHellFire(*saved.hellFireBurnLeft);
    // Only towers of this kind with shots left over from a volley take it up again; a missing fire
    // point counts as 0.
    if (auto* volleys = dynamic_cast<VolleyTower*>(&tower); volleys && saved.volleyShotsLeft)
        volleys->takeUpVolley({*saved.volleyShotsLeft, saved.volleyFirePoint.value_or(0)});
    if (auto* tornado = dynamic_cast<Tornado*>(&tower); tornado && saved.shotsFired)
        tornado->takeUpWeave({*saved.shotsFired, saved.weaveAxis.value_or(Vec2(0))});

    // Only now, because `Init` takes the slots that it finds as the ones to cycle through.
    auto& slots = tower.SearchTargetTypeList;
    // Priorities are taken over only when the counts agree: two saved for three slots change
    // nothing. Within a matching list, an empty entry keeps the slot's present value.
    if (saved.priorities.size() == slots.size())
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = saved.priorities[i].value_or(slots[i]);
    Managers::engineTower->TowerCreateHandler(tower, false);
}

}  // namespace

// True only when the saved wave has been applied in full. On false the caller has no loaded wave
// to go on with.
bool EngineLevel::LoadGame(const std::string& LevelName, int waveNumber) {
    DataManager& data = *Managers::dataManager;
    const std::string key = data.GetLevelSaveName(LevelName, waveNumber);
    if (!data.CheckStoreRecord(key)) return false;
    // Unlike the player's records, a saved wave is not worth stopping the game for: the level starts new, and the save
    // stays for whoever wants to look at it.
    if (!data.isSoundStoreRecord(key)) return refuseSavedWave(key, waveNumber, "it does not match its digest");
    const std::string document = data.LoadStoreRecord(key, "");

    try {
        // A sound record of another level or difficulty is deleted, unlike a damaged one, which is
        // kept.
        if (SaveGameXml::ownerOf(document) != SavedWave::Owner{LevelName, SelectedDifficulty}) {
            data.DeleteStoreRecord(key);
            return false;
        }
        // The callbacks below hold a pointer to this object, so it must live through the read.
        // Nothing in between waits for a frame, which keeps discarded samples there to be asked.
        Samples samples;
        const SavedWave saved =
            SaveGameXml::read(document, {.waveCount = AllWaves,
                                         .knowsStrike = knowsStrike,
                                         .knowsTower = knowsTower,
                                         .towerHasBody = std::bind_front(&Samples::towerHasBody, &samples),
                                         .knowsStrikeKind = knowsStrikeKind,
                                         .isAimed = std::bind_front(&Samples::isAimed, &samples),
                                         .valueOf = std::bind_front(&Samples::valueOf, &samples)});
        restore(saved);
    } catch (const std::exception& error) {
        return refuseSavedWave(key, waveNumber, error.what());
    }
    return true;
}

void EngineLevel::restore(const SavedWave& saved) {
    restoreCounters(saved);
    // Qualified because the member function of the same name hides the free overloads.
    for (const auto& strike : saved.strikes) ember::restore(strike);
    for (const auto& tower : saved.towers) ember::restore(tower);
    restoreInTheAir(saved);
    // The spawners must have been made by now; speeds for a road without one are passed over.
    for (const auto& speeds : saved.spawners)
        if (const auto* spawner = findIn(_DictionaryWaveGeneratorList, speeds.road); spawner && *spawner) {
            (*spawner)->VelosityMin = speeds.slowest;
            (*spawner)->VelosityMax = speeds.fastest;
        }
}

bool EngineLevel::refuseSavedWave(const std::string& key, int waveNumber, std::string_view why) {
    logError("\"{}\" cannot be loaded: {}", key, why);
    // Else the level map would offer it again, and the player go round in a loop.
    const WaveKeys keys(CurrentLevelName, waveNumber);
    // Only a record that points at the refused wave is deleted: when wave 7 is refused and the
    // record says 9, it stays. The digest is checked before the text is parsed.
    if (Managers::dataManager->isSoundStoreRecord(keys.lastWave) &&
        parseInt(Managers::dataManager->LoadStoreRecord(keys.lastWave, "0")) == waveNumber)
        deleteIfStored(keys.lastWave);
    return false;
}

void EngineLevel::restoreInTheAir(const SavedWave& saved) {
    // Launches left from an earlier load must not be released along with these.
    heldLaunches_.clear();
    for (const auto& thing : saved.inFlight) {
        const auto launch = std::visit([](const auto& saved) { return saved.launch; }, thing);
        auto letGo = ember::restore(thing);
        if (launch && letGo) heldLaunches_.emplace_back(*launch, std::move(*letGo));
    }
}

void EngineLevel::letGoOfHeldLaunches() {
    // Launch numbers give the order, not the place in the save: 12, 4 and 9 are let go as 4, 9 and
    // 12.
    std::ranges::sort(heldLaunches_, {}, &std::pair<int, std::function<void()>>::first);
    // The member is emptied before the first call, so a launch is not released twice, even if one
    // of these calls leads back here.
    for (const auto& [launch, letGo] : std::exchange(heldLaunches_, {})) guarded(letGo);
}

void EngineLevel::restoreCounters(const SavedWave& saved) {
    // A save that does not tell whether the bars were shown leaves them as they are.
    isPanelShow = saved.barsShown.value_or(isPanelShow);
    ShowPanels(isPanelShow);
    CameraMain->object().setPosition(saved.cameraPosition);
    CameraMain->orthographicSize = saved.cameraSize;

    CurrentWave = saved.currentWave;
    NextWave = saved.nextWave;
    secondsRemainingToStartWave = saved.secondsToWave;
    GamePlayCounter = saved.tick;
    GamePlayTime = saved.playTime;
    // Only set aside here, not yet given to the random generator.
    pendingRandomState_ = saved.randomState;
    ElapsedTimeLevelLoaded = saved.elapsedTime;

    SetMoney(saved.money);
    // Assigned after SetMoney, so the saved total stands whatever the setter does to it;
    // HealthSpent follows SetHealth for the same reason.
    MoneyTotal = saved.moneyTotal;
    SetHealth(saved.health);
    HealthSpent = saved.healthSpent;
    scores = saved.score;
    CountBoss = saved.bossesThrough;

    Managers::engineShop->HealthCount = saved.livesBought;
    Managers::engineShop->MoneyCount = saved.moneyBought;
    Managers::engineShop->WeaponCount = saved.strikesBought;
    Managers::engineStrike->WeaponBonusCount = saved.bonusesDropped;
    // These are static and would carry their counts over from before the load. They are cleared
    // before restore puts the strikes and towers back.
    DataManager::NumberOfTower = DataManager::NumberOfWeapon = DataManager::NumberOfUnitEnemy = 0;
}

}  // namespace ember
