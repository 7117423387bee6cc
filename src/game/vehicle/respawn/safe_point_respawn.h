#pragma once

#include "engine/scene/component.h"

class MyCarControl;

/// Puts the player's car back at the last safe point, where it blinks before it may drive on. The safe point starts
/// where the car does. In a level it then trails the car along the road; in a city it is the last safe-point volume
/// that the car drove through.
class Respawner : public Component {
public:
    Pose safePoint;

    void RespawnCar();
    /// For the HUD's button: it also clears the traffic.
    void ForceRespawnCar();
    void CarOriginSpawnPoint(Object& car);
    /// The car has just been moved there through its body, which takes it there at the next step.
    void CarOriginSpawnPointAfterMove(Object& car);
    /// The car drives through a safe-point volume: it comes back at the volume's place on the ground, at the height
    /// at which it passed, facing as the volume does.
    void RecordSafePoint(const Object& volume);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

protected:
    virtual void ReportRespawned() const = 0;

    bool trailsCar = true;

private:
    Routine BlinkMeshes(Ref<MyCarControl> car);
    Routine RecordAfterMove(Ref<Object> car);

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

/// The respawner of the free-drive cities, fed by their safe-point volumes.
class OWSafePointRespawn : public Respawner {
public:
    static inline Ref<OWSafePointRespawn> instance;
    static inline Signal<> CarRespawned;

    OWSafePointRespawn() { trailsCar = false; }
    void OnStart() override {
        if (!instance) instance = this;
    }

private:
    void ReportRespawned() const override { CarRespawned(); }
};
