/*
 * Holds a safe point for each respawner and puts the player's car back there when a detector or
 * the HUD asks. The point is first taken from the car itself and then from the volumes it drives
 * through. PutBack moves, stops and freezes the car, collects its visible parts in carMesh and
 * reports the respawn at once. BlinkMeshes flashes those parts over later frames, then releases
 * the car and brings the HUD back.
 */
#include "game/vehicle/respawn/safe_point_respawn.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/constants/cars.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/hud_link.h"
#include "game/vehicle/level_link.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/respawn/automatic_respawn.h"
#include "game/vehicle/surroundings.h"

namespace {

constexpr int kBlinks = 6;
constexpr float kHalfBlink = 0.1f;  ///< Seconds.

std::string Spelled(Vec3 point) {
    return Format("({0}, {1}, {2})", point.x, point.y, point.z);
}

std::string CameraView() {
    return MyCarCamera::instance ? EnumName(MyCarCamera::instance->CurrentCarView()) : "";
}

bool InCabin() {
    return MyCarCamera::instance && MyCarCamera::instance->CurrentCarView() == CarViews::INTERIOR;
}

/// Parts drawn with the shared unit cube are helpers, not bodywork: they keep their state through a blink.
bool Blinks(const Object& part) {
    const MeshRenderer* renderer = part.Get<MeshRenderer>();
    return renderer && renderer->mesh && renderer->mesh != Mesh::Cube();
}

/// The panels that a camera in the cabin looks through. Meshes have no names of their own, so a part's name stands for
/// its mesh's.
bool IsBodywork(const Object& part) {
    return ToLower(part.name).find("body") != std::string::npos;
}

void ShowParts(const std::vector<Ref<Object>>& parts, bool shown) {
    for (const Ref<Object>& part : parts) {
        // The list is used over several frames, so each entry is tested: a part may be gone, or
        // have no renderer.
        if (MeshRenderer* renderer = part ? part->Get<MeshRenderer>() : nullptr) renderer->SetEnabled(shown);
    }
}

void Freeze(MyCarControl& car, bool frozen) {
    Body& body = car.MyRigidbody();
    body.freezePosition = body.freezeRotation = frozen;
}

}  // namespace

void Respawner::OnEnable() {
    AutomaticRespawn::CarIsNotStable.Add(*this, &Respawner::RespawnCar);
    CarHud::respawnAsked.Add(*this, &Respawner::ForceRespawnCar);
    CarLevel::camReady.Add(*this, &Respawner::CarOriginSpawnPoint);
}

void Respawner::OnDisable() {
    AutomaticRespawn::CarIsNotStable.Remove(*this);
    CarHud::respawnAsked.Remove(*this);
    CarLevel::camReady.Remove(*this);
}

void Respawner::RecordCar(const Object& car) {
    // With both points equal, RespawnPosition gives exactly the place where the car stands.
    carLastPosition = savePointPosition = car.Position();
    carRotation = car.LocalEuler();
    recorded = true;
}

void Respawner::RecordCarIfNone() {
    if (recorded) return;
    if (const MyCarControl* car = vehicle::PlayerCar()) RecordCar(car->Self());
}

void Respawner::CarOriginSpawnPoint(Object& car) {
    if (!inCity) LogError("On Cam ready..");
    RecordCar(car);
    LogError(Format("CarOriginSpawnPoint at{0}", Spelled(savePointPosition)));
}

void Respawner::CarOriginSpawnPointAfterMove(Object& car) {
    Start(RecordAfterMove(car));
}

Routine Respawner::RecordAfterMove(Ref<Object> car) {
    // Even a wait of zero seconds puts the reading off, so that it is not taken in the call that
    // moved the body.
    co_await Seconds(0);
    if (car) CarOriginSpawnPoint(*car);
}

void Respawner::RecordSafePoint(const Object& volume) {
    // Without a car the height is the one last recorded.
    if (const MyCarControl* car = vehicle::PlayerCar()) carLastPosition = car->Self().Position();
    carRotation = volume.LocalEuler();
    // RespawnPosition takes x and z from here and the height from the car: a volume at (10, 3, 50)
    // passed at height 1.2 gives (10, 1.2, 50).
    savePointPosition = volume.Position();
    recorded = true;
    LogError(Format("save point triggered pos: {0}", Spelled(savePointPosition)));
}

bool Respawner::IsPlayersCar(const Collider& other) {
    const MyCarControl* car = vehicle::PlayerCar();
    // BuildCar tags the hull of each car it builds, so the tag alone does not single out the
    // player's; the body does.
    return other.HasTag("Car") && car && other.AttachedBody() == &car->MyRigidbody();
}

void SavePoint::OnTriggerEnter(Collider& other) {
    if (Respawner::IsPlayersCar(other) && SavePointRespawn::instance)
        SavePointRespawn::instance->RecordSafePoint(Self());
}

void Respawner::RespawnCar() {
    LogError(Format("Respawn Car at{0}", Spelled(savePointPosition)));
    LogError(Format("RespawnCar MyCarCamera.CurrentCarView{0}", CameraView()));
    if (MyCarControl* car = vehicle::PlayerCar()) PutBack(*car);
}

void Respawner::ForceRespawnCar() {
    LogError(Format("Force Respawn Car at{0}", Spelled(savePointPosition)));
    if (inCity) LogError(Format("Force RespawnCar MyCarCamera.CurrentCarView{0}", CameraView()));
    if (MyCarControl* car = vehicle::PlayerCar()) PutBack(*car);
    if (CarLevel::Level* level = CarLevel::current()) level->LoadTrafficForEvents();
}

void Respawner::PutBack(MyCarControl& car) {
    LogError("NAME  " + car.Self().name);
    car.Self().SetPosition(RespawnPosition()).SetEulerAngles(carRotation);
    car.StopVehicle();
    Freeze(car, true);
    isRespawning = true;
    if (CarHud::Hud* hud = CarHud::current()) hud->HideOnScreenUI();
    carMesh.clear();
    for (MeshRenderer* renderer : car.Self().GetAllInChildren<MeshRenderer>()) {
        Object& part = renderer->Self();
        // An object with two renderers turns up twice but is listed once, as ShowParts goes by
        // object.
        if (Blinks(part) && std::ranges::find(carMesh, Ref<Object>(&part)) == carMesh.end()) carMesh.emplace_back(part);
    }
    // A second respawn during a blink starts a second blink beside the first; the first still releases the car.
    Start(BlinkMeshes(car));
    // Sent as the blink starts, not when it ends, so detectors are armed again while the car still
    // stands frozen.
    ReportRespawned();
}

// Takes a Ref, not a plain reference, because it runs on after PutBack has returned and has to
// test whether the car is still there.
Routine Respawner::BlinkMeshes(Ref<MyCarControl> car) {
    if (inCity) LogError(Format("Force RespawnCar BlinkMeshes CVIEW: {0}", CameraView()));
    const std::string name = ToUpper(VNLGameConstants::CurrentCar.Get());
    const bool noCabin = std::ranges::count(VNLGameConstants::NoInteriorViewCars, name) > 0;
    for (int blink = 0; blink < kBlinks; ++blink) {
        ShowParts(carMesh, false);
        co_await Seconds(kHalfBlink);
        // Everything is shown first and the bodywork hidden again with no wait between. The view
        // is read anew in each blink, so a change of camera on the way is followed.
        ShowParts(carMesh, true);
        // From the cabin the bodywork stays hidden, as the camera hides it.
        if (!noCabin && InCabin()) {
            for (const Ref<Object>& part : carMesh) {
                if (part && IsBodywork(*part)) ShowParts({part}, false);
            }
        }
        LogError(Format("isNoInteriorViewCar{0}car?{1}", noCabin ? "True" : "False", name));
        co_await Seconds(kHalfBlink);
    }
    if (CarHud::Hud* hud = CarHud::current()) hud->ShowOnScreenUI();
    if (car) {
        // Undoes PutBack in reverse order: the body is freed before the vehicle is started.
        Freeze(*car, false);
        car->StartVehicle();
    }
    isRespawning = false;
}
