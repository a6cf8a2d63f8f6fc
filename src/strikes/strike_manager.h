#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class ButtonData;
class ButtonSendMessage;
class StrikeBase;

/// Runs one strike's button for the life of the level: it charges the strikes that are held and, for a kind with a
/// "Reload" time, counts down to a free one while none is. Neither goes on before the first wave or in a pause.
class StrikeManager : public Component {
public:
    static constexpr float notStarted = -1;

    std::string StrikeName;
    /// `Label1` shows the stock, and `Label2` the charge or the countdown.
    Ref<ButtonData> btnData;
    Ref<ButtonSendMessage> buttonMsg;
    /// Seconds until the free strike; 0 while one is held.
    float ReloadTimeLeft = notStarted;
    /// The charging has begun.
    bool isProgress = false;

    /// Enables the button when a strike is held, and otherwise clears and disables it.
    void UpdateButton();
    /// 120% is a fifth of the way through level 1.
    void UpdateBomberLabel(float progressValue, int upgradeLevel);

    void onStart() override { startRoutine(startUp()); }

private:
    std::vector<Ref<StrikeBase>>& StrikeCreatedList() const;
    bool isHeld() const { return !StrikeCreatedList().empty(); }

    Routine startUp();
    Routine untilUnlocked() const;

    Routine RoutineEngineProgress();
    Routine followStock();
    void charge();

    Routine RoutineEngineTimeOut();
    void countDown();
    void showCountdown();

    /// Seconds since the countdown was last written.
    float labelTimer_ = 0;
};

}  // namespace ember
