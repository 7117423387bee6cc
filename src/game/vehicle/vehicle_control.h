#pragma once

#include "engine/base/enum_names.h"
#include "engine/physics/body.h"
#include "game/vehicle/driving/car_settings.h"

class ImageProjector;
class Material;
class MeshRenderer;
struct WheelHit;

enum class ControlMode { simple = 1, touch = 2 };

/// The lamps of a car, all switched by `VehicleControl`.
struct VehicleLights {
    std::vector<Ref<Object>> headLights;  ///< High beam.
    Ref<Object> dipperLights;
    Ref<ImageProjector> headlightImageProjector, dipperLightImageProjector;
    std::vector<Ref<Object>> brakeLightsObj, reverseLights;
    Ref<MeshRenderer> brakeLightMat;
    std::vector<Ref<MeshRenderer>> brakeLightRenderers;  ///< Those of `brakeLightsObj`, for the time of day.
    std::shared_ptr<Material> brakeLightMaterial;
    std::shared_ptr<Material> brakeDimColor;             ///< Carried by some models; nothing shows it.
    std::vector<std::shared_ptr<Material>> mats;         ///< The lamp's materials as last set at night.
    std::vector<Ref<Object>> leftBlinker, rightBlinker;  ///< Of equal length.
    bool isLeftBlinkerOn = false;
    bool isRightBlinkerOn = false;
    int isUpperHeadlight = 0;  ///< 0 off, 1 dipped, 2 high beam.
    bool isnightScene = false;
};

/// Drives a car: on every physics step it turns pedals and steering into wheel torques through an automatic gearbox,
/// and keeps wheels, lamps and engine sound in step. Each group of operations has a source file of its own.
class VehicleControl : public Component, public VehicleLights {
public:
    enum class HeadlightStatus { None, Off, Dim, High, Max };

    static constexpr float kSpeedPerMetrePerSecond = 2.7f;

    ControlMode controlMode = ControlMode::touch;
    CarWheels carWheels;
    CarSetting carSetting;
    CarSounds carSounds;
    CarParticles carParticles;
    std::vector<Ref<Object>> secondaryWheels;  ///< Only for show; they copy a main wheel.
    bool secondarywheelFollowFront = false;
    float initialPitch = 1.2f;
    float ShiftTimeValue = 2;
    int randSteer = 0;  ///< Below 0, snow does not pull the car aside.

    // For others to note things in; the controller reads none of them.
    float speedMultiplier = 1;
    int maxSpeed = 100;
    int health = 3;
    bool isGasOn = false;
    float slowSpeedValue = 0;
    bool isForUpsell = false;
    bool setWheelColliderSizeToUniform = false;

    // What the driver asks for.
    float accelFwd = 0;     ///< 0..1.
    float accelBack = 0;    ///< -1..0.
    float steerAmount = 0;  ///< -1..1.
    bool brake = false;     ///< The handbrake.
    bool shift = false;     ///< The power shift.
    bool manualGearDrive = false;
    bool reverseGearActive = false;

    // What the car is doing.
    bool active = false;
    float speed = 0;      ///< Never negative; see `kSpeedPerMetrePerSecond`.
    float steer = 0;      ///< -1..1, smoothed.
    float accel = 0;      ///< -1..1, smoothed.
    int currentGear = 0;  ///< 0 is reverse, or neutral.
    bool NeutralGear = true;
    bool Backward = false;  ///< Reversing from rest.
    float motorRPM = 0;
    float powerShift = 100;  ///< The boost reserve, 0..100.
    float slip = 0;          ///< Divides the grip, together with `slip2`.
    float slip2 = 0;         ///< From contact with another car.
    WheelSet wheels;
    Ref<Body> myRigidbody;

    Body& MyRigidbody() const { return Self().Require<Body>(); }
    float acc() const { return accel; }

    // Input; the next physics step reads it.
    void CarAccelForward(float amount);
    void CarAccelBack(float amount);
    void CarSteer(float amount) { steerAmount = amount; }
    void CarHandBrake(bool on) { brake = on; }
    void CarShift(bool on) { shift = on; }
    void ReverGearOn(bool on) { reverseGearActive = on; }
    void UpdateManualDrive();

    // Freezing, placing and releasing. Nothing restarts a stopped car by itself.
    void StopVehicle();
    void StopVehicleForAdBrake();
    void StartVehicle();
    /// Lets go of the pedals.
    void ResetCar();
    void MoveVehicleToPosition(Vec3 position);
    void MoveVehicleToRotation(Quat rotation);
    void SetCarForUpsell() { isForUpsell = true; }
    /// Wheels built from now on keep a unit scale of their own, whatever the car's.
    void SetWheelColliderSize();
    void CarCrashed();

    // Lights.
    void SetTailLights(bool on);
    void SetReverseLights(bool on);
    void SetHeadLights(HeadlightStatus status);
    /// Takes a value of `isUpperHeadlight`.
    void SetHeadLights(int index);
    void SetHeadLightsCheat(HeadlightStatus status);
    void HeadlightsOn(bool on);
    /// The same after half a second.
    void Headlights(bool flag);
    /// Off, dipped, high beam, off.
    void ToggleUpperDipper(bool triggerEvent = false);
    void SetHeadlightsForNightScene();
    void StartLeftBlinker(bool start);
    void StartRightBlinker(bool start);
    void OnNightTime(bool night);
    /// The lamps for the time of day.
    void UpdateLights();
    void UpdateNightBrakeLights();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void PhysicsUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

private:
    bool InManualReverse() const { return manualGearDrive && reverseGearActive; }
    void Freeze();
    void ReleaseGas();
    void SlideOnSnow();
    void MeasureSpeed();

    void ReadInput();
    void ReadTouch(bool abs);
    void ReadKeys(bool abs);
    bool SlowForCorner();
    void SmoothPedals(float backStep);

    void ChooseGear();
    void ShiftUp();
    void ShiftDown();
    void ReverseFromRest();

    void ApplyBrakes(WheelComponent& wheel, bool isRear);
    void ApplyGrip(Wheel& wheel);
    void RunPowerShift();
    void TurnEngine();
    void ApplyTorque(Wheel& wheel);
    void ApplySteering(WheelComponent& wheel);

    void ShowSecondaryWheels();
    void ShowSteeringWheel();
    void ShowWheel(size_t index);
    void RaiseDust(size_t index, const WheelHit& hit);
    Object& DustOf(size_t index);
    void SetUpAudio();
    void MixEngineSound();

    void FindProjectors();
    void ShowBrakeLights();
    void SwitchBeams(HeadlightStatus status, void (ImageProjector::*setStatus)(bool));

    bool shifmotor = false;  ///< The power shift is armed.
    float curTorque = 100;
    float wantedRPM = 0;
    float lastSpeed = -10;
    float shiftDelay = 0;  ///< Level time before which no gear changes.
    float shiftTime = 0;   ///< Counts down while a gear change is heard.
    float Pitch = 0;
    float PitchDelay = 0;
    float w_rotate = 0;  ///< The angle at which braked wheels are shown.
    Vec3 steerCurAngle{0};
    std::array<Ref<Object>, 4> Particle;
};
