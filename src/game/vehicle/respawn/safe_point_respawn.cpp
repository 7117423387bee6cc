#include "game/vehicle/respawn/safe_point_respawn.h"

#include "engine/base/log.h"
#include "engine/physics/wheel.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/hud_link.h"
#include "game/vehicle/level_link.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/respawn/automatic_respawn.h"
#include "game/vehicle/surroundings.h"

namespace {

constexpr int kBlinks = 6;
constexpr float kHalfBlink = 0.1f;  ///< Seconds.
constexpr float kSafePointSpacing = 25;

bool IsSafe(const MyCarControl& car) {
    const auto onRoad = [](const WheelComponent& wheel) {
        const WheelHit* hit = wheel.collider->GroundHit();
        return hit && hit->collider->HasTag("Street");
    };
    return car.Self().Up().y > 0.97f && std::ranges::all_of(car.wheels, onRoad);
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

void Respawner::CarOriginSpawnPoint(Object& car) {
    safePoint = nextSafePoint = car.WorldPose();
    hasSafePoint = true;
}

void Respawner::CarOriginSpawnPointAfterMove(Object& car) {
    Start(RecordAfterMove(car));
}

Routine Respawner::RecordAfterMove(Ref<Object> car) {
    co_await Seconds(0);
    if (car) CarOriginSpawnPoint(*car);
}

void Respawner::RecordSafePoint(const Object& volume) {
    const MyCarControl* car = vehicle::PlayerCar();
    const Vec3 at = volume.Position();
    // Without a car the height is the one last recorded.
    const float height = car ? car->Self().Position().y : safePoint.position.y;
    safePoint = nextSafePoint = {{at.x, height, at.z}, Euler(volume.LocalEuler())};
    hasSafePoint = true;
    LogError(Format("save point triggered pos: ({0}, {1}, {2})", at.x, at.y, at.z));
}

void Respawner::Update() {
    const MyCarControl* car = vehicle::PlayerCar();
    if (!car) return;
    if (!hasSafePoint) CarOriginSpawnPoint(car->Self());
    if (!trailsCar) return;
    if (glm::distance(car->Self().Position(), nextSafePoint.position) < kSafePointSpacing || !IsSafe(*car)) return;
    safePoint = std::exchange(nextSafePoint, car->Self().WorldPose());
}

void Respawner::RespawnCar() {
    MyCarControl* car = vehicle::PlayerCar();
    if (!car) return;
    car->StopVehicle();
    car->Self().SetPose(nextSafePoint = safePoint);
    if (CarHud::Hud* hud = CarHud::current()) hud->HideOnScreenUI();
    if (!isRespawning) Start(BlinkMeshes(car));
    ReportRespawned();
}

void Respawner::ForceRespawnCar() {
    RespawnCar();
    if (CarLevel::Level* level = CarLevel::current()) level->LoadTrafficForEvents();
}

Routine Respawner::BlinkMeshes(Ref<MyCarControl> car) {
    isRespawning = true;
    // Whatever the present view hides stays hidden.
    std::vector<Ref<MeshRenderer>> carMesh;
    for (MeshRenderer* part : car->Self().GetAllInChildren<MeshRenderer>()) {
        if (part->IsEnabled()) carMesh.push_back(part);
    }
    for (int half = 0; half < 2 * kBlinks; ++half) {
        for (const Ref<MeshRenderer>& part : carMesh) {
            if (part) part->SetEnabled(half % 2 == 1);
        }
        co_await Seconds(kHalfBlink);
    }
    if (CarHud::Hud* hud = CarHud::current()) hud->ShowOnScreenUI();
    if (car) car->StartVehicle();
    isRespawning = false;
}
