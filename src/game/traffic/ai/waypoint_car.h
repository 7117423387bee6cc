#pragma once

#include "engine/scene/component.h"

class WaypointsContainer;

/// A scripted car: it steers its kinematic body from waypoint to waypoint and slows down for the last one.
/// Disabling it stops it on the spot.
class WaypointCar : public Component {
public:
    Ref<WaypointsContainer> waypointsContainer;
    int waypointsPassed = 0;
    Vec3 size{1};              ///< Metres.
    float topSpeed = 8;        ///< Metres a second.
    float speed = 0;           ///< Metres a second.
    bool isActivated = false;  ///< It has been woken.
    bool followSignals = true;

    bool HasArrived() const;
    /// Lets it drive, or holds it where it is.
    void SetDriving(bool driving);

    void PhysicsUpdate() override;
};
