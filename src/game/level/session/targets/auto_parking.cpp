/*
 * Takes the car over once it is inside the target and faces its +X side, then moves it a little on
 * each physics step towards the point where its heading crosses the target's middle plane.
 * PhysicsUpdate drives everything; isAllChecked says that the target has engaged, and
 * carAlreadyStarted that the car has been handed back. Disengage resets both when the car leaves
 * or turns away.
 */
#include "game/level/session/targets/auto_parking.h"

#include "game/core/constants/settings.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/vehicle/my_car_control.h"

namespace {

constexpr float kSideways = 0.7f;    ///< Above this share of the bay's +X, the car is taken to face into the bay.
constexpr float kHandBackDelay = 1;  ///< Seconds after arriving at a stop-here target.
constexpr Vec3 kNowhere{100, 100, 100};

MyCarControl* PlayerCar() {
    const auto& level = GameManager::gameManager;
    return level && level->myCar ? level->myCar.Get() : nullptr;
}

}  // namespace

bool AutoParking::LinePlaneIntersection(Vec3& point, Vec3 linePoint, Vec3 lineDirection, Vec3 planeNormal,
                                        Vec3 planePoint) {
    // The direction must have unit length. From x = 2 with heading (0.8, 0, 0.6) to a plane at x =
    // 10 facing +X, this gives 8 / 0.8 = 10 m along the heading.
    const float numerator = glm::dot(planePoint - linePoint, planeNormal);
    const float denominator = glm::dot(lineDirection, planeNormal);
    if (denominator == 0) {
        point = Vec3(0);
        return false;
    }
    point = linePoint + SetVectorLength(lineDirection, numerator / denominator);
    return true;
}

Vec3 AutoParking::parkingPlaneNormal() const {
    const Vec3 right = Self().Right();
    const MyCarControl* car = PlayerCar();
    // The absolute value treats a reversed car like a forward one. At 50 degrees to +X the product
    // is about 0.64, so +Z is used, which keeps the heading well away from parallel to the plane.
    if (car && std::abs(glm::dot(car->Self().Forward(), right)) <= kSideways) return Self().Forward();
    return right;
}

Vec3 AutoParking::TargetparkingPos(const Object& car) const {
    if (!PlayerCar()) return kNowhere;
    const Vec3 from = car.Position();
    Vec3 point;
    if (LinePlaneIntersection(point, from, car.Forward(), parkingPlaneNormal(), Self().Position())) return point;
    return {Self().Position().x, from.y, from.z};
}

void AutoParking::OnEnable() {
    if (MainParker* target = Self().Get<MainParker>()) mp = *target;
}

void AutoParking::PhysicsUpdate() {
    MyCarControl* car = PlayerCar();
    if (!mp || !car) return;
    if (!VNLGameConstants::AutoParkingOn) {
        // Turning the setting off in the middle of a glide frees the car at once.
        if (IsHolding()) Disengage(*car);
        return;
    }

    const float facing = glm::dot(Self().Right(), car->Self().Forward());
    if (facing > 0 && mp->checks >= 1 && !isAllChecked) {
        car->StopVehicle();
        isAllChecked = true;
    }
    if (isAllChecked) {
        const Vec3 target = TargetparkingPos(car->Self());
        if (glm::distance(car->Self().Position(), target) > distanceFromParkingSpot) {
            Glide(*car, target);
        } else if (isStopHere && !carAlreadyStarted && !IsScheduled(&AutoParking::StartTheCarAgain)) {
            // Scheduled once only; the check above keeps later steps from doing it again while the
            // call is pending.
            After(kHandBackDelay, &AutoParking::StartTheCarAgain);
        }
    }
    // A car exactly square to +X neither engages nor releases the target.
    if (facing < 0 || mp->checks == 0) Disengage(*car);
}

void AutoParking::OnDisable() {
    // The car must not be left frozen when the target goes away while it holds it.
    if (MyCarControl* car = PlayerCar(); car && IsHolding()) Disengage(*car);
}

void AutoParking::Glide(MyCarControl& car, Vec3 target) {
    const Vec3 from = car.Self().Position();
    // With a damping of 0.5 and a step of 0.02 s, 1% of the remaining way is covered each step.
    // The car slows as it nears and never quite arrives, hence the distance limit in
    // PhysicsUpdate.
    car.MoveVehicleToPosition(Lerp(from, target, VehicleMovinDamping * clocks::DeltaTime()));
}

void AutoParking::StartTheCarAgain() {
    Cancel(&AutoParking::StartTheCarAgain);
    if (carAlreadyStarted) return;
    // isAllChecked stays set, so the target does not stop the car again until Disengage has run.
    carAlreadyStarted = true;
    if (MyCarControl* car = PlayerCar()) car->StartVehicle();
}

void AutoParking::Disengage(MyCarControl& car) {
    // Only a car that this target stopped is started: an idle target must not undo a stop made by someone else.
    if (IsHolding()) car.StartVehicle();
    Cancel(&AutoParking::StartTheCarAgain);
    isAllChecked = false;
    carAlreadyStarted = false;
}
