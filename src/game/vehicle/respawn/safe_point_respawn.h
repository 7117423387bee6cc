#pragma once

#include <vector>

#include "engine/scene/component.h"

class MyCarControl;

/// Puts the player's car back at the last safe point, where it blinks before it may drive on. The safe point starts
/// where the car does, and is then the last safe-point volume that the car drove through.
class Respawner : public Component {
public:
    std::vector<Ref<Object>> carMesh;  ///< The car's visible parts, collected for the blink.
    bool isRespawning = false;         ///< Cleared when a blink ends.

    /// Where the car was when the safe point was recorded.
    Vec3 CarLastPosition() const { return carLastPosition; }
    void CarLastPosition(Vec3 value) { carLastPosition = value; }
    Vec3 SavePointPosition() const { return savePointPosition; }
    void SavePointPosition(Vec3 value) { savePointPosition = value; }
    /// Degrees: how the respawned car stands.
    Vec3 CarRotation() const { return carRotation; }
    void CarRotation(Vec3 value) { carRotation = value; }
    /// The safe point's place on the ground plane, at the height at which the car drove through it.
    Vec3 RespawnPosition() const { return {savePointPosition.x, carLastPosition.y, savePointPosition.z}; }

    void RespawnCar();
    /// For the HUD's button: it also clears the traffic.
    void ForceRespawnCar();
    void CarOriginSpawnPoint(Object& car);
    /// The car has just been moved there through its body, which takes it there at the next step.
    void CarOriginSpawnPointAfterMove(Object& car);
    /// The car drives through a safe-point volume: it comes back at the volume's place on the ground, at the height
    /// at which it passed, facing as the volume does.
    void RecordSafePoint(const Object& volume);
    /// Whether a collider that enters a safe-point volume is the player's car: traffic passes through unheard.
    static bool IsPlayersCar(const Collider& other);

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void ReportRespawned() const = 0;
    /// A respawner that joins a level whose camera was ready before it starts where the car stands.
    void RecordCarIfNone();

    bool inCity = false;  ///< The city's twin says more in its log.

private:
    void RecordCar(const Object& car);
    void PutBack(MyCarControl& car);
    Routine BlinkMeshes(Ref<MyCarControl> car);
    Routine RecordAfterMove(Ref<Object> car);

    Vec3 carLastPosition{0};
    Vec3 savePointPosition{0};
    Vec3 carRotation{0};
    bool recorded = false;
};

/// The respawner of levels and challenge events.
class SavePointRespawn : public Respawner {
public:
    static inline Ref<SavePointRespawn> instance;
    static inline Signal<> CarRespawned;

    void OnStart() override {
        if (!instance) instance = this;
        RecordCarIfNone();
    }

private:
    void ReportRespawned() const override { CarRespawned(); }
};

/// A safe-point volume of a level or a challenge event: the player's car that drives through it comes back here,
/// facing the way the volume faces.
class SavePoint : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// The respawner of the free-drive cities, fed by their safe-point volumes.
class OWSafePointRespawn : public Respawner {
public:
    static inline Ref<OWSafePointRespawn> instance;
    static inline Signal<> CarRespawned;

    OWSafePointRespawn() { inCity = true; }
    void OnStart() override {
        if (!instance) instance = this;
    }

private:
    void ReportRespawned() const override { CarRespawned(); }
};
