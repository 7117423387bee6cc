#pragma once

#include "engine/scene/component.h"

class VehicleCharacterSettings;

/// Fits a car on show into the picture whatever its size. It sits on a camera whose parent is the rig's pivot, pulls
/// the camera back, lifts the pivot and tilts it down.
///
/// No scene of ours carries `AutoAdjustCamera` or `AutoAdjustCameraGameOverNew`: the garage and the showrooms frame
/// their car with their own stage, which keeps the camera outside the car's bounds, where this rule puts it 1.9 m from
/// the pivot of a 4.4 m car, inside it.
class CarFraming : public Component {
public:
    Ref<Object> CarSpawnPoint;  ///< The car under it is the one framed.
    float distanceMultiplier = 1;
    float rotationFactor = 0;  ///< How strongly the pivot tilts with the framing.
    float minAspect = 2;
    float maxAspect = 2.5f;
    float margin = 1;  ///< This and the next give way to the car's own values.
    float heightFactor = 0;

    float distance = 0;  ///< Metres, as last worked out.
    float height = 0;
    float CamAspect = 0;  ///< Of the screen, width over height, as last seen.

    void OnStart() override;

protected:
    struct Subject {
        float length = 8.8f;
        float aspect = 3.3f;  ///< Length over height.
        float tallness = 1;
    };

    VehicleCharacterSettings* SpawnedCar() const;
    Subject Measure(const VehicleCharacterSettings* car) const;
    /// `share` is how much of the way to the framing the rig goes now.
    void Frame(const Subject& subject, float fieldOfView, float pivotDrop, float share);

private:
    Vec3 InitialCamRot{0};
};

/// For the garage, where it eases into place, and for any scene that shows a car on a spawn point.
class AutoAdjustCamera : public CarFraming {
public:
    /// What the garage shows, and how it wants it seen.
    struct GarageView {
        Ref<VehicleCharacterSettings> car;
        float fieldOfView, margin, heightOffset;
    };

    static inline Ref<AutoAdjustCamera> instance;
    std::optional<GarageView> garage;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Update() override;
};

/// For the level-end screen, which gives every car the same length.
class AutoAdjustCameraGameOverNew : public CarFraming {
public:
    static inline Ref<AutoAdjustCameraGameOverNew> instance;

    void OnCreate() override { instance = this; }
    void Update() override;
};
