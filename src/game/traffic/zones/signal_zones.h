#pragma once

#include <string>

#include "game/traffic/zones/car_zone.h"
#include "game/traffic/zones/headlight_texts.h"

/// Fines every entry while its light is red.
class TrafficDetector : public CarZone {
public:
    std::string InstructorMsg;         ///< Not read.
    bool causedDamage = false;         ///< Not read.
    bool right = false, left = false;  ///< Not read.
    std::string msg;                   ///< Not read.
    bool isRed = false;
    bool detect = false;             ///< Instead of fining, it turns the zone at or above `detector` red.
    bool showPhotoEnforced = false;  ///< Not read.
    std::string reason = "TrafficSignal.Text";
    Ref<Object> detector;

    void OnEnable() override { isRed = false; }
    void OnStart() override { causedDamage = false; }

protected:
    void OnCarEnter() override;
};

/// The approach to a stop or yield sign. It praises a stop once and then switches its parent off, and with it the
/// zone beyond the line that would fine a missed stop.
class StopSign : public CarZone, public LifeLossTexts {
public:
    bool carStopped = false;
    Ref<VehicleControl> playerCar;  ///< While the car is inside.
    bool isStopper = false;         ///< This is the stop line of another sign and ignores the car.
    bool disableAfterStop = false;  ///< Not read.
    bool instantGameOver = false;   ///< Not read.
    bool isYieldStopSign = false;
    Ref<Object> myChild;                 ///< The stop line.
    bool collidedWithWrongSide = false;  ///< No reward on this pass.
    bool rewarded = false;

    void OnEnable() override { Reset(); }
    void OnStart() override;
    void Reset();

protected:
    void OnCarEnter() override;
    void OnCarStay() override;
    void OnCarExit() override;

private:
    void Praise();
};

/// Blocks a stop sign's reward for a car that comes from the wrong side.
class CorrectEntryForStop : public CarZone {
public:
    Ref<StopSign> myStop;

protected:
    void OnCarEnter() override;
};

/// A stop or yield zone without coins: stopping removes its stop line, its first child, and crossing that may end
/// the level.
class StopSign1 : public CarZone, public LifeLossTexts {
public:
    bool carStopped = false;
    Ref<VehicleControl> playerCar;  ///< While the car is inside.
    bool isStopper = false;         ///< This is the stop line.
    bool disableAfterStop = false;
    bool instantGameOver = false;
    bool isYieldStopSign = false;
    Ref<Object> myChild;

    void OnStart() override;

protected:
    void OnCarEnter() override;
    void OnCarStay() override;
    void OnCarExit() override;
};

/// Keeps the time at which a signal's prompt was last dealt with. Entering it does nothing.
class TrafficSignalTrigger : public Component {
public:
    std::string SignalMessage;  ///< A text key.
    std::string _signalMessage;
    int _signalType = 0;  ///< Not read.
    Signal<> SignalDone;
    double TriggerStartTime = 0;  ///< Seconds of game time.

    void OnCreate() override;
    void SetSignalDoneTime();
    float ActivateAfterInterval() const;
    bool isCarEnteringFromRightSide() const;
};

/// Marks a traffic light's object.
class TrafficContrll : public Component {};
