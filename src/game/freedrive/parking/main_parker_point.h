#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/vehicle/characters/vehicle_side.h"

class Body;
class MyCarControl;
class ParkerPoint;

/// What a marker does when the car has parked in it: start a ride, load an event, open a screen.
class ICarParked {
public:
    virtual ~ICarParked() = default;
    virtual void CarParked() = 0;
};

enum class ParkedDirection { Stright, Opposite };

/// How the car stands at a spot: the spot's passenger side, and whether the car points along it or against it.
struct ParkedBehaviour {
    VehicleSide CharcterSide = VehicleSide::LEFT;
    ::ParkedDirection ParkedDirection = ::ParkedDirection::Stright;
};

/// Decides when the player's car has parked in a marker that it drives into: every trigger point holds the nearly
/// stopped car and the car's middle is near the marker's. A car that rolls in slowly, or any car during a ride, is
/// taken over and glided along its own heading into the marker's plane.
class MainParkerPoint : public Component {
public:
    static constexpr float kAutoParkingSpeed = 10;  ///< Metres a second.

    Ref<Object> spawnPint;  ///< Where a car moved to this marker is put, facing the marker.
    bool AutoParking = true;
    float AutoParkingSpeed = kAutoParkingSpeed;
    float AutoParkingDamping = 0.5f;  ///< Per second: the fraction of the remaining way that the glide covers.
    std::vector<Ref<ParkerPoint>> ParkerPoints;
    float ParkingDistanceThreshold = 2;  ///< Metres.
    std::function<void()> OnParkerPointTriggerEnter;
    std::function<void()> OnParkerPointTriggerExit;

    bool IsParked() const { return isParked; }
    bool IsAutoParkTrigger() const { return isAutoParkTrigger; }
    void SetAutoParkTrigger(bool value);

    void OnStart() override;
    void PhysicsUpdate() override;
    void ReSet();

    float distanceFromParkingSpot() const;
    Vec3 parkingPlaneNormal() const;
    Vec3 TargetparkingPos() const;

    void OnParkerPointEnter();
    void OnParkerPointExit();
    void OnAutoParkTrigger();
    void CheckForParkingDistanceAndReset();

    static bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                      Vec3 planePoint);
    /// The vector's direction at that length.
    static Vec3 SetVectorLength(Vec3 vector, float length);

private:
    Routine StartVehicleLater();
    /// A glide that settled or lost the car without a park gives the car and its controls back.
    void GiveUpGlide();

    bool isParked = false;
    bool isAutoParkTrigger = false;
    bool isAutoParkingStarted = false;
    float glideTime = 0;  ///< Seconds since the glide began.
};

/// One trigger volume of a marker: it holds the car while the car is inside and nearly stopped.
class ParkerPoint : public Component {
public:
    static constexpr float ThresholdSpeed = 0.5f;  ///< Metres a second.

    bool IsTrigger = false;
    std::function<void()> TriggerEnter, TriggerExit, TriggerAutoPark;
    Ref<Body> ColliderBody;
    float AutoParkingSpeed = MainParkerPoint::kAutoParkingSpeed;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ExitTrigger();
    void ResetTrigger() { IsTrigger = false; }

private:
    Routine CheckVelocity(float time);
    float Speed() const;
};
