/*
 * Carries a strike from the press on its button to its launch, and rebuilds one in flight from a
 * saved wave. RoutineButtonClick follows the pointer while the kind judges and draws the aim, then
 * either takes the strike out of the stock and releases it, or gives the button back. isAimed_
 * bars a second aim and isLaunched_ a second launch. The kinds work with Dictionary_CurrentValue,
 * which scaleValues derives from the defaults and createWeapon hands to the weapon, so the charge
 * has to be applied before anything is dropped.
 */
#include "strikes/kinds/aimed_strike.h"

#include "core/data_manager.h"
#include "core/running_waits.h"
#include "core/widgets/button_data.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "strikes/engine_strike.h"
#include "towers/engine_tower.h"
#include "towers/point_seed.h"
#include "towers/weapons/strike_weapon.h"

namespace ember {
namespace {

void letBarScroll(bool mayScroll) {
    if (const auto& view = Managers::engineStrike->ScrollPanelStrike) view->setEnabled(mayScroll);
}

}  // namespace

void AimedStrike::prepare() {
    // Several entry points call this, so whichever comes first does the work. The values are read
    // before setUp, which may then use them.
    if (isInit) return;
    InitCurrentValue();
    setUp();
}

void AimedStrike::ButtonClick_Down() {
    // A purchase or a restock enables the button again, also in the middle of an aim.
    if (isAimed_ || isLaunched_) return;
    prepare();
    startRoutine(RoutineButtonClick());
}

Routine AimedStrike::RoutineButtonClick() {
    EngineLevel& level = *Managers::engineLevel;
    EngineAudio& audio = *Managers::engineAudio;
    // Remembered before the aim hides the panel, so that ShowPanels can bring back the state from
    // before the press.
    const bool isPanelShow = level.isPanelShow;
    isAimed_ = level.isAirStrikeInit = true;
    // Taking up a strike lets go of the selected tower, as a press on the map does: its panel may stand in the field.
    if (EngineTower& towers = *Managers::engineTower; towers.rightPanelIsEnable()) towers.rightPanelHide();
    letBarScroll(false);
    btnData->DisableButton();
    audio.SoundBomberFx->play();
    RadarObject->setActive(true);
    beginAim();

    Vec2 target{0};
    // Stays false if the button is let go before the first pass of the loop, so such a short press
    // never launches at the origin.
    bool isValid = false;
    while (input().isHeld(Key::MouseLeft) && !isLaunched_) {
        target = level.CameraMain->screenToWorld(input().mousePosition());
        if (userData().AutoHidePanels && !CheckContainsPanelWeapon(target)) level.PanelWeaponHide(true);
        isValid = isValidAim(target);
        object().setPosition(target);
        showAim(target, isValid ? radarSuccess : radarError);
        co_await nextFrame();
    }

    level.isAirStrikeInit = false;
    audio.SoundBomberFx->stop();
    if (userData().AutoHidePanels) level.ShowPanels(isPanelShow);
    // A replay may have taken the strike out of the player's hand.
    const bool isLaunching = isValid && !isLaunched_;
    if (isLaunching) {
        // Let go while the battle stands still, it stays in the stock until it flies, as in a replay of it.
        co_await runningUntil([] { return Managers::isGameWork_cached; });
        startRoutine(Managers::engineStrike->DeleteStrikeBase(this));
        // The values are derived again from the strike's own charge, since valuesAt may have left
        // those of another one.
        UpgradeStrike(static_cast<float>(UpgradeLevel));
    }

    letBarScroll(true);
    endAim(isLaunching);
    // After a launch isAimed_ stays set, so the strike cannot be picked up again. Only a failed
    // aim clears it. If a replay launched the strike meanwhile, neither branch runs.
    if (isLaunching) {
        release(target);
    } else if (!isLaunched_) {
        isAimed_ = false;
        btnData->EnableButton();
        audio.playSound(audio.SOUND_INVALID_SELECTED);
    }
}

bool AimedStrike::isValidAim(Vec2 target) {
    // CheckSetBomberOnMap answers true where the strike may not go, hence the negation.
    return !CheckSetBomberOnMap(target, value(key::FireRadiusWeapon));
}

void AimedStrike::release(Vec2 target) {
    Managers::engineLevel->ToGameLog("airstrike", StrikeName, 0, target);
    Launching(target);
}

void AimedStrike::scaleValues(float strength, std::initializer_list<ValueKey> multiplied, ValueKey widened,
                              std::initializer_list<ValueKey> counted) {
    prepare();
    // At 0 or below the values stay as the last call left them; they are not reset to the
    // defaults.
    if (strength <= 0) return;
    const auto change = [this](ValueKey key, auto formula) {
        // Each formula starts from the default, so repeated calls do not add up. At strength 3, a
        // multiplied 100 becomes 300, a widened 10 becomes 12 and a counted 5 becomes 7. A key
        // without a default is skipped, not created.
        if (const auto base = Dictionary_DefaultValue.find(key)) Dictionary_CurrentValue[key] = formula(*base);
    };
    for (const ValueKey key : multiplied) change(key, [=](float base) { return base * strength; });
    change(widened, [=](float base) { return base + (strength - 1) * base * 0.1f; });
    for (const ValueKey key : counted) change(key, [=](float base) { return base + (strength - 1); });
}

bool AimedStrike::takeLaunch() {
    prepare();
    // The exchange sets the flag and returns its old state, so the first caller gets true and
    // later ones false.
    return !std::exchange(isLaunched_, true);
}

StrikeWeapon& AimedStrike::createWeapon(const Template& recipe, Vec2 point, float angle) const {
    auto& weapon = instantiate(recipe, point, angle).get<StrikeWeapon>();
    // The weapon's target is its own place until the caller sets another, as AirStrike::drop does.
    weapon.VirtualPosition = weapon.TargetPoint = point;
    weapon.Dictionary_CurrentValue = Dictionary_CurrentValue;
    weapon.strikeName = StrikeName;
    weapon.strikeCharge = UpgradeLevel;
    return weapon;
}

const ValueDictionary& AimedStrike::valuesAt(int chargeLevel) {
    prepare();
    UpgradeStrike(static_cast<float>(chargeLevel));
    // This refers to the strike's live values: the next upgrade changes what the caller sees.
    // UpgradeLevel itself is left alone.
    return Dictionary_CurrentValue;
}

void AimedStrike::chargeAs(int level) {
    prepare();
    UpgradeLevel = level;
    UpgradeStrike(static_cast<float>(level));
    // The result does not matter here. The call only marks the strike as launched, so that neither
    // a press nor a later launch can use it.
    takeLaunch();
}

std::optional<SavedWave::FlyingStrike> AimedStrike::flight() const {
    if (!isReleasing_) return std::nullopt;
    return SavedWave::FlyingStrike{.name = StrikeName,
                                   .chargeLevel = UpgradeLevel,
                                   .stage = SavedWave::FlyingStrike::Stage::Drops,
                                   .target = launchTarget_,
                                   .dropped = released_,
                                   .intervalLeft = intervalLeft_};
}

void AimedStrike::takeUpRelease(const SavedWave::FlyingStrike& flight) {
    chargeAs(flight.chargeLevel);
    launchTarget_ = flight.target;
    object().setPosition(flight.target);
    released_ = flight.dropped;
    // releaseInTurn picks these up: with 2 of 5 dropped and 0.3 seconds left, it waits those out
    // and then releases indexes 2, 3 and 4.
    intervalLeft_ = flight.intervalLeft;
}

Routine AimedStrike::waitOutInterval() {
    while (intervalLeft_ > 0) {
        co_await nextFixedStep();
        // Steps in which the battle stands still do not count. The rest is kept in a member, not a
        // local, so that flight() can save it in the middle of a wait.
        if (Managers::isGameWork_cached) intervalLeft_ -= GameTime::fixedStep;
    }
}

StrikeWeapon* AimedStrike::takeUpWeapon(const SavedWave::DroppedWeapon& saved) {
    if (!weaponTemplate()) {
        retire();
        return nullptr;
    }
    // Comes before createWeapon, which gives the weapon the values as they are at that moment.
    chargeAs(saved.chargeLevel);
    StrikeWeapon& weapon = createWeapon(weaponTemplate(), saved.position, saved.heading);
    weapon.takeUp(saved);
    adopt(weapon);
    object().destroy();
    return &weapon;
}

Vec2 AimedStrike::ringDirection(int index) const {
    // With a "MaxBomb" of 8 the places lie 45 degrees apart: index 1 at 0 degrees, index 3 at 90.
    return rotated({1, 0}, static_cast<float>(index - 1) * 360 / value(key::MaxBomb));
}

void AimedStrike::reseed(Vec2 point) {
    // The same point gives the same seed, so the random draws that follow repeat for it.
    if (DataManager::IS_INIT_RANDOM_STRIKE) rng().seed(seedOf(point));
}

Routine AimedStrike::waitInterval() {
    return wait(value(key::TimeIntervalInCycle));
}

Routine AimedStrike::wait(float seconds) {
    return runningSeconds(std::max(seconds, GameTime::fixedStep));
}

void AimedStrike::retire() {
    object().destroy(1);
}

}  // namespace ember
