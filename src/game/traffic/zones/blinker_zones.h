#pragma once

#include <string>

#include "game/traffic/zones/car_zone.h"

/// The inside of a junction. Its `TurnSubColliders` children praise a signalled turn.
class BlinkerReward : public CarZone {
public:
    Ref<VehicleControl> myCar;  ///< While the car is inside.
    bool rightBlinkerStarted = false, leftBlinkerStarted = false;
    bool isActive = false;

protected:
    void OnCarEnter() override;
    void OnCarStay() override;
    void OnCarExit() override;
};

/// A gate across one arm of a junction. It must reach outside the junction's area, so that an arriving car meets
/// it first.
class TurnSubColliders : public CarZone {
public:
    Ref<TurnSubColliders> leftSide;   ///< A car from there turns right into this arm.
    Ref<TurnSubColliders> rightSide;  ///< A car from there turns left into this arm.
    Ref<TurnSubColliders> straightSide;
    bool enterFromThisSide = false;                    ///< The car arrived through here, at some time in the level.
    std::string reason = "Blinkers.NotFollowed.Text";  ///< Not read: a turn without a blinker goes unremarked.
    std::string reason2 = "Blinkers.Followed.Text";

    void OnStart() override;

protected:
    void OnCarEnter() override;

private:
    void Praise(std::string_view logLine) const;

    Ref<BlinkerReward> rewardCol;
};
