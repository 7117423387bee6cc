#pragma once

#include <string>

#include "engine/scene/component.h"

class WaypointCar;

/// A trigger on a child of a scripted car: either the volume that wakes it or the one that stops it for what is ahead.
class AIBehaviour : public Component {
public:
    bool isFrontDetector = false;
    bool isEmergencyVehicle = false;  ///< Its front detector fines a player who is in the way.
    std::string reason = "Notification.EmergencySignal.Text";

    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<WaypointCar> myCar;
};

/// Stops a car of the town's traffic for good.
class AICarFollowSigns : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// A stop sign for scripted cars that come along its forward axis.
class RuleAbidingAICar : public Component {
public:
    bool isStopSign = false;
    float stopTime = 3;  ///< Seconds.

    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { StartAICar(); }

    void StopAICar();
    void StartAICar();

private:
    Ref<WaypointCar> myTriggerCar;
};

/// Marks a forklift.
class ForkliftBehaviour : public Component {};
