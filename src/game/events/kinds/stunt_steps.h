#pragma once

#include "game/openworld/base_event.h"

/// How a stunt event plays: the player's own car with its full health as lives, each hit costing stars and coins.
class StuntSteps final : public EventSteps<StuntEvent> {
public:
    void Aborted(StuntEvent& event) override;
    void Accepted(StuntEvent& event) override;
    void Completed(StuntEvent& event) override;
    void Failed(StuntEvent& event) override;
    void Init(StuntEvent& event) override;
    void Rejected(StuntEvent& event) override;
    void Retry(StuntEvent& event) override;
};
