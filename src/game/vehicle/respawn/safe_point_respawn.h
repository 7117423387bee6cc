#pragma once

#include <vector>

#include "engine/scene/component.h"

class MyCarControl;

/// Puts the player's car back at the last safe point, where it blinks before it may drive on. The safe point starts
/// where the car does. In a level it then trails the car along the road; in a city it is the last safe-point volume
/// that the car drove through.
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

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

protected:
    virtual void ReportRespawned() const = 0;

    bool trailsCar = true;
    bool inCity = false;  ///< The city's twin says more in its log.

private:
    void RecordCar(const Object& car);
    void PutBack(MyCarControl& car);
    Routine BlinkMeshes(Ref<MyCarControl> car);
    Routine RecordAfterMove(Ref<Object> car);

    Vec3 carLastPosition{0};
    Vec3 savePointPosition{0};
    Vec3 carRotation{0};
    Vec3 nextSafePosition{0};  ///< In a level: the place the car passed last, too close behind it as yet.
    Vec3 nextSafeRotation{0};
    bool recorded = false;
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

    OWSafePointRespawn() {
        trailsCar = false;
        inCity = true;
    }
    void OnStart() override {
        if (!instance) instance = this;
    }

private:
    void ReportRespawned() const override { CarRespawned(); }
};
