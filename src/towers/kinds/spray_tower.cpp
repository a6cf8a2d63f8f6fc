#include "towers/kinds/spray_tower.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_time.h"
#include "towers/visuals/set_playing.h"

namespace ember {

void SprayTower::startSpray() {
    setPlaying(MuzzleEffect1, true);
    startFireSound();
}

void SprayTower::checkSprayStop(bool& isStopPending, float& secondsToCheck) {
    if (status == UnitStatus::Remove) return;
    if (secondsToCheck > 0) {
        secondsToCheck -= gameTime().delta();
        return;
    }
    secondsToCheck = stopCheckInterval;
    // Only a look: letting go of a spent target here would make the battle depend on the frames.
    if (!isStopPending || (TargetUnitEnemy && TargetUnitEnemy->isTargetable())) return;
    isStopPending = false;
    setPlaying(MuzzleEffect1, false);
    if (sndFire && sndFire->loop) stopFireSound();
}

}  // namespace ember
