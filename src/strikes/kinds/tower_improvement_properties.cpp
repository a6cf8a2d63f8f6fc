/*
 * Chooses the towers inside the circle and upgrades or recharges them. While aiming, isValidAim
 * keeps List_SelectedTower current through SearchTower; release then logs the places and launches
 * on that very selection. A call of Launching chooses again instead, by the logged places if
 * takeLoggedFigures received usable ones. Either way the list must be filled before
 * RoutineLaunching runs, as the routine only walks it.
 */
#include "strikes/kinds/tower_improvement_properties.h"

#include "core/running_waits.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {

void TowerImprovementProperties::UpgradeStrike(float upgradeLevel) {
    scaleValues(upgradeLevel, {}, key::FireRadius);
}

bool TowerImprovementProperties::CheckFireRadius(Vec2 towerPosition, float baseRadius, Vec2 centre,
                                                 float searchRadius) {
    // Tests 16 points on the rim of the footprint. With the centre at (0, 0) and a search radius
    // of 5, a tower of base radius 1 passes at (4, 0), but at (4.5, 0) its far point is 5.5 away
    // and it fails.
    for (float angle = 0; angle < 360; angle += 22.5f)
        if (distance(towerPosition + rotated({baseRadius, 0}, angle), centre) > searchRadius) return false;
    return true;
}

bool TowerImprovementProperties::isEligible(const Tower& tower) const {
    if (tower.status != UnitStatus::Working || tower.StatusHellFire != HELLFIRE_STATUS::RELOADING) return false;
    // This key is tested first and decides alone, so a tower at its last stage can qualify when
    // both keys are present. With neither key no tower does.
    if (Dictionary_CurrentValue.contains(key::EnableHellFire)) return tower.UpgradeStage >= 1;
    return Dictionary_CurrentValue.contains(key::SetUpgrade) && !tower.isAtLastStage();
}

bool TowerImprovementProperties::SearchTower(Vec2 cPoint) {
    List_SelectedTower.clear();
    for (Tower* tower : Managers::engineTower->towers()) {
        const bool isChosen = isEligible(*tower) && CheckFireRadius(tower->VirtualPosition, tower->baseRadius(), cPoint,
                                                                    value(key::FireRadius));
        if (isChosen) List_SelectedTower.emplace_back(tower);
        // Towers that are not chosen are hidden on every search, so footprints do not stay behind
        // as the aim moves.
        isChosen ? tower->ShowBaseRadius() : tower->HideBaseRadius();
    }
    return !List_SelectedTower.empty();
}

void TowerImprovementProperties::Launching(Vec2 targetPosition) {
    if (!takeLaunch()) return;
    // The towers may have changed since the aim that the log holds, so the places it tells are what counts.
    if (hasLoggedPlaces_ ? chooseTowersAt(loggedPlaces_) : SearchTower(targetPosition))
        startRoutine(RoutineLaunching(targetPosition));
    else
        retire();
}

void TowerImprovementProperties::takeLoggedFigures(std::span<const float> figures) {
    loggedPlaces_.assign(figures.begin(), figures.end());
    // The figures are pairs, so an odd count cannot be read as places. An empty or odd log leads
    // to a search instead.
    hasLoggedPlaces_ = !figures.empty() && figures.size() % 2 == 0;
}

bool TowerImprovementProperties::chooseTowersAt(std::span<const float> places) {
    List_SelectedTower.clear();
    for (std::size_t at = 0; at + 1 < places.size(); at += 2)
        for (Tower* tower : Managers::engineTower->towers())
            if (squaredLength(tower->VirtualPosition - Vec2(places[at], places[at + 1])) < 1e-10f)
                List_SelectedTower.emplace_back(tower);
    return !List_SelectedTower.empty();
}

void TowerImprovementProperties::release(Vec2 target) {
    std::vector<float> places;
    for (const Ref<Tower>& tower : List_SelectedTower)
        if (tower) places.insert(places.end(), {tower->VirtualPosition.x, tower->VirtualPosition.y});
    Managers::engineLevel->ToGameLog("airstrike", StrikeName, 0, target, std::move(places));
    // Names the base version on purpose: this class's own Launching would choose the towers again
    // and could differ from what was just logged.
    CircleStrike::Launching(target);
}

Routine TowerImprovementProperties::RoutineLaunching(Vec2 /*targetPosition*/) {
    const bool upgrades = Dictionary_CurrentValue.contains(key::SetUpgrade);
    if (upgrades) Managers::engineAudio->playVoice(Managers::engineAudio->VOICE_UPDATE);
    for (const Ref<Tower>& tower : List_SelectedTower) {
        // A tower may have gone since it was chosen.
        if (!tower) continue;
        // With both keys the towers are chosen for their hell-fire, and so may stand at their last stage already.
        if (upgrades && !tower->isAtLastStage()) tower->SetUpgradeTower();
        if (Dictionary_CurrentValue.contains(key::EnableHellFire)) tower->EnableHellFire();
        tower->HideBaseRadius();
    }
    co_await runningFrameSeconds(1);
    retire();
}

}  // namespace ember
