/*
 * Hands the wheel along a row of cars and carries the camera over to the next one. carchanging
 * parks all cars but the chosen one, gives the level that car and its time, then starts the glide
 * on Tag, whose own object the camera follows until the glide ends. The routines check their
 * references again after waiting, since objects can vanish meanwhile.
 */
#include "game/level/session/time_trail.h"

#include "engine/physics/body.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/cameras/older/car_cameras.h"
#include "game/vehicle/my_car_control.h"

namespace {

constexpr float kHiddenAfter = 2;      // Seconds.
constexpr float kGlideStep = 0.01f;    // Seconds.
constexpr float kHeightStep = 0.025f;  // Seconds.
constexpr float kGlideHeight = 10;     // Metres above the car while gliding.

void Park(Object& car, bool parked) {
    if (auto* body = car.Get<Body>()) body->SetKinematic(parked);
    if (auto* control = car.Get<VehicleControl>()) control->SetEnabled(!parked);
}

}  // namespace

void TimeTrail::carchanging(int index) {
    for (int j = 0; j < std::ssize(cars); ++j) {
        if (!cars[j]) continue;
        Object& car = *cars[j];
        if (j != index) {
            Park(car, true);
            // Only the car just before the chosen one gets hidden: index 2 hides car 1, and index
            // 0 hides none.
            if (j == index - 1) {
                carobj = car;
                Start(HideFinishedCar());
            }
            continue;
        }
        car.SetActive(true);
        Park(car, false);
        if (GameManager* level = GameManager::Current()) {
            level->chagecarfortimetrial(car);
            level->timer = 0;
            // Time left over is kept: with 20 s remaining and 45 s granted, the new limit is 65 s.
            // A car without an entry in timers adds nothing.
            level->maxTimeInSeconds = level->timeRemaining + (j < std::ssize(timers) ? timers[j] : 0);
        }
        if (cam) cam->startUpdatingCamera = true;
        if (tag) tag->Start(tag->LerpToVehicle(car));
    }
}

Routine TimeTrail::HideFinishedCar() {
    const Ref<Object> finished = carobj;
    co_await Seconds(kHiddenAfter);
    if (finished) finished->SetActive(false);
}

Routine Tag::LerpToVehicle(Ref<Object> to) {
    if (!cam || !to) co_return;
    cam->target = Self();
    Start(LerpHeight(cam->height, kGlideHeight));
    float speed = 1;
    while (to && std::abs(glm::length(Self().Position()) - glm::length(to->Position())) >= 0.25f) {
        const float t = speed * clocks::DeltaTime();
        Self().SetPosition(Lerp(Self().Position(), to->Position(), t));
        const Quat from = Self().Rotation(), target = to->Rotation();
        // Blending the four components changes the quaternion's length, so it is normalised to
        // stay a rotation.
        Self().SetRotation(glm::normalize(Quat(Lerp(from.w, target.w, t), Lerp(from.x, target.x, t),
                                               Lerp(from.y, target.y, t), Lerp(from.z, target.z, t))));
        speed += 0.2f;
        co_await Seconds(kGlideStep);
    }
    if (cam && to) cam->target = to;
}

Routine Tag::LerpHeight(float from, float to) {
    // A tenth of the way per step: from 3 to 10 is 0.7 m every 0.025 s, about a quarter of a
    // second in all. Equal heights run neither loop.
    const float step = std::abs(to - from) / 10;
    if (from < to) {
        while (cam && to > cam->height) {
            cam->height += step;
            co_await Seconds(kHeightStep);
        }
    } else if (to < from) {
        while (cam && to < cam->height) {
            cam->height -= step;
            co_await Seconds(kHeightStep);
        }
    }
}
