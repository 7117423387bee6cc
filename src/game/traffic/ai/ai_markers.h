#pragma once

#include <string>

#include "engine/scene/component.h"

class Body;
class TrafficCar;
class WaypointCar;

/// A trigger on a child of a scripted car: either the volume that wakes it or the one that stops it for what is ahead.
class AIBehaviour : public Component {
public:
    bool isFrontDetector = false;
    bool isEmergencyVehicle = false;  ///< Its front detector fines a player who is in the way.
    std::string reason = "Notification.EmergencySignal.Text";
    Ref<WaypointCar> myCar;  ///< On the parent object.
    Ref<Body> rigid;         ///< The parent's.

    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Stops a car of the town's traffic for good.
class AICarFollowSigns : public Component {
public:
    Ref<Body> body;            ///< Three levels above the marker that came in.
    Ref<TrafficCar> myCar;     ///< The last car that came in.
    Ref<Object> myTriggerCar;  ///< Not read.
    bool StopCar = false;

    void OnTriggerEnter(Collider& other) override;
};

/// A stop sign for scripted cars that come along its forward axis.
class RuleAbidingAICar : public Component {
public:
    Ref<Body> body;  ///< Not read.
    bool isStopSign = false;
    float stopTime = 3;  ///< Seconds.

    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { StartAICar(); }

    void StopAICar();
    void StartAICar();

    Ref<WaypointCar> myTriggerCar;
};

/// Marks a forklift.
class ForkliftBehaviour : public Component {};
