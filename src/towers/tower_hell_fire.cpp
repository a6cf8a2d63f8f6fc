/*
 * Drives a tower's hell-fire round a cycle of recharging, available and burning. HellFireUpdate
 * hands the elapsed seconds to the method for the present state, and that method makes the change
 * to the next one. TowerHellFire only raises a request, which is met in an update that finds the
 * hell-fire available.
 */
#include "core/managers.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"
#include "towers/visuals/canvas_tower.h"
#include "towers/visuals/radar_effect.h"
#include "towers/visuals/set_playing.h"

namespace ember {
namespace {

constexpr float boostFactor = 4;
constexpr float hasteFactor = 5;

}  // namespace

void Tower::TowerHellFire() {
    isStartHellFire = true;
    CanvasTowerData->setHellFireRing(1, true);
}

void Tower::HellFireUpdate(float seconds) {
    switch (StatusHellFire) {
        case HELLFIRE_STATUS::RELOADING: return rechargeHellFire(seconds);
        case HELLFIRE_STATUS::AVAILABLE: return isStartHellFire ? igniteHellFire() : void();
        case HELLFIRE_STATUS::FIRE: return burnHellFire(seconds);
    }
}

void Tower::rechargeHellFire(float seconds) {
    // The step that brings the time down to 0 still returns here; the state changes one update
    // later. With a reload of 10 and 2.5 left, the progress is 0.75.
    if (ReloadHellFireTimeLeft > 0) {
        ReloadHellFireTimeLeft = std::max(ReloadHellFireTimeLeft - seconds, 0.0f);
        ReloadHellFireProgressBarValue = 1 - ReloadHellFireTimeLeft / HellFireReload;
        CanvasTowerData->easeHellFireRing(ReloadHellFireProgressBarValue, seconds);
        return;
    }
    StatusHellFire = HELLFIRE_STATUS::AVAILABLE;
    ReloadHellFireProgressBarValue = 1;
    CanvasTowerData->setHellFireRing(0, false);
    showRune(RadarEffect::green, true);
    Managers::engineTower->TowerHellFireStatusHandler(*this);
}

void Tower::igniteHellFire() {
    StatusHellFire = HELLFIRE_STATUS::FIRE;
    isStartHellFire = false;
    // Filled at ignition, but it counts down only once burnHellFire has set RELOADING.
    ReloadHellFireTimeLeft = HellFireReload;
    ReloadHellFireTimeLeftAction = HellFireTime;
    CanvasTowerData->setHellFireRing(1, true);
    showRune(RadarEffect::red, true);
    StartHellFire();
    startRoutine(HellFireProgressBar());
}

void Tower::resumeHellFire(float secondsLeft) {
    // Lit, the hell-fire brought the next shot forward; the saved tower had fired since.
    const float shotIn = reloadCount;
    igniteHellFire();
    // Must follow igniteHellFire, which has just filled in the whole HellFireTime.
    ReloadHellFireTimeLeftAction = secondsLeft;
    reloadCount = shotIn;
}

void Tower::burnHellFire(float seconds) {
    if (ReloadHellFireTimeLeftAction > 0) {
        ReloadHellFireTimeLeftAction = std::max(ReloadHellFireTimeLeftAction - seconds, 0.0f);
        return;
    }
    // Set before the handler is called, so that it finds the tower already reloading.
    StatusHellFire = HELLFIRE_STATUS::RELOADING;
    showRune(RadarEffect::green, false);
    EndHellFire();
    Managers::engineTower->TowerHellFireStatusHandler(*this);
}

void Tower::showRune(Color color, bool isShown) {
    if (radarEffectRune) radarEffectRune->startColor = color;
    setPlaying(radarEffectRune, isShown);
    setPlaying(radarEffectRuneSpin, isShown);
}

void Tower::boost(float& value, float& saved) {
    // Makes the next shot due at once. A value of 10 becomes 40, and `saved` keeps the 10 for
    // putting it back.
    reloadCount = 0;
    saved = std::exchange(value, value * boostFactor);
}

void Tower::hasten(float& seconds, float& saved) {
    // As in boost, but the value shrinks: 2 seconds become 0.4.
    reloadCount = 0;
    saved = std::exchange(seconds, seconds / hasteFactor);
}

}  // namespace ember
