#pragma once

#include "engine/audio/audio_clip.h"
#include "level/enemies/unit_enemy.h"
#include "strikes/kinds/circle_strike.h"

namespace ember {

class AudioSource;

/// Lifts the enemies in its circle off the map one by one, the furthest along their road first, and after a while puts
/// them back where they were. A lifted enemy stands still and can be neither seen nor hit.
class BlackHoleStrike final : public CircleStrike {
public:
    /// The second source takes over while the first is playing.
    Ref<AudioSource> AudioSourceFx1, AudioSourceFx2;
    std::vector<AudioClip> soundFxList1, soundFxList2;
    /// Turns on the target until the last enemy is back. May be missing.
    Ref<ParticleSystem> vortex;

    void UpgradeStrike(float upgradeLevel) override;

private:
    float radarRadius() const override { return value(key::FireRadiusWeapon); }
    Routine RoutineLaunching(Vec2 targetPosition) override;
    UnitEnemy* leaderAround(Vec2 centre) const;
    void setLifted(UnitEnemy& enemy, bool isLifted);
    void playSound();

    /// The enemies that were on the map at the launch.
    std::vector<EnemyRef> TargetsList;
    float longestSound_ = 0;
};

}  // namespace ember
