#include "game/vehicle/cameras/older/small_cameras.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "game/core/game_constants.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"

void CamFollw::LateUpdate() {
    const MyCarControl* car = vehicle::PlayerCar();
    if (!car) return;
    const Vec3 below = car->Self().Position();
    Self().SetPosition({below.x, Self().Position().y, below.z});
    if (isCompass) Self().SetRotation(car->Self().Rotation());
}

void DragMouseOrbit::Update() {
    const auto& state = GameConstants::constants;
    if (input::Pointers().empty() || !state || state->currentScene != GameConstants::Scenes::CAR_SELECT) return;
    const Vec2 drag = input::Pointers().front().delta * _sensitivity;
    const Vec3 angles = Self().EulerAngles();
    const Vec3 goal(Clamp(angles.x - drag.y, 0, 30), angles.y + drag.x, angles.z);
    Self().SetEulerAngles(Lerp(angles, goal, smoothing * clocks::DeltaTime()));
}

void DragMouseOrbit::Back() {
    scenes::Load(scenes::BuildList().at(1));
}

void Orbit::LateUpdate() {
    constexpr float kAxisPerPixel = 0.1f;
    if (!player) {
        player = FindWithTag("Car");
        return;
    }
    const Vec3 centre = player->Position();
    if (!input::Pointers().empty()) {
        const Vec2 axes = input::Pointers().front().delta * kAxisPerPixel;
        x += axes.x * xSpeed * distance * 0.02f;
        y -= axes.y * ySpeed * 0.02f;
        Self().SetPose({centre - Euler(y, x, 0) * kForward * distance, Euler(y, x, 0)});
    }
    const physics::Filter filter{.ignore = player->GetInParents<Body>()};
    const auto wall = physics::Raycast(centre, Self().Position() - centre, std::abs(distance), filter);
    if (wall) Self().SetPosition(wall->point);
}

void CamAutoStop::StopFlight() {
    if (Animator* animator = Self().Get<Animator>()) animator->Play("Empty");
}
