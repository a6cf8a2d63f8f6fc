/*
 * Drives the level from its first wave to the exit after a win. StartEngine repeats one round for
 * each wave: wait for a clear field or a call, make NextWave the current wave, count down, and
 * send it. When the waves run out it waits for the last enemies, ends the level and plays the
 * fanfare. The button and the routine meet in isStartNextWave, which the button raises and
 * sendWave lowers.
 */
#include <algorithm>
#include <utility>

#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/game_event_define.h"
#include "core/managers.h"
#include "core/running_waits.h"
#include "engine/audio/audio_source.h"
#include "engine/device/system_info.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "level/waves/wave_generator.h"
#include "services/analytics.h"

namespace ember {
namespace {

/// By how far ahead the raid is: the next wave first.
constexpr std::array airRaidWarnings{"AIR_RAID_IN_NEXT_WAVE", "AIR_RAID_IN_1_WAVE", "AIR_RAID_IN_2_WAVE",
                                     "AIR_RAID_IN_3_WAVE", "AIR_RAID_IN_4_WAVE"};
constexpr float airRaidWarningSeconds = 10;
constexpr float shortestCelebrationSeconds = 7;

}  // namespace

void EngineLevel::ButtonClick_WAVE() {
    if (!buttonWave->isInteractable()) return;
    if (CurrentWave != 1) Managers::engineAudio->playVoice(Managers::engineAudio->VOICE_NEXT_WAVE);
    if (isStarted()) ToGameLog("wave", "");

    isButtonWaveFlicker = save_isButtonWaveFlicker = false;
    SetButtonWave(false);
    // The flag stays up until sendWave, so a call made while enemies are still alive ends the wait
    // for a clear field and skips the countdown as well.
    isStartNextWave = true;
    // Saved as it stands at the call, before the first tick counts: the level loaded from it opens the same tick.
    if (std::exchange(isFirstWave, false)) AutoSave(true);
}

bool EngineLevel::waveUses(int wave, PATH_TYPE pathType) const {
    return std::ranges::any_of(_DictionaryWaveGeneratorList,
                               [&](const auto& entry) { return entry.second->CheckExistWave(wave, pathType); });
}

Routine EngineLevel::StartEngine() {
    SetLabelInfo_Air("", 0);
    // The wave that play begins with is either the first, which is saved when it is called, or has just been loaded.
    for (bool AutoGameSave = false; NextWave <= AllWaves; AutoGameSave = true) {
        co_await runningUntil([this] { return LifeUnitEnemyCount == 0 || isStartNextWave; });
        CurrentWave = NextWave;
        // After an early call enemies may still be alive, and then this round is not saved.
        if (LifeUnitEnemyCount == 0) AutoSave(AutoGameSave);
        UpdateUI_Wave();
        pointAtEntrances();

        if (CurrentWave == 1)
            co_await waitForFirstCall();
        else
            co_await countDownToWave();
        co_await sendWave();
        // The button comes back only while there is another wave to call.
        if (NextWave <= AllWaves) SetButtonWave(true);
    }

    // The loop ends once the last wave has been sent, so its enemies still have to be waited for.
    co_await runningUntil([this] { return LifeUnitEnemyCount == 0; });
    // One past the last wave: with 20 waves both numbers are now 21.
    CurrentWave = NextWave;
    isLevelEnd = true;
    LevelEnd();
    co_await celebrateAndLeave();
}

void EngineLevel::pointAtEntrances() {
    for (const auto& [road, spawner] : _DictionaryWaveGeneratorList)
        if (spawner->CheckExistWave(CurrentWave)) DrawCursor(spawner->PathLevelCurrent.get());
}

Routine EngineLevel::waitForFirstCall() {
    SetLabelInfo_Wave(text("PRESS_BUTTON_NEXT_WAVE"));
    co_await runningUntil([this] { return isStartNextWave; });
}

Routine EngineLevel::countDownToWave() {
    // The call is looked at once a second, so it can take up to a second to end the countdown.
    while (secondsRemainingToStartWave > 0 && !isStartNextWave) {
        // A longer remainder, which a loaded save may bring, counts down without a label until it
        // reaches the default.
        if (secondsRemainingToStartWave <= SecondsRemainingToStartWaveDefault)
            SetLabelInfo_Wave(text(fmt::format("NEXT_WAVE_IN_{}_SECOND", secondsRemainingToStartWave)));
        co_await runningSeconds(1);
        --secondsRemainingToStartWave;
    }
    // Made ready for the next wave, whether this countdown ran out or was cut short.
    secondsRemainingToStartWave = SecondsRemainingToStartWaveDefault;
}

Routine EngineLevel::sendWave() {
    // Also a call that came too late to shorten the countdown was for this wave, not for the next.
    isStartNextWave = false;
    // Taken before the broadcast, so that enemies which a listener creates at once are counted
    // too.
    const int createdBefore = CreatedUnitEnemyCount;
    if (messenger().hasListener(GameEventDefine::LEVEL_START_WAVE))
        messenger().broadcast(GameEventDefine::LEVEL_START_WAVE, CurrentWave);
    announceWave();
    warnOfAirRaid();
    // While wave 5 is under way CurrentWave is 5 and NextWave is 6.
    ++NextWave;

    // This waits for the running waves, not for the enemies to die; StartEngine does that.
    co_await runningUntil([this] { return countOfRunningWaves == 0; });
    if (CreatedUnitEnemyCount == createdBefore)
        logError("Wave {} of {} brings no enemy", CurrentWave, CurrentLevelName);
}

void EngineLevel::announceWave() {
    SetLabelInfo_Wave("");
    for (Object* arrow : world().findAllByTag("CursorPath")) arrow->destroy();
    SetButtonWave(false);
    if (CurrentWave > 1) Managers::engineAudio->playVoice(Managers::engineAudio->VOICE_NEXT_WAVE);

    analytics().customEvent(CurrentLevelName + " Waves", {{"Wave", CurrentWave},
                                                          {"Continue", isLoadingGame},
                                                          {"Health", Health},
                                                          {"Money", Money},
                                                          {"Coins", Managers::dataManager->GetCoins()},
                                                          {"Version", systemInfo().version}});
}

// Looks up to five waves ahead and stops at the nearest raid. In wave 5 the first warning stands
// for wave 6 and the last for wave 10; with no raid among them the label is left alone.
void EngineLevel::warnOfAirRaid() {
    int wave = CurrentWave;
    for (const char* warning : airRaidWarnings)
        if (waveUses(++wave, PATH_TYPE::AIR)) return SetLabelInfo_Air(text(warning), airRaidWarningSeconds);
}

Routine EngineLevel::celebrateAndLeave() {
    EngineAudio& audio = *Managers::engineAudio;
    const AudioClip fanfare = Health == DataLevel::HealthFull() ? audio.MUSIC_WIN_20 : audio.MUSIC_WIN;
    audio.MusicFx->loop = false;
    audio.MusicFx->play(fanfare);

    // A fanfare of 12 seconds holds the screen for 12, but with the music turned down to zero only
    // for the shortest time, 7.
    float LifeTime = std::max(shortestCelebrationSeconds, userData().MusicVolume > 0 ? fanfare.length() : 0);
    while (LifeTime > 0) {
        co_await nextFrame();
        // Real time is used, and it is counted only while the game is working, so a pause there
        // does not eat up the celebration.
        if (Managers::isGameWork_cached) LifeTime -= gameTime().realDelta();
    }
    ButtonClick_ExitGame();
}

}  // namespace ember
