#pragma once

#include <string>

#include "game/traffic/zones/car_zone.h"
#include "game/traffic/zones/headlight_texts.h"

// Limits are rule speeds (see `RuleSpeed`) unless they say otherwise, and reaching one does not break it.

/// A zone that handles a car at the wrong speed once per pass.
class LatchedSpeedZone : public CarZone, public LifeLossTexts {
public:
    bool damageReceived = false;
    Ref<VehicleControl> car;  ///< The level's car, taken when the zone starts.

    void OnStart() override;

protected:
    virtual bool IsBrokenAt(float mph) const = 0;
    virtual void Penalise() = 0;

    void OnCarStay() override;
    void OnCarExit() override { damageReceived = false; }
};

/// A maximum speed. It follows the free-drive gating.
class SpeedLimits : public LatchedSpeedZone {
public:
    int speedLimit = 50;
    std::string reason = "SpeedLimitExceed.Text";
    bool isSchoolSpeedLimit = false;
    std::string schoolLimitText = "Notification.SpeedLimitNotFollowed.Text";

protected:
    bool IsBrokenAt(float mph) const override;
    void Penalise() override;
};

/// A minimum speed.
class MinSpeedLimit : public LatchedSpeedZone, public HeadlightTexts {
public:
    int speedLimit = 50;
    bool isDontBlockRoad = false;
    bool slowTraffic = false;
    std::string reason = "MinimumSpeedLimit.Text";

protected:
    bool IsBrokenAt(float mph) const override;
    void Penalise() override;
};

/// A window of speeds; its limits are twice the read-out.
class MinMaxSpeedLimit : public LatchedSpeedZone, public HeadlightTexts {
public:
    int minSpeedLimit = 30;
    int maxSpeedLimit = 80;
    bool isDontBlockRoad = false;
    std::string reason = "Notification.DontBreakSpeedLimit.Text";

protected:
    bool IsBrokenAt(float mph) const override;
    void Penalise() override;
};

/// A maximum that is lower in the night chapter. It fines on every physics step, so keep it short.
class MultipleSpeedLimit : public CarZone, public HeadlightTexts {
public:
    int daySpeedLimit = 50;
    int nightSpeedLimit = 30;
    int speedLimit = 50;  ///< The one in force, chosen when the zone starts.
    Ref<VehicleControl> car;
    std::string dayReason = "Notification.MinimumDaySpeed.Text";
    std::string nightReason = "Notification.MinimumNightSpeed.Text";
    std::string reason;  ///< The one in force.

    void OnStart() override;

protected:
    void OnCarStay() override;
};

/// A bridge's maximum. It fines on every physics step, so keep it short.
class BridgeSpeedLimit : public CarZone, public HeadlightTexts {
public:
    int speedLimit = 50;
    Ref<VehicleControl> car;
    std::string reason = "Notification.MinimumBridgeSpeed.Text";

    void OnStart() override;

protected:
    void OnCarStay() override;
};

/// A speed camera: it fines every entry that is too fast.
class PhotoEnforced_Trigger : public CarZone {
public:
    Ref<VehicleControl> vCar;
    int allowedSpeedLimit = 0;
    std::string reason = "Notification.SpeedLimit.Text";
    Signal<> ScreenshotEffect;  ///< Raised when it takes a photo, for the level to bind.

    void OnStart() override;

protected:
    void OnCarEnter() override;
};

/// A bend that ends the level four seconds after it was taken too fast.
class TruckRollOver_Trigger : public CarZone {
public:
    Ref<VehicleControl> vCar;
    int allowedSpeedLimit = 0;

    void OnStart() override;

protected:
    void OnCarStay() override;

private:
    Routine RollOver();

    RoutineHandle rollingOver;
};

/// A stretch on which the tyres lose their grip from a speed on.
class SkidSign : public CarZone {
public:
    int skidSpeedLimit = 20;  ///< The read-out.

protected:
    void OnCarStay() override;
    void OnCarExit() override;
};

/// Takes a group of speed zones out of challenge levels.
class SpeedCollider : public Component {
public:
    Ref<Object> SpeedColliders;

    void OnStart() override;
};
