#pragma once

#include "engine/base/clocks.h"
#include "engine/base/date_time.h"
#include "engine/ui/graphics.h"
#include "game/core/lib/answer.h"

/// Counts down on a label to a moment of the rewards' world clock: by the second on the last day, in whole days before.
/// The spin wheel's wait and the special offer's view count down with it.
class Timer : public Component {
public:
    /// The rewards' world clock, which the rewards join; the device's clock until they do.
    static inline const Answer<DateTime> worldNow{clocks::LocalNow};

    Ref<ui::Text> time;
    Signal<> onTimerFiredEvent;  ///< Raised again at every restart once the time is up.
    Signal<> onTimerUpdate;
    double remainingTime = 0;  ///< Seconds to the end, as last worked out.
    bool timerSet = false;     ///< It has an end, and counts down whenever it is running.

    void SetTimer(DateTime end);
    /// The end against the rewards' world clock, into `remainingTime`.
    void CalculateRemainingTime();

    void OnEnable() override { Restart(); }
    void OnDisable() override { StopAllRoutines(); }
    void OnPause(bool paused) override;

private:
    void Restart();
    Routine CountDown();

    DateTime endTime;
};
