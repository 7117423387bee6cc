/*
 * Finds the player's car anew for each question about it, so callers need not keep a pointer
 * across a change of level. Speed, footprint and collision sparing all start from Find and give
 * zero, nothing or no action when there is no car. Two static references spare most calls a search
 * through the scene.
 */
#include "game/traffic/player_car.h"

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "game/core/level_session.h"
#include "game/traffic/level_link.h"
#include "game/traffic/road_speed.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/cameras/older/car_cameras.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/damage/custom_player_controller.h"
#include "game/vehicle/my_car_control.h"

namespace player_car {
namespace {

/// The one collider that zones react to.
const BoxCollider* TaggedCollider(const Object& car) {
    static Ref<BoxCollider> known;
    // The remembered collider serves only while it lives and still sits under the car asked about.
    // Another car starts a new search, and a failed search is not remembered.
    if (known && known->Self().IsUnder(car)) return known.Get();
    for (BoxCollider* collider : car.GetAllInChildren<BoxCollider>()) {
        if (collider->HasTag("Car")) return (known = collider).Get();
    }
    return nullptr;
}

}  // namespace

VehicleControl* Find() {
    // While a level is played its answer is final, even when null: the scene is not searched then.
    if (LevelSession::controllerExists()) return TrafficLevel::car();
    static Ref<VehicleControl> found;
    if (!found) found = FindComponent<VehicleControl>();
    return found.Get();
}

Object* FindObject() {
    const VehicleControl* car = Find();
    return car ? &car->Self() : nullptr;
}

Object* FindCamera() {
    if (MyCarCamera::instance) {
        Camera* camera = MyCarCamera::instance->RenderCamera();
        return camera ? &camera->Self() : nullptr;
    }
    // A relay lesson brings no car, so no camera rig either: it is seen through the lesson camera alone.
    return CarCameras::instance ? &CarCameras::instance->Self() : nullptr;
}

float Speed() {
    const VehicleControl* car = Find();
    return car ? car->speed : 0;
}

std::optional<Footprint> CurrentFootprint() {
    const Object* car = FindObject();
    const BoxCollider* collider = car ? TaggedCollider(*car) : nullptr;
    if (!collider) return std::nullopt;
    // Place and size come from the tagged collider, heading and velocity from the car's own
    // object, which must carry a Body.
    return Footprint{collider->Self().PointToWorld(collider->Centre()), car->Forward(), collider->Size(),
                     car->Require<Body>().Velocity()};
}

void SpareNextCollision() {
    const Object* car = FindObject();
    if (auto* damage = car ? car->GetInChildren<CustomPlayerController>() : nullptr) damage->noDamage = true;
}

}  // namespace player_car
