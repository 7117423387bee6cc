#pragma once

#include "engine/scene/component.h"
#include "game/core/constants/vehicle_category.h"
#include "game/vehicle/cars.h"

/// The older follow camera of lessons: it sits on the main camera and chases the car directly. Scenes with
/// `MyCarCamera` do without it.
class CarCameras : public Component {
public:
    enum class CameraPoses { back, reverse, front, near };
    /// What the camera is doing; the chase runs only in `SmoothLookAt`.
    enum class Cameras { SmoothLookAt, MouseOrbit, FixedTo, Map, Temp, Interior, Near, Interior2 };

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
    Cameras mycamera = Cameras::SmoothLookAt;
    Ref<Component> fog;     ///< The camera's fog effect, if it has one: on exactly in foggy levels.
    Ref<Object> fogScreen;  ///< Tagged "Fog"; hidden while the camera sits in the car.

    /// Swings between behind the car and in front of it.
    void NormalCam();
    /// Goes round the chase, interior and bonnet positions.
    void BackCam();
    /// Applies the stored position.
    void SetCamPos();

    /// The followed object: the player's car unless one was given.
    Object* Target();
    /// The model of the player's car, never the police-stop copy. Null, with a line in the log, without one.
    Cars* car() const;

    // Each takes its length from one value to another in ten equal steps, replacing a ramp of the same length that
    // is still under way.
    void LerpDistance(float from, float to) { Ramp(&CarCameras::distance, from, to, 0.1f); }
    void LerpHeight(float from, float to) { Ramp(&CarCameras::height, from, to, kQuickStep); }
    void LerpPitch(float from, float to) { Ramp(&CarCameras::pitchAngle, from, to, kQuickStep); }
    void Ramp(float CarCameras::*value, float from, float to, float secondsPerStep);
    /// Sets a length now, ending any ramp of it.
    void SetAtOnce(float CarCameras::*value, float to);

    /// Sits the camera at the driver's eyes of the followed car.
    void InteriorCam();
    /// Ends whatever the object's animator plays.
    static void stopAnim(Object& animated);
    /// Flies round the followed car, looking at it, to a new random point every five seconds.
    void RotateCamAround();
    /// Wraps by one turn when beyond a full turn, then clamps.
    static float ClampAngle(float angle, float min, float max);

    void OnCreate() override;
    void OnStart() override;
    void LateUpdate() override;

    static constexpr float kQuickStep = 0.025f;  ///< Seconds between the steps of a height or pitch ramp.

private:
    void StartCam();
    void CamReady();
    void LoadingHUD_button();
    void TurnOnOffFogForReflectProperly();
    void ChooseChase();
    void StepFrontCamera();
    void StepPosition(Cars& car);
    void FaceTheCar();
    Routine RunRamp(float CarCameras::*value, float from, float to, float secondsPerStep);
    RoutineHandle& RampOf(float CarCameras::*value);
    Routine FlyAround();

    CameraPoses curPos = CameraPoses::back;
    bool isForcedBackCam = false;
    bool saveFrontCamPos = false;
    std::array<RoutineHandle, 3> ramps;  ///< Distance, height, pitch.
};

/// A trigger on the older camera that brings it down and closer while obstacles are in the way.
class CameraDuck : public Component {
public:
    Ref<CarCameras> cam;
    float duckDistance = 6;  ///< Metres, like the heights.
    float duckHeight = 2.5f;
    float duckPitch = -1;
    float normDistance = 13.33f;
    float normHeight = 6.5f;
    float normPitch = -4.93f;
    int obstructors = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void RampToNormal();
    void RampHeightAndPitch(float height, float pitch);

    bool canChangeCam = true;
};
