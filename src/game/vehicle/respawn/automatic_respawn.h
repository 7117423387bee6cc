#pragma once

#include "engine/scene/component.h"

class MyCarControl;

/// Something that notices that the player's car cannot drive on. It takes a life and has the car put back.
class RespawnDetector : public Component {
public:
    bool isRespawned = false;  ///< A respawn is pending.

    void CarIsRespawned() { isRespawned = false; }
    /// A running event fails with the level.
    static void CheckForGameLose();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void Respawn();
    /// Between the life taken and the health bar's update.
    virtual void LifeTaken() {}

private:
    /// The car that this detector stopped with its last life. A revive brings the level back into play with the car
    /// still lying where it was caught, so it is put back on the road then, at no further cost.
    Ref<MyCarControl> strandedCar;
};

/// Watches for the player's car lying on its roof.
class AutoRespawnHandler : public RespawnDetector {
public:
    void Update() override;
};

/// A trigger that catches the player's car: water, a drop, the void below the world.
class AutomaticRespawn : public RespawnDetector {
public:
    /// Always a live volume while there is one.
    static inline Ref<AutomaticRespawn> instance;
    static inline int totalSpawns = 0;
    /// The car is to be put back on the road now.
    static inline Signal<> CarIsNotStable;

    bool isAutomaticRespawn = false;
    bool isAutomaticRespawnForFirebaseTypeRespawnBool = false;

    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void LifeTaken() override;
};
