/*
 * Runs a car's physics step in a fixed order: speed, input and gears first, then brakes and grip,
 * then torque and steering, and the engine sound last. The steps share their state through fields,
 * so moving one changes which values it sees. While `active` is false the step still runs, but
 * leaves the wheels locked.
 */
#include "game/vehicle/vehicle_control.h"

#include "engine/physics/wheel.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/settings.h"
#include "game/vehicle/hud_link.h"
#include "game/vehicle/level_link.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"

namespace {

constexpr float kSuddenStop = 10;  ///< Speed lost within one step.
constexpr float kMostSlip = 10;

VehicleControl* CarHit(const Collision& collision) {
    return collision.other.Self().GetInParents<VehicleControl>();
}

}  // namespace

void VehicleControl::OnCreate() {
    if (carSetting.automaticGear) NeutralGear = false;
    myRigidbody = MyRigidbody();
    wheels = BuildWheelSet(Self(), carWheels, carSetting, {.uniformScale = setWheelColliderSizeToUniform});
    if (carSetting.carSteer) steerCurAngle = carSetting.carSteer->LocalEuler();
}

void VehicleControl::OnStart() {
    active = true;
    SetUpAudio();
    UpdateManualDrive();
    FindProjectors();
    SetTailLights(false);
    SetReverseLights(false);
}

void VehicleControl::PhysicsUpdate() {
    SlideOnSnow();
    ShowSecondaryWheels();
    MeasureSpeed();
    ReadInput();
    ShowSteeringWheel();
    ChooseGear();
    ReverseFromRest();
    ShowBrakeLights();

    // Under a constant `accel` this line settles at ten times what it adds, so full throttle tends
    // towards 5500.
    wantedRPM = wantedRPM * 0.9f + accel * 550;
    for (size_t i = 0; i < wheels.size(); ++i) {
        // The first two wheels of the set count as front wheels, the others as rear.
        ApplyBrakes(wheels[i], i >= 2);
        ApplyGrip(*wheels[i].collider);
        RunPowerShift();
        ShowWheel(i);
    }
    TurnEngine();
    for (WheelComponent& wheel : wheels) {
        if (wheel.drive) ApplyTorque(*wheel.collider);
        ApplySteering(wheel);
        if (active) continue;
        // Comes after `ApplyTorque` so that it overrides whatever torque was set for this step.
        wheel.collider->brakeTorque = std::numeric_limits<float>::max();
        wheel.collider->motorTorque = 0;
    }
    MixEngineSound();
}

void VehicleControl::SlideOnSnow() {
    using namespace VNLGameConstants;
    if (curMode != ChapterMode::SEASONS || curSeason != SeasonsMode::SNOW) return;
    if (vehicle::InLevel()) {
        // Runs before `MeasureSpeed` and `ReadInput`, so `speed` and `accel` are still those of
        // the previous step.
        carSetting.carPower = 1000;
        carSetting.stiffness = speed > 10 ? 0.6f : 2;
    }
    if (randSteer >= 0) myRigidbody->AddTorque(-kUp * accel * 70000.f * clocks::kPhysicsStep);
}

void VehicleControl::MeasureSpeed() {
    speed = glm::length(myRigidbody->Velocity()) * kSpeedPerMetrePerSecond;
    // A drop from 60 to 45 exceeds the limit of 10 and sets `slip` to 60 / 15 = 4. `lastSpeed`
    // must be updated only afterwards. Its initial -10 keeps the first step from counting as a
    // stop.
    if (speed < lastSpeed - kSuddenStop && slip < kMostSlip) slip = lastSpeed / 15;
    lastSpeed = speed;
    slip2 = MoveTowards(slip2, 0, 0.1f);
    myRigidbody->SetCentreOfMass(carSetting.shiftCentre);
}

void VehicleControl::UpdateManualDrive() {
    manualGearDrive = VNLGameConstants::IsManualTransmission;
}

void VehicleControl::Freeze() {
    active = false;
    Body& body = MyRigidbody();
    body.SetKinematic(true);
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
}

void VehicleControl::ReleaseGas() {
    CarAccelForward(0);
    if (InManualReverse()) {
        SetTailLights(true);
    } else {
        accelBack = 0;
    }
}

void VehicleControl::StopVehicle() {
    LogInfo("VEHICLE: STOP");
    Freeze();
    accel = 0;
    ReleaseGas();
    if (CarHud::Hud* hud = CarHud::current()) hud->ReleaseSteering();
}

void VehicleControl::StopVehicleForAdBrake() {
    Freeze();
    if (CarHud::Hud* hud = CarHud::current()) hud->ReleasePedals();
}

void VehicleControl::StartVehicle() {
    active = true;
    MyRigidbody().SetKinematic(false);
}

void VehicleControl::ResetCar() {
    ReleaseGas();
    // Set both ways: manual reverse puts the handbrake on, anything else releases it.
    brake = InManualReverse();
}

void VehicleControl::MoveVehicleToPosition(Vec3 position) {
    LogInfo("VEHICLE: MOVE");
    MyRigidbody().MovePosition(position);
}

void VehicleControl::MoveVehicleToRotation(Quat rotation) {
    LogInfo("VEHICLE: ROTATE");
    MyRigidbody().MoveRotation(rotation);
}

void VehicleControl::SetWheelColliderSize() {
    LogInfo("SetWheelColliderSize called");
    setWheelColliderSizeToUniform = true;
}

void VehicleControl::OnCollisionEnter(const Collision& collision) {
    if (VehicleControl* other = CarHit(collision)) {
        other->slip2 = Clamp(glm::length(collision.relativeVelocity), 0, kMostSlip);
        // Reverses the spin about x and z at half strength and halves it about y: (2, 4, 2)
        // becomes (-1, 2, -1).
        myRigidbody->SetAngularVelocity(myRigidbody->AngularVelocity() * Vec3(-0.5f, 0.5f, -0.5f));
        myRigidbody->SetVelocity(myRigidbody->Velocity() * Vec3(1, 0.5f, 1));
    }
    if (CarLevel::Level* level = CarLevel::current()) level->ClearIgnoredRule();
}

void VehicleControl::OnCollisionStay(const Collision& collision) {
    // Holds the value at 5 during contact, replacing that of the impact; once apart, it fades by
    // 0.1 a step.
    if (VehicleControl* other = CarHit(collision)) other->slip2 = 5;
}
