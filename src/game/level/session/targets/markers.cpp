/*
 * Turns and shows the signs that guide the player: a tick that flashes, a label that faces the
 * camera and an object that follows the car. The components work independently. The two that turn
 * do so from Update, and wait until there is a camera or a car to look at.
 */
#include "game/level/session/targets/markers.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/my_car_control.h"

namespace {

constexpr float kTickMarkSeconds = 2;
constexpr float kFacingTurn = 500;  ///< Per second; saturates, so the label snaps round.
constexpr int kCarLookPeriod = 3;   ///< Frames.

}  // namespace

void FaceLevelly(Object& object, Vec3 point) {
    Vec3 look = point - object.Position();
    look.y = 0;
    // A point straight above or below leaves no level direction, so the object keeps its rotation.
    if (glm::length(look) > 0) object.SetRotation(LookRotation(look));
}

void TickmarkScript::showTickMark() {
    Start(&TickmarkScript::show);
}

Routine TickmarkScript::show() {
    Self().SetActive(true);
    co_await Seconds(kTickMarkSeconds);
    Self().SetActive(false);
}

void TowardsCam::OnCreate() {
    if (!parkHereTextCollider) {
        if (BoxCollider* own = Self().Get<BoxCollider>()) parkHereTextCollider = *own;
    }
    if (parkHereTextCollider) parkHereTextCollider->SetCentre(kTriggerCentre);
}

void TowardsCam::Update() {
    if (!Target) {
        Camera* main = Camera::Main();
        if (!main) return;
        Target = main->Self();
    }
    const Vec3 look = Target->Position() - Self().Position();
    if (glm::length(look) > 0) {
        // At 60 frames a second this is 500 / 60 = 8.3, clamped to 1; only frames shorter than 2
        // ms turn part of the way.
        const float share = Clamp01(clocks::DeltaTime() * kFacingTurn);
        Self().SetRotation(Slerp(Self().Rotation(), LookRotation(look), share));
    }
    // Upright, whatever the camera's height.
    Vec3 euler = Self().LocalEuler();
    euler.x = 0;
    Self().SetLocalEuler(euler);
}

void TowardsCam::ShowUnlessCar(const Collider& other, bool show) {
    // Only the child is switched, because the label itself must stay active to notice the car
    // leaving.
    if (other.HasTag("Car") && Self().ChildCount() > 0) Self().Child(0).SetActive(show);
}

void LookAtCar::Update() {
    c = (c + 1) % kCarLookPeriod;
    if (c != 0) return;
    const auto& level = GameManager::gameManager;
    if (!level || !level->myCar) return;
    const Vec3 car = level->myCar->Self().Position();
    Self().LookAt({car.x, Self().Position().y, car.z});
}
