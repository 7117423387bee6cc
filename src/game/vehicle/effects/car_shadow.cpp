/*
 * Places the shadow patch each frame from the four wheel hubs, so it follows the wheels and not
 * the body's tilt.
 */
#include "game/vehicle/effects/car_shadow.h"

#include "engine/physics/wheel.h"
#include "game/vehicle/vehicle_control.h"

void CarShadow::LateUpdate() {
    constexpr float kLift = 0.025f;
    if (!patch) return;
    const VehicleControl& car = Self().Require<VehicleControl>();
    const auto touches = [](const WheelComponent& wheel) { return wheel.collider && wheel.collider->GroundHit(); };
    patch->SetActive(shown && (car.myRigidbody->IsKinematic() || std::ranges::any_of(car.wheels, touches)));

    const auto hub = [&](int index) { return car.wheels[index].wheel->LocalPosition(); };
    // Wheels 0 and 1 are the front pair, 0 and 2 the right side. Changing that order would turn or
    // flip the patch.
    const Vec3 ahead = hub(0) + hub(1) - hub(2) - hub(3);
    const Vec3 right = hub(0) + hub(2) - hub(1) - hub(3);
    const float road = (hub(0) + hub(1) + hub(2) + hub(3)).y / 4 - car.carWheels.setting.Radius;
    patch->SetLocalPosition(kUp * (road + kLift));
    patch->SetLocalRotation(LookRotation(ahead, glm::cross(ahead, right)) * Euler(90, 0, 0));
}
