#include "strikes/strike_manager.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/running_waits.h"
#include "core/widgets/button_data.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "level/engine_level.h"
#include "strikes/button_send_message.h"
#include "strikes/engine_strike.h"
#include "strikes/label_text.h"
#include "strikes/strike_base.h"

namespace ember {
namespace {

bool isFirstWaveCalled() {
    return !Managers::engineLevel->isFirstWave;
}

}  // namespace

std::vector<Ref<StrikeBase>>& StrikeManager::StrikeCreatedList() const {
    return lookUp(Managers::engineStrike->Dictionary_StrikeCreatedList, StrikeName);
}

Routine StrikeManager::startUp() {
    co_await until([] { return hasStarted(Managers::dataManager) && hasStarted(Managers::engineStrike); });
    if (!Managers::engineStrike->Dictionary_StrikeCreatedList.contains(StrikeName)) {
        logError("{}not found", StrikeName);
        co_return;
    }
    co_await until([] { return hasStarted(Managers::engineLevel); });
    startRoutine(RoutineEngineProgress());
    startRoutine(RoutineEngineTimeOut());
}

Routine StrikeManager::untilUnlocked() const {
    while (!btnData || btnData->isLock) co_await nextFixedStep();
}

void StrikeManager::UpdateButton() {
    btnData->setButtonEnabled(isHeld());
    if (isHeld()) return;
    setText(btnData->Label1, "");
    setText(btnData->Label2, "");
    buttonMsg->Target = nullptr;
}

void StrikeManager::UpdateBomberLabel(float progressValue, int upgradeLevel) {
    setText(btnData->Label2, fmt::format("{}%", truncateToInt(progressValue * 100) + std::int64_t{upgradeLevel} * 100));
}

Routine StrikeManager::RoutineEngineProgress() {
    co_await untilUnlocked();
    // By fixed steps, as the charge loop waits once it runs: the first strike of a kind then starts charging at the
    // step that a later one would, and a saved wave, which cannot tell whether the kind was held before, goes on alike.
    co_await runningUntil([this] { return isHeld() && std::ranges::all_of(StrikeCreatedList(), &StrikeBase::isInit); });
    if (!StrikeCreatedList().front()->Dictionary_CurrentValue.contains(key::FireReload)) co_await followStock();

    btnData->DisableButton();
    isProgress = true;
    co_await runningUntil(isFirstWaveCalled);
    UpdateButton();
    for (;;) {
        if (!isHeld()) {
            UpdateButton();
            co_await runningUntil([this] { return isHeld(); });
            UpdateButton();
        }
        co_await Managers::engineStrike->withStock([this] { charge(); });
        co_await nextRunningStep();
    }
}

/// All that is left to do, for good, for a kind that does not charge.
Routine StrikeManager::followStock() {
    for (;;) {
        btnData->setButtonEnabled(isHeld());
        co_await nextRunningStep();
    }
}

void StrikeManager::charge() {
    const StrikeBase& first = *StrikeCreatedList().at(0);
    // A strike that was made in this very step has no timers yet.
    UpdateBomberLabel(first.isInit ? 1 - first.FireReloadTimeLeft / first.FireReloadTimeTotal : 0, first.UpgradeLevel);
    if (!Managers::isGameWork_cached) return;

    for (const Ref<StrikeBase>& strike : StrikeCreatedList()) {
        if (!strike->isInit) continue;
        strike->FireReloadTimeLeft -= GameTime::fixedStep;
        if (strike->FireReloadTimeLeft <= 0) strike->NextUpgradeLevel();
    }
}

Routine StrikeManager::RoutineEngineTimeOut() {
    co_await untilUnlocked();
    const StrikeData* record = findIn(Managers::engineStrike->Dictionary_StrikeData, StrikeName);
    const float* reload = record ? findIn(record->Dictionary_Data, "Reload") : nullptr;
    if (!reload) co_return;

    if (ReloadTimeLeft == notStarted) ReloadTimeLeft = *reload;
    if (!isHeld()) showCountdown();
    co_await runningUntil([] { return Managers::isGameWork_cached && isFirstWaveCalled(); });
    // A restock that stands at 0 between two steps has made its strike already, or tried to: it waits for the stock
    // to empty, as it did in the game that a level was saved from.
    for (bool isMade = ReloadTimeLeft == 0;;) {
        if (!std::exchange(isMade, false)) {
            countDown();
            if (ReloadTimeLeft > 0) {
                co_await nextRunningStep();
                continue;
            }
            if (!isHeld()) {
                Managers::engineStrike->CreateStrike(StrikeName);
                Managers::engineStrike->UpdateUI(StrikeName);
            }
            // Also when the strike could not be made, so that no step tries twice.
            co_await nextRunningStep();
        }
        co_await runningUntil([this] { return !isHeld(); });
        ReloadTimeLeft = *reload;
    }
}

void StrikeManager::countDown() {
    ReloadTimeLeft -= GameTime::fixedStep;
    if (ReloadTimeLeft < 1 || isHeld()) ReloadTimeLeft = 0;
    if (isHeld()) return;

    labelTimer_ += GameTime::fixedStep;
    if (labelTimer_ <= 1) return;
    labelTimer_ = 0;
    showCountdown();
}

void StrikeManager::showCountdown() {
    const int seconds = truncateToInt(ReloadTimeLeft);
    setText(btnData->Label2, fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace ember
