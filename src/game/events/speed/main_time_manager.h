#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/openworld/base_event.h"

/// The tuning of a speed-control course's countdown to its destination.
struct SprintDriveConfig {
    std::vector<SpeedControlEventData> levelsData;
    float TargetSpeedLimit = 0;         ///< Miles an hour.
    float TargetTimer_SpeedLimit = 0;   ///< Seconds.
    float TargetTimer_Reachtarget = 0;  ///< Seconds to the destination; the only value the countdown reads.
};

class GameManager;

/// A countdown to a speed-control course's destination, for the courses that carry one. It shows success or
/// failure on the notices; it neither wins nor loses the event, and its end stops the speed check.
class MainTimeManager : public Component {
public:
    Ref<GameManager> gameManager;  ///< The level controller whose car is timed; the current one when none is set.
    SprintDriveConfig config;
    Ref<Object> target;  ///< The destination.

    void OnStart() override;
    void Update() override;

    float CurrentTimer() const { return currentTimer; }

private:
    static constexpr float kReachedDistance = 5;  ///< Metres.

    void EndCountdown();

    float TargetTimer = 0;
    float currentTimer = 0;
};
