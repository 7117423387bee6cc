#pragma once

#include "engine/scene/component.h"

class MainParker;
class MyCarControl;

/// Finishes the manoeuvre for the player: a car that enters the target facing its +X is taken over and glides along
/// its own heading to the middle. It sits beside the target's `MainParker` and obeys the setting "AutoParkingOn".
class AutoParking : public Component {
public:
    float distanceFromParkingSpot = 0.5f;  ///< Metres from the middle at which the glide stops.
    float VehicleMovinDamping = 0.5f;      ///< The share of the remaining way covered in a second.
    bool isStopHere = false;               ///< Hands the car back a second after it has arrived.

    bool IsEngaged() const { return isAllChecked; }
    /// Engaged and not handed back yet: the car stands still because of this target.
    bool IsHolding() const { return isAllChecked && !carAlreadyStarted; }

    /// The vector's direction at that length; a negative length points backwards.
    static Vec3 SetVectorLength(Vec3 vector, float size) { return Normalized(vector) * size; }
    /// Where the line through `linePoint` along `lineDirection` meets the plane; false, and the origin, when they
    /// are parallel.
    static bool LinePlaneIntersection(Vec3& point, Vec3 linePoint, Vec3 lineDirection, Vec3 planeNormal,
                                      Vec3 planePoint);
    /// The target's +X, or its +Z while the car points more across the target than along it.
    Vec3 parkingPlaneNormal() const;

    void OnEnable() override;
    void PhysicsUpdate() override;
    void OnDisable() override;

private:
    Vec3 TargetparkingPos(const Object& car) const;
    void Glide(MyCarControl& car, Vec3 target);
    void StartTheCarAgain();
    void Disengage(MyCarControl& car);

    Ref<MainParker> mp;
    bool isAllChecked = false;
    bool carAlreadyStarted = false;
};
