#pragma once

#include "game/traffic/lanes/lane_driver.h"
#include "world/cars/car_model.h"
#include "world/roads/road_network.h"

class TrafficSpawner;

/// A car or a pedestrian of a spawner's pool. It is out while its object is active.
class TrafficAgent : public Component {
public:
    /// Picks a place near the spawner and moves there; false when the place will not do.
    virtual bool TryPlace(TrafficSpawner& spawner) = 0;
    /// Metres from the spawner within which it stays out.
    virtual float Range() const = 0;
};

/// Shows a driver of the lane traffic.
class TrafficCar : public TrafficAgent {
public:
    LaneDriver driver;
    FarCarModel model;
    Ref<Object> solid;  ///< Its colliders, which are off while the player is far away.

    bool TryPlace(TrafficSpawner& spawner) override;
    float Range() const override { return 210; }
    void Update() override;
    void OnDisable() override;

private:
    void ShowPose();

    Ref<TrafficSpawner> owner;
};

/// Walks along a footway, and turns back rather than walk into the player's car.
class TrafficPedestrian : public TrafficAgent {
public:
    static constexpr float kPace = 1.3f;  ///< Metres a second.

    Ref<Object> figure;  ///< A car that hits it switches it off.
    Ref<Object> solid;   ///< Its collider, which is off while the player is far away.

    bool TryPlace(TrafficSpawner& spawner) override;
    float Range() const override { return 110; }
    void Update() override;

private:
    PathPose PoseAt(float along) const;

    Ref<TrafficSpawner> owner;
    const Footway* footway = nullptr;
    float distance = 0;   ///< Metres along the footway.
    float direction = 1;  ///< Or -1.
};
