/*
 * Carries a tower from creation through set-up, stepping and pausing to its sale. InitBefore reads
 * the table values, applies the player's research and builds the rings and canvas from them;
 * InitAfter then places the canvas and sets the status on which onFixedStep branches. Targeting,
 * reloading and upgrades advance in fixed steps, while onFrame turns and animates the model. The
 * prices derive from one table price that doubles with the stage.
 */
#include "towers/tower.h"

#include <algorithm>
#include <utility>

#include "core/data_manager.h"
#include "core/game_event_define.h"
#include "core/managers.h"
#include "engine/audio/audio_source.h"
#include "engine/format/parse.h"
#include "engine/scene/messenger.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "towers/engine_tower.h"
#include "towers/point_seed.h"

namespace ember {
namespace {

/// How long a sold tower's object outlives its model.
constexpr float removalSeconds = 0.25f;

// The first parser that accepts the text wins. A flag becomes 1 or 0, which is why readValues
// compares isRotateTower with 1; text that none accepts gives no value and stays out of the
// dictionary.
std::optional<float> parseValue(std::string_view text) {
    if (const auto decimal = parsePlainDecimal(text)) return decimal;
    if (const auto integer = parseInt(text)) return static_cast<float>(*integer);
    if (const auto flag = parseBool(text)) return *flag ? 1.0f : 0.0f;
    return std::nullopt;
}

// A base of 100 is 800 at stage 3. A tower still being built is at stage -1 and counts as stage 0.
float priceAtStage(int basePrice, int stage) {
    return std::ldexp(static_cast<float>(basePrice), std::max(stage, 0));
}

void holdSound(AudioSource* source, bool& wasPlaying, bool isHeld) {
    if (!source) return;
    if (isHeld) {
        // The options can open over a pause, by when the sound has long been stopped.
        wasPlaying |= source->isPlaying();
        source->stop();
    } else if (std::exchange(wasPlaying, false)) {
        // Reading the flag also clears it, so a second release does not start the sound again.
        source->play();
    }
}

}  // namespace

void Tower::onCreate() {
    status = UnitStatus::Initializing;
    // InitBefore sets the member engineLevel later, so the level comes from Managers here.
    shadowVector = Managers::engineLevel->shadowVector;
    messenger().addListener(GameEventDefine::LEVEL_BUTTON_CLICK_PAUSE, *this, &Tower::OnLevelPauseSetting);
    messenger().addListener(GameEventDefine::LEVEL_BUTTON_CLICK_SETTING, *this, &Tower::OnLevelPauseSetting);
    messenger().addListener(GameEventDefine::TOWER_RADIUS, *this, &Tower::OnTowerRadius);
    messenger().addListener(GameEventDefine::TOWER_BASE_RADIUS, *this, &Tower::OnTowerBaseRadius);
}

void Tower::onFixedStep() {
    if (!Managers::isGameWork_cached) return;
    if (status == UnitStatus::Upgrade) {
        if (isUpgradeHeldUntilCall_ && engineLevel->isFirstWave) return;
        isUpgradeHeldUntilCall_ = false;
        return UpgradeUpdate();
    }
    if (status != UnitStatus::Working || engineLevel->isFirstWave) return;

    if (UpgradeStage > 0) HellFireUpdate(GameTime::fixedStep);
    TowerAIUpdate();
    // Runs after the AI and only above zero, so the count can end below zero, by less than one
    // step.
    if (reloadCount > 0) reloadCount -= GameTime::fixedStep;
}

void Tower::onFrame() {
    const float seconds = gameTime().delta();
    if (seconds == 0) return;
    if (status != UnitStatus::Remove) {
        if (isAnimate) advanceAnimation(seconds);
        if (isRotateTower && gTower) followAim(seconds);
    }
    // Runs for a sold tower too, so code called from here has to test for Remove itself, as
    // SprayTower::checkSprayStop does.
    UpdateFrame();
}

void Tower::onDestroy() {
    // The canvas hangs under the map's canvas rather than under the tower, so it does not go with
    // it.
    if (CanvasTowerObject) CanvasTowerObject->destroy();
}

void Tower::InitBefore() {
    engineLevel = Managers::engineLevel;
    VirtualPosition = object().position();
    // Seeded before turnAtRandom draws, so that the same place gives the same starting angles.
    if (DataManager::IS_INIT_RANDOM_TOWER) rng().seed(seedOf(VirtualPosition));

    _SearchTargetTypeListDefault = SearchTargetTypeList;
    _SearchTargetTypeListWork.assign(SearchTargetTypeList.size(), SEARCH_TARGET_PRIMARY::UNKNOWN);
    AnimationTimeLeft = AnimationTime;
    AnimationFrameCount = static_cast<int>(AnimationFrame.size());
    // The values come first: the dead-zone ring depends on FireRadiusInside and the canvas on
    // baseRadius.
    readValues();
    createRings();
    createCanvas();
    turnAtRandom();
    showMount(engineLevel->GetTowerMountNumber());

    if (isLoadedGame)
        restoreStages();
    else if (userData().NearestPath)
        typeSearchTarget = SEARCH_TARGET_TYPE::NEAREST_PATH;

    if (UpgradeStage < 1)
        ReloadHellFireTimeLeft = HellFireReload;
    else if (!(isLoadedGame && isHellFireDueAtFirstStep))
        HellFireUpdate(0);

    setTowerRadius();
    setTowerBaseRadius();
    setTowerRadiusColor(radarSuccess);
}

void Tower::readValues() {
    Managers::dataManager->GetUpgradeDataList(UnitName, Dictionary_UpgradeListValue);
    for (const auto& [name, text] : lookUp(Managers::engineTower->Dictionary_TowerData, UnitName).Dictionary_Data)
        if (const auto value = parseValue(text))
            Dictionary_DefaultValue.set(ValueKey(name), withResearch(name, *value));

    // The reference is to the current dictionary, which starts again from the defaults here; a
    // later call drops whatever stages or hell-fire had put on top.
    const ValueDictionary& values = Dictionary_CurrentValue = Dictionary_DefaultValue;
    FireRadius = values[key::FireRadius];
    FireRadiusInside = values.find(key::FireRadiusInside).value_or(0);
    isRotateTower = values[key::isRotateTower] == 1;
    accelerationTowerRotation = values.find(key::accelerationTowerRotation).value_or(0);
    HellFireReload = values[key::HellFireReload];
    HellFireTime = values[key::HellFireTime];
}

float Tower::withResearch(std::string_view characteristic, float value) const {
    return DataManager::SetUpgradeDataValue(characteristic, Dictionary_UpgradeListValue, value);
}

void Tower::InitAfter(UnitStatus setStatus) {
    CanvasTowerObject->setPosition(object().position());
    if (!isLoadedGame) raiseBuildingSmoke();
    status = setStatus;
}

void Tower::raiseBuildingSmoke() const {
    if (EffectBuildingSmokeTemplate) instantiate(EffectBuildingSmokeTemplate, object().position());
}

int Tower::Price() const {
    const TowerData* record = findIn(Managers::engineTower->Dictionary_TowerData, UnitName);
    return record ? record->Price : 0;
}

int Tower::upgradePriceAt(int stage) const {
    return truncateToInt(withResearch("PriceUpgrade", priceAtStage(Price(), stage)));
}

int Tower::GetPriceUpgrade() const {
    return upgradePriceAt(UpgradeStage);
}

// Without research this equals the worth at the stage: price 100 at stage 2 gives 100 + 100 + 200
// = 400.
int Tower::priceInAll() const {
    int total = Price();
    for (int stage = 0; stage < UpgradeStage; ++stage) total += upgradePriceAt(stage);
    return total;
}

// Price 100 at stage 2 is worth 400 and sells for 280. If research halved the upgrade prices, the
// tower would have cost 100 + 50 + 100 = 250, and the sale would be cut to that.
int Tower::getPriceSale() const {
    const float worth = priceAtStage(Price(), UpgradeStage);
    const int sale =
        truncateToInt(Dictionary_UpgradeListValue.contains("PriceSale") ? withResearch("PriceSale", worth)
                                                                        : worth * EngineDefine::COEFFICIENT_SALE);
    // Bought discounts on upgrades must not turn building and selling into a way of making money. Every stage counts
    // at its price here, a free one from a strike too: that one sells for seven tenths of its worth, as it would have
    // if bought.
    return std::min(sale, priceInAll());
}

void Tower::sellTower() {
    if (status == UnitStatus::Remove) return;
    // Set before the payment, so that a second call returns above and pays nothing.
    status = UnitStatus::Remove;
    engineLevel->AddMoney(getPriceSale());
    raiseBuildingSmoke();
    Managers::engineTower->TowerRemoveHandler(*this);
    CanvasTowerObject->destroy();
    if (TowerObject) TowerObject->destroy();
    object().destroy(removalSeconds);
}

void Tower::ButtonClick_TOWER_SELECTED() {
    if (Managers::engineTower->isStarted()) Managers::engineTower->TowerButtonClickHandler(*this);
}

void Tower::OnLevelPauseSetting(bool isPause) {
    // Closing the options over a pause leaves the battle standing, and so silent.
    const bool isHeld = isPause || Managers::engineLevel->isPause;
    holdSound(sndFX.get(), sndFX_isPlaying, isHeld);
    holdSound(sndFire.get(), sndFire_isPlaying, isHeld);
}

void Tower::hit(UnitEnemy& enemy, float damage, float armorFactor) {
    // Written before the damage, so that the enemy carries this tower's weapon type while
    // AddDamage runs.
    enemy.WeaponEnemyType = WeaponType;
    enemy.AddDamage(this, damage, armorFactor);
}

void Tower::hitTarget() {
    hit(*TargetUnitEnemy, Dictionary_CurrentValue[key::Power], Dictionary_CurrentValue[key::ArmorDestructionForce]);
}

// Leaves a sound that is already playing alone, so that repeated calls do not restart it.
void Tower::startFireSound() {
    if (sndFire && !sndFire->isPlaying()) sndFire->play();
}

void Tower::stopFireSound() {
    if (sndFire) sndFire->stop();
}

}  // namespace ember
