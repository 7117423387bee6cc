#include "engine/physics/physics.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"
#include "playtest.h"

namespace playtest {
namespace {

MyCarControl& Car() {
    MyCarControl* car = vehicle::PlayerCar();
    if (!car) Fail("there is no car");
    return *car;
}

Json DescribeCar() {
    const MyCarControl& car = Car();
    const Vec3 position = car.Self().Position();
    return Json::Object({{"name", car.Self().Require<Cars>().carName},
                         {"position", Json::Array({position.x, position.y, position.z})},
                         {"yaw", YawOf(car.Self().Forward())},
                         {"speed", glm::length(car.MyRigidbody().Velocity())},
                         {"gear", car.currentGear},
                         {"health", GameManager::gameManager->currentDamage}});
}

/// The height of the topmost drivable surface at a point.
float RoadHeight(float x, float z) {
    constexpr float kSky = 500;
    for (const RayHit& hit : physics::RaycastAll({x, kSky, z}, -kUp, 2 * kSky)) {
        if (hit.collider->HasTag("Street")) return hit.point.y;
    }
    return 0;
}

Json Place(const Words& words) {
    const float x = Number(words[0]);
    const float z = Number(words[1]);
    MyCarControl& car = Car();
    car.Self().SetPose({{x, RoadHeight(x, z) + 0.1f, z}, Euler(0, Number(words[2]), 0)});
    car.MyRigidbody().SetVelocity(Vec3(0));
    car.MyRigidbody().SetAngularVelocity(Vec3(0));
    Step();
    return Json();
}

/// Lays the car on its roof a little above where it stands, as a crash would leave it.
Json Flip(const Words&) {
    MyCarControl& car = Car();
    const Pose pose = car.Self().WorldPose();
    car.Self().SetPose({pose.position + kUp * 1.5f, pose.rotation * Euler(0, 0, 180)});
    car.MyRigidbody().SetVelocity(Vec3(0));
    car.MyRigidbody().SetAngularVelocity(Vec3(0));
    Step();
    return Json();
}

std::string CarComplaint(const Words& words) {
    const MyCarControl* car = vehicle::PlayerCar();
    if (!car) return "there is no car";
    const std::string& name = car->Self().Require<Cars>().carName;
    return name == words[0] ? "" : "the car is " + name;
}

/// `drivable`: the car answers its pedals, neither held still nor glided by the game.
std::string DrivableComplaint(const Words&) {
    const MyCarControl* car = vehicle::PlayerCar();
    if (!car) return "there is no car";
    if (!car->active || car->MyRigidbody().IsKinematic()) return "the car is held still";
    return "";
}

/// `near X Z [METRES]`: the car stands within that many metres (3) of the point, measured on the ground.
std::string NearComplaint(const Words& words) {
    const Vec3 at = Car().Self().Position();
    const float reach = words.size() > 2 ? Number(words[2]) : 3;
    const float off = glm::distance(Vec2(at.x, at.z), Vec2(Number(words[0]), Number(words[1])));
    return off <= reach ? "" : Format("the car is {0:F1} m away, at {1:F1} {2:F1}", off, at.x, at.z);
}

const View kCar{"car", DescribeCar};
const Condition kNear{"near X Z [METRES]", NearComplaint};
const Condition kDrivable{"drivable", DrivableComplaint};
/// `held`: the game holds the car still, as for a respawn or an ad break.
const Condition kHeld{
    "held", [](const Words& words) { return DrivableComplaint(words).empty() ? "the car answers its pedals" : ""; }};
const Condition kCarIs{"car NAME", CarComplaint};
const Command kPlace{"place X Z YAW", Place};
const Command kFlip{"flip", Flip};

}  // namespace
}  // namespace playtest
