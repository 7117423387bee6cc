#pragma once

#include "game/openworld/base_event.h"

/// How a speed-control event plays: the player's own car, full health, the run's scene with its speed check.
class SpeedControlSteps final : public EventSteps<SpeedControlEvent> {
public:
    void Aborted(SpeedControlEvent& event) override;
    void Accepted(SpeedControlEvent& event) override;
    void Completed(SpeedControlEvent& event) override;
    void Failed(SpeedControlEvent& event) override;
    void Init(SpeedControlEvent& event) override;
    void Rejected(SpeedControlEvent& event) override;
    void Retry(SpeedControlEvent& event) override;
};
