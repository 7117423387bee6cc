#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

/// Drops collectable stars near the player's car in free drive. It stands on a child of a rig that follows the car;
/// its trigger volume gathers the anchors of the city (objects tagged "Star") that are near, and every few seconds a
/// star falls at one of them. At most three live at a time.
class StarSpawner : public Component {
public:
    static constexpr int kSlots = 3;

    Ref<Object> target;              ///< The car; found when it appears.
    std::vector<Ref<Object>> stars;  ///< Anchors in the volume, in order of entry.
    Builder starToSpawn;             ///< The star.
    float range = 0.3f;              ///< Metres of scatter about an anchor, across the ground.
    std::array<Ref<Object>, kSlots> spawnedStars;
    Ref<Object> lastStarSpawner;  ///< The anchor of the last star.

    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SpawnRandomStar();

private:
    Object& Rig() const;
};

/// The root of a star: it falls, unseen, until it hovers over the ground, and then shows.
class StarObj : public Component {
public:
    float starSpawnHeightFromGround = 1;  ///< Metres above the ground at which it stops.
    int moveSpeed = 1;                    ///< Metres a second of fall.
    Ref<Object> myStar;                   ///< What is seen.

    void OnCreate() override;
    void PhysicsUpdate() override;
    void DestroyThisStar();
};

/// The trigger of a star that the car drives through: it counts the star and pays coins for it.
class StarPickup : public Component {
public:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool taken = false;  ///< A second collider of the car in the same step pays nothing.
};
