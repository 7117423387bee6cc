/*
 * Measures the car on show, then sets the camera's distance and its parent pivot's height and tilt
 * to suit. Both Update methods pick the margin, drop and field of view and pass them with the
 * measured subject to Frame, which does the moving. OnStart has to run first, because tilts are
 * added to the pivot rotation it records.
 */
#include "game/vehicle/cameras/framing/auto_adjust_camera.h"

#include "engine/render/camera.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/vehicle/characters/vehicle_character_settings.h"

void CarFraming::OnStart() {
    InitialCamRot = Self().Parent()->EulerAngles();
    CamAspect = Self().Require<Camera>().Aspect();
}

VehicleCharacterSettings* CarFraming::SpawnedCar() const {
    return CarSpawnPoint ? CarSpawnPoint->GetInChildren<VehicleCharacterSettings>() : nullptr;
}

CarFraming::Subject CarFraming::Measure(const VehicleCharacterSettings* car) const {
    // With no car the default subject applies, its aspect of 3.3 left unclamped.
    if (!car) return {};
    const Vec3 size = car->vehicleBound.Size();
    return {size.z, Clamp(car->VehicleAspect(), minAspect, maxAspect), size.y};
}

void CarFraming::Frame(const Subject& subject, float fieldOfView, float pivotDrop, float share) {
    // Length 8.8, margin 1 and aspect 2.5 give height 3.52; at 60 degrees and multiplier 1,
    // distance is about 3.05.
    height = subject.length * margin / subject.aspect;
    distance = height * 0.5f * distanceMultiplier / std::tan(Radians(fieldOfView / 2));
    Self().SetLocalPosition(Lerp(Self().LocalPosition(), -kForward * distance, share));

    Object& pivot = *Self().Parent();
    Vec3 place = pivot.Position();
    place.y = Lerp(place.y, subject.tallness / 2 - pivotDrop, share);
    pivot.SetPosition(place);
    // Distance is proportional to height, so the car's size cancels out of the tilt.
    const float tilt = Degrees(height * rotationFactor / distance);
    if (tilt > 0) pivot.SetEulerAngles(InitialCamRot + kRight * tilt);
}

void AutoAdjustCamera::OnStart() {
    CarFraming::OnStart();
    if (CamAspect > 1.4f) distanceMultiplier = 1;
}

void AutoAdjustCamera::Update() {
    CamAspect = Self().Require<Camera>().Aspect();
    if (!VehicleCharacterSettings::instance) return;
    const VehicleCharacterSettings* car = SpawnedCar();
    if (garage) {
        margin = garage->margin;
        heightFactor = garage->heightOffset;
        // A share of one frame's seconds closes part of the remaining gap, which eases the rig
        // into place.
        return Frame(Measure(car ? car : garage->car.Get()), garage->fieldOfView, heightFactor, clocks::DeltaTime());
    }
    if (car) {
        margin = car->VehicleData()._GarageCamMargin;
        heightFactor = car->VehicleData()._heightOffset;
    }
    Frame(Measure(car), Self().Require<Camera>().fieldOfView, heightFactor, 1);
}

void AutoAdjustCameraGameOverNew::Update() {
    CamAspect = Self().Require<Camera>().Aspect();
    const VehicleCharacterSettings* car = SpawnedCar();
    Subject subject = Measure(car);
    subject.length = Subject().length;
    // Here heightFactor scales the 8.8 length; with a car it is the drop itself.
    if (!car) return Frame(subject, Self().Require<Camera>().fieldOfView, subject.length * heightFactor, 1);
    margin = car->VehicleDataLevelEnd()._GarageCamMargin;
    heightFactor = car->VehicleDataLevelEnd()._heightOffset;
    Frame(subject, 50, heightFactor, 1);
}
