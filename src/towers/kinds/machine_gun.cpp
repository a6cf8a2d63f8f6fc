/*
 * Hits its target directly while muzzle, spark and sound effects run. `EndUpgrade` fits the
 * sprite, muzzle positions and firing frames to the new stage, and `barrelCount` decides how many
 * muzzles are moved and switched.
 */
#include "towers/kinds/machine_gun.h"

#include <array>

#include "core/managers.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "level/engine_audio.h"
#include "towers/visuals/set_playing.h"

namespace ember {

// The stage must lie within 0 to 5 and have a sprite, or `at` throws.
void MachineGun::EndUpgrade() {
    spriteTower->sprite = spriteTowerList.at(UpgradeStage);

    const std::array firePoints{&FirePoints1, &FirePoints2, &FirePoints3, &FirePoints4};
    const int barrels = barrelCount();
    for (int barrel = 0; barrel < barrels; ++barrel)
        if (muzzle(barrel)) muzzle(barrel)->object().setPosition(firePoints[barrels - 1]->at(barrel)->position());

    const std::array frames{&AnimationFrame,           &AnimationFrame_Upgrade_2, &AnimationFrame_Upgrade_3,
                            &AnimationFrame_Upgrade_4, &AnimationFrame_Upgrade_5, &AnimationFrame_Upgrade_6};
    // This overwrites the frames of stage 0, which are kept nowhere else here; at stage 0 the list
    // is assigned to itself.
    AnimationFrame = *frames.at(UpgradeStage);
    AnimationFrameCount = static_cast<int>(AnimationFrame.size());
}

void MachineGun::BeginAttack() {
    PlayMuzzleEffect();
    isAnimate = true;
    startFireSound();
}

void MachineGun::EndAttack() {
    ceaseFire();
    stopFireSound();
}

void MachineGun::ceaseFire() {
    setPlaying(SparksEffect1, false);
    StopMuzzleEffect();
    isAnimate = false;
}

void MachineGun::TowerFire() {
    hitTarget();
    if (SparksEffect1) SparksEffect1->object().setPosition(TargetUnitEnemy->object().position());
    setPlaying(SparksEffect1, true);
    ricochetAtRandom();
}

// Draws of 1 to 3 pick a clip, so 2 plays the second; any other draw is silent.
void MachineGun::ricochetAtRandom() {
    const EngineAudio& audio = *Managers::engineAudio;
    const std::array clips{audio.SOUND_RICOCHET1, audio.SOUND_RICOCHET2, audio.SOUND_RICOCHET3};
    const int draw = looksRng().range(0, 20);
    if (draw >= 1 && draw <= std::ssize(clips) && sndFX) sndFX->play(clips[draw - 1]);
}

// Stages 0 to 3 have one to four barrels, and later stages stay at four.
int MachineGun::barrelCount() const {
    return std::clamp(UpgradeStage + 1, 1, 4);
}

// The array is temporary but holds pointers to members, so the returned reference outlives it.
// `barrel` must be 0 to 3.
const Ref<ParticleSystem>& MachineGun::muzzle(int barrel) const {
    return *std::array{&MuzzleEffect1, &MuzzleEffect2, &MuzzleEffect3, &MuzzleEffect4}[barrel];
}

void MachineGun::switchMuzzles(bool isFiring) {
    for (int barrel = 0; barrel < barrelCount(); ++barrel) setPlaying(muzzle(barrel), isFiring);
}

}  // namespace ember
