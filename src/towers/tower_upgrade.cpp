/*
 * Takes a tower through an upgrade, and rebuilds its stages after a load. SetUpgradeTower asks for
 * one; UpgradeUpdate then does one action per call, as StatusUpgrade goes from START through
 * PROCESS and END to FREE. Values and sprites belong to UpgradeStage, which goes up only on
 * completion. restoreStages replays the finished stages on the tower's values and then picks up an
 * upgrade that was under way.
 */
#include <utility>

#include "core/managers.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "level/engine_audio.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

void showStage(const std::vector<Sprite>& sprites, int stage, SpriteRenderer* part, SpriteRenderer* shadow) {
    if (sprites.empty()) return;
    // A stage without a sprite of its own shows the first one: with three sprites, both -1 and 3
    // give index 0.
    const Sprite& sprite = sprites[stage >= 0 && stage < std::ssize(sprites) ? stage : 0];
    if (part) part->sprite = sprite;
    if (shadow) shadow->sprite = sprite;
}

}  // namespace

void Tower::SetUpgradeTower() {
    // A second request during an upgrade stops here, because the status is then Upgrade.
    if (status != UnitStatus::Working) return;
    BeginUpgrade();
    SetUpgradeUI(0, 0);
    StatusUpgrade = UPGRADE_STATUS::START;
    status = UnitStatus::Upgrade;
}

float Tower::GetTowerUpgradeTime(int currentUpgradeStage) const {
    // Doubles with each stage: a default of 10 gives 10 at stage -1, 20 at stage 0 and 40 at stage
    // 1.
    return std::ldexp(Dictionary_CurrentValue[key::UpgradeTimeDefaultSec], currentUpgradeStage + 1);
}

void Tower::UpgradeUpdate() {
    switch (StatusUpgrade) {
        case UPGRADE_STATUS::START: return startUpgrade();
        case UPGRADE_STATUS::PROCESS: return advanceUpgrade();
        case UPGRADE_STATUS::END: return completeUpgrade();
        case UPGRADE_STATUS::FREE: return;
    }
}

void Tower::startUpgrade() {
    if (TowerAnimator) TowerAnimator->setEnabled(false);
    // The flags are set by hand and EndAttack is called directly, so it runs even if the attack
    // phase had already ended.
    isBeginAttack = false;
    isEndAttack = true;
    EndAttack();
    ResetTarget();
    stopFireSound();

    EngineAudio& audio = *Managers::engineAudio;
    audio.TowerFx->loop = false;
    audio.TowerFx->play(audio.SOUND_UPGRADE_WAVE);

    UpgradeTimeStart = withResearch("UpgradeTime", GetTowerUpgradeTime(UpgradeStage));
    // A restored tower brings its time along.
    if (UpgradeTimeLeft == 0) UpgradeTimeLeft = UpgradeTimeStart;
    measureUpgrade();
    isFadeProgressBarEnable = false;
    startRoutine(UpdateProgressBar(PercentUpgrade));
    StatusUpgrade = UPGRADE_STATUS::PROCESS;
}

void Tower::advanceUpgrade() {
    // Measured before the time is taken off, so the progress shown trails by one step; the last
    // step sets it to 1 outright.
    measureUpgrade();
    UpgradeTimeLeft -= GameTime::fixedStep;
    if (UpgradeTimeLeft <= 0) {
        PercentUpgrade = 1;
        UpgradeTimeLeft = 0;
        StatusUpgrade = UPGRADE_STATUS::END;
    } else if (truncateToInt(PercentUpgrade * 100) == 99) {
        // The new look appears from 99 percent on, just before the stage ends. completeUpgrade
        // sets it again, so it does not matter if a long step jumps over this.
        UpgradeTowerSprites(UpgradeStage + 1);
    }
}

void Tower::completeUpgrade() {
    StatusUpgrade = UPGRADE_STATUS::FREE;
    // Goes up first, since the values and sprites below are those of the new stage. The radii are
    // set after UpgradeTowerValue has changed FireRadius.
    ++UpgradeStage;
    UpgradeTowerValue(UpgradeStage);
    UpgradeTowerSprites(UpgradeStage);
    Managers::engineAudio->TowerFx->stop();
    setTowerRadius();
    setTowerBaseRadius();
    EndUpgrade();
    status = UnitStatus::Working;
    Managers::engineTower->TowerUpgradeCompleteHandler(*this);
}

void Tower::measureUpgrade() {
    // With 5 of 20 seconds left this is 0.75; at stage 1 of 4 the whole bar then shows 1.75 / 4. A
    // zero duration counts as finished instead of being divided by.
    PercentUpgrade = UpgradeTimeStart > 0 ? (UpgradeTimeStart - UpgradeTimeLeft) / UpgradeTimeStart : 1;
    // At stage -1 the sum would be below 0 until the end, so the bar is left alone.
    if (UpgradeStage != -1) UpdateProgressUpgrade(PercentUpgrade + static_cast<float>(UpgradeStage));
}

void Tower::UpdateProgressUpgrade(float numberUpgrade) {
    UpgradeProgressBarValue = numberUpgrade / static_cast<float>(MaximumUpgradeStage);
}

void Tower::UpgradeTowerValue(int stage) {
    // Stage 0 keeps the base values, so the step from -1 to 0 multiplies nothing.
    if (stage <= 0 || stage > MaximumUpgradeStage) return;
    // The product is written back and builds on the last one, so each stage must be applied
    // exactly once.
    FireRadius = Dictionary_CurrentValue[key::FireRadius] *= EngineDefine::COEFFICIENT_FIRE_RADIUS;
    for (const ValueKey power : {key::Power, key::PowerView})
        if (Dictionary_CurrentValue.contains(power)) Dictionary_CurrentValue[power] *= EngineDefine::COEFFICIENT_POWER;
    UpdateProgressUpgrade(static_cast<float>(stage));
}

void Tower::UpgradeTowerSprites(int stage) {
    showStage(spriteTowerList, stage, spriteTower.get(), spriteTowerShadow.get());
    showStage(spriteGunList, stage, spriteGun.get(), spriteGunShadow.get());
    if (!TowerAnimator) return;
    // Switches back on what startUpgrade switched off.
    TowerAnimator->setEnabled(true);
    if (TowerAnimator->isInitialized()) TowerAnimator->setInteger("UpgradeStage", stage);
}

void Tower::showMount(int variant) {
    // Without this check showStage would fall back to the first mount for an unknown variant.
    if (variant >= 0 && variant < std::ssize(spriteMountList))
        showStage(spriteMountList, variant, spriteMount.get(), spriteMountShadow.get());
}

void Tower::restoreStages() {
    setDamageLog(DamageLog());
    if (UpgradeStage != -1) UpgradeTowerSprites(UpgradeStage);
    // Expects base values in the dictionary. For UpgradeStage 2 the coefficients are applied
    // twice, at 1 and 2; for -1 the loop does not run.
    for (int stage = 0; stage <= UpgradeStage; ++stage) {
        BeginUpgrade();
        UpgradeTowerValue(stage);
        EndUpgrade();
    }
    const UPGRADE_STATUS saved = std::exchange(StatusUpgrade, UPGRADE_STATUS::FREE);
    InitAfter(status);
    if (status != UnitStatus::Upgrade) return;
    isUpgradeHeldUntilCall_ = true;
    // An older save does not say; its time left tells all but a stage that ended in the step of the save.
    resumeUpgrade(saved != UPGRADE_STATUS::FREE ? saved
                  : UpgradeTimeLeft == 0        ? UPGRADE_STATUS::START
                                                : UPGRADE_STATUS::PROCESS);
}

// Each goes on at the loaded level's first step as it would have in the game that was saved: an upgrade asked for in
// the step of the save has no time yet and starts, and a stage whose time ran out in it ends.
void Tower::resumeUpgrade(UPGRADE_STATUS saved) {
    if (saved == UPGRADE_STATUS::START) {
        // The next UpgradeUpdate calls startUpgrade, so it must not be called here too.
        StatusUpgrade = UPGRADE_STATUS::START;
        return;
    }
    // startUpgrade takes a time of 0 for a new stage and fills in the full duration. The old value
    // is put back below, or a finished stage would run again.
    const float timeLeft = UpgradeTimeLeft;
    startUpgrade();
    if (saved != UPGRADE_STATUS::END) return;
    UpgradeTimeLeft = timeLeft;
    PercentUpgrade = 1;
    StatusUpgrade = UPGRADE_STATUS::END;
}

}  // namespace ember
