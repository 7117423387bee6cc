#pragma once

#include "engine/scene/component.h"

class MyCarControl;

/// Puts the player's car back at the last safe point, where it blinks before it may drive on. The safe point starts
/// where the car does, and then trails it along the road.
/// TODO(freedrive): safe-point volumes, and the new start at the beginning of a passenger's ride.
class Respawner : public Component {
public:
    Pose safePoint;

    void RespawnCar();
    /// For the HUD's button: it also clears the traffic.
    void ForceRespawnCar();
    void CarOriginSpawnPoint(Object& car);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

protected:
    virtual void ReportRespawned() const = 0;

private:
    Routine BlinkMeshes(Ref<MyCarControl> car);

    Pose nextSafePoint;  ///< Too close behind the car as yet.
    bool hasSafePoint = false;
    bool isRespawning = false;
};

/// The respawner of levels and challenge events.
class SavePointRespawn : public Respawner {
public:
    static inline Ref<SavePointRespawn> instance;
    static inline Signal<> CarRespawned;

    void OnStart() override {
        if (!instance) instance = this;
    }

private:
    void ReportRespawned() const override { CarRespawned(); }
};

/// The respawner of the free-drive cities.
class OWSafePointRespawn : public Respawner {
public:
    static inline Signal<> CarRespawned;

private:
    void ReportRespawned() const override { CarRespawned(); }
};
