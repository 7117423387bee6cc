#pragma once

#include <string>

#include "engine/scene/component.h"

/// What the two speed checks of a speed-control run share: their start, the target and the countdown.
class SpeedCheck : public Component {
public:
    /// Starts or stops the check; the course binds it to a checkpoint.
    void StartSprint(bool flag);
    /// Starts the check after 6 s.
    Routine StartSprint();

    float CurrentTimer() const { return currentTimer; }

protected:
    float TargetSpeedLimit = 0;  ///< Miles an hour.
    float TargetTimer = 0;       ///< Seconds.
    float currentTimer = 0;      ///< Seconds.
    const std::string DebugTag = "SPRINT DRIVE - ";
};

/// The speed check of a speed-control run: while it runs, staying below the target speed for the allowed time fails
/// the event. Once the countdown is down to its last second, reaching the target no longer refills it: the car must
/// then stay at or above the target.
class SpeedLimitDetector : public SpeedCheck {
public:
    void OnStart() override;
    void Update() override;
};

/// The other speed check: every moment at or above the target refills the countdown.
class SpeedLimitDownDetector : public SpeedCheck {
public:
    void OnStart() override;
    void Update() override;
};

namespace speed_check {
/// Fails the running speed-control event for a run that was too slow, then stops the check. An event already won,
/// aborted, failed or gone is left alone: the check only stops.
void FailRun(const std::string& tag);
}  // namespace speed_check
