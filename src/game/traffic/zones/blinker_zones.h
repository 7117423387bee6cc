#pragma once

#include <string>

#include "game/traffic/zones/car_zone.h"

/// The inside of a junction. Its `TurnSubColliders` children praise a signalled turn.
class BlinkerReward : public CarZone {
public:
    bool isActive = false;

protected:
    void OnCarEnter() override;
    void OnCarExit() override { isActive = false; }
};

/// A gate across one arm of a junction. It must reach outside the junction's area, so that an arriving car meets
/// it first.
class TurnSubColliders : public CarZone {
public:
    Ref<TurnSubColliders> leftSide;   ///< A car from there turns right into this arm.
    Ref<TurnSubColliders> rightSide;  ///< A car from there turns left into this arm.
    bool enterFromThisSide = false;
    std::string reason2 = "Blinkers.Followed.Text";

    void OnStart() override;

protected:
    void OnCarEnter() override;

private:
    void Praise(std::string_view logLine) const;

    Ref<BlinkerReward> rewardCol;
};
