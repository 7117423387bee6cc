#pragma once

#include "engine/scene/component.h"

class RoadNetwork;

/// A safe-point volume of a city: the player's car that drives through it will come back here, facing the way the
/// volume faces, when it turns over or is respawned. Its parent is unrotated, so that its own angles are the world's.
class OWSafePoint : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Passenger driving from the event list puts the car before a spot: the city's respawner brings it back there until
/// it drives through a safe point.
class PassengerDriveOrigin : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Record(Object& car);
};

/// Lines every lane of the city with safe points, across the lane and facing along it, the way its traffic drives.
void BuildSafePoints(Object& root, const RoadNetwork& roads);
