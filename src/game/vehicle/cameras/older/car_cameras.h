#pragma once

#include "engine/scene/component.h"
#include "game/cars/catalogue/vehicle_category.h"
#include "game/vehicle/cars.h"

/// The older follow camera of lessons: it sits on the main camera and chases the car directly. Scenes with
/// `MyCarCamera` do without it.
class CarCameras : public Component {
public:
    enum class CameraPoses { back, reverse, front, near };

    static inline Ref<CarCameras> instance;

    Ref<Object> target;  ///< By default the first car.
    float distance = 6;  ///< Metres, like the next two.
    float height = 1.3f;
    float pitchAngle = -0.5f;   ///< How far above the camera's own level it aims.
    float yawAngle = 0;         ///< Degrees; 180 faces the car.
    float rotationDamping = 3;  ///< Per second.
    float heightDamping = 2;
    VehicleTypes curVehicleType = VehicleTypes::CAR;
    bool startUpdatingCamera = true;
    bool isFarCam = false;
    bool isBigVehicle = false;
    bool stopCameraUpdate = false;  ///< Keeps its own distance and height instead of the type's.
    bool isCamReady = true;
    bool isBackCam = true;
    bool canUseFrontCamera = false;

    /// Swings between behind the car and in front of it.
    void NormalCam();
    /// Goes round the chase, interior and bonnet positions.
    void BackCam();
    /// Applies the stored position.
    void SetCamPos();

    /// Takes one of the three lengths to a new value in ten steps.
    void Ramp(float CarCameras::*value, float to, float secondsPerStep);

    void OnCreate() override;
    void OnStart() override;
    void LateUpdate() override;

private:
    void StartCam();
    void CamReady();
    void LoadingHUD_button();
    void ChooseChase();
    void StepFrontCamera();
    void StepPosition(Cars& car);
    void FaceTheCar();
    Routine RunRamp(float CarCameras::*value, float to, float secondsPerStep);

    CameraPoses curPos = CameraPoses::back;
    bool isForcedBackCam = false;
    bool saveFrontCamPos = false;
    Ref<Object> fogScreen;
};

/// A trigger on the older camera that brings it down and closer while obstacles are in the way.
class CameraDuck : public Component {
public:
    Ref<CarCameras> cam;
    int obstructors = 0;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool canChangeCam = true;
};
