/*
 * Turns the reports of a marker's trigger points into a glide and then a park. Each ParkerPoint
 * watches the speed of the car inside it and calls back through the functions that
 * MainParkerPoint::OnStart installs, so ParkerPoints must be filled before that. A point's request
 * sets isAutoParkTrigger, and PhysicsUpdate moves the car on while it stays set. The last point to
 * hold the car leads to the distance check that makes it a park. Once set, isParked blocks new
 * requests and reports until the car has left or ReSet is called.
 */
#include "game/freedrive/parking/main_parker_point.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/constants/run_state.h"
#include "game/level/events_link.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/ride_registry.h"
#include "game/vehicle/my_car_control.h"

namespace {

constexpr float kStartDelay = 3;     ///< Seconds after a park before the car may drive again.
constexpr float kSettled = 0.002f;   ///< Metres a glide step that count as standing.
// Must stay above kRidePollDelay plus a poll: during a ride a point first looks at the speed after
// 2 s and then every 0.1 s, and a shorter limit would give the glide up before that look.
constexpr float kShortestGlide = 3;  ///< Seconds: the time a ride's points take to hold the car, and some.
constexpr float kRidePollDelay = 2;  ///< Seconds.
constexpr float kPollPeriod = 0.1f;  ///< Seconds.

MyCarControl* Car() {
    const GameManager* level = GameManager::Current();
    return level ? level->myCar.Get() : nullptr;
}

const char* Word(bool value) {
    return value ? "True" : "False";
}

bool InFreeDrive() {
    return VNLGameConstants::curMode == ChapterMode::FREE;
}

void ShowControls(bool shown) {
    if (!InFreeDrive()) return;
    if (const auto hud = UIManager::ui()) shown ? hud->ShowOnScreenUI() : hud->HideOnScreenUI();
}

}  // namespace

// The detector.

void MainParkerPoint::SetAutoParkTrigger(bool value) {
    LogInfo(Format("PASSENGER: *************IsAutoParkTrigger changed to : {0} old: {1}", Word(value),
                   Word(isAutoParkTrigger)));
    // Clearing the request also ends the running glide, so the next request starts with a fresh
    // glideTime.
    if (!value && isAutoParkingStarted) {
        LogInfo("VEHICLE: AutoParking Stopped");
        isAutoParkingStarted = false;
    }
    isAutoParkTrigger = value;
}

void MainParkerPoint::OnStart() {
    isParked = false;
    AutoParkingSpeed = kAutoParkingSpeed;
    for (const Ref<ParkerPoint>& point : ParkerPoints) {
        point->AutoParkingSpeed = kAutoParkingSpeed;
        point->TriggerEnter = [this] { OnParkerPointEnter(); };
        point->TriggerExit = [this] { OnParkerPointExit(); };
        point->TriggerAutoPark = [this] { OnAutoParkTrigger(); };
    }
}

void MainParkerPoint::ReSet() {
    isParked = false;
    SetAutoParkTrigger(false);
}

float MainParkerPoint::distanceFromParkingSpot() const {
    const MyCarControl* car = Car();
    // Without a car the distance is infinite, so a comparison with the threshold reads as a car
    // that is away.
    return car ? glm::distance(car->Self().Position(), Self().Position()) : std::numeric_limits<float>::infinity();
}

Vec3 MainParkerPoint::parkingPlaneNormal() const {
    const MyCarControl* car = Car();
    if (!car) return Self().Right();
    // Picks the axis nearer to the car's heading, so that the heading crosses the plane instead of
    // running beside it. A car going the marker's way gives d = -1 and the right axis; one at a
    // right angle gives d = 0 and the forward axis.
    const float d = glm::dot(car->Self().Forward(), Self().Right());
    return std::abs(d) <= 0.7f ? Self().Forward() : Self().Right();
}

Vec3 MainParkerPoint::TargetparkingPos() const {
    const MyCarControl* car = Car();
    if (!car) return Vec3(100);
    const Vec3 position = car->Self().Position();
    Vec3 target(0);
    if (LinePlaneIntersection(target, position, car->Self().Forward(), parkingPlaneNormal(), Self().Position() + kUp))
        return target;
    target = {Self().Position().x, position.y, position.z};
    LogInfo(Format("PASSENGER: Target:Default point: {0}", Format("({0}, {1}, {2})", target.x, target.y, target.z)));
    return target;
}

bool MainParkerPoint::LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                            Vec3 planePoint) {
    intersection = Vec3(0);
    const float numerator = glm::dot(planePoint - linePoint, planeNormal);
    const float denominator = glm::dot(lineVec, planeNormal);
    if (denominator == 0) return false;
    // The distance along the normal, divided by the cosine between line and normal, is the way
    // along the line: 3 m at 60 degrees gives 3 / 0.5 = 6 m. This holds only for a `lineVec` of
    // unit length. A plane behind the point gives a negative length, and so a target behind the
    // car.
    intersection = linePoint + SetVectorLength(lineVec, numerator / denominator);
    return true;
}

Vec3 MainParkerPoint::SetVectorLength(Vec3 vector, float length) {
    return glm::normalize(vector) * length;
}

void MainParkerPoint::PhysicsUpdate() {
    MyCarControl* car = Car();
    if (!AutoParking || !car || isParked || !isAutoParkTrigger) return;
    if (!isAutoParkingStarted) {
        isAutoParkingStarted = true;
        glideTime = 0;
        LogInfo("VEHICLE: AutoParking Started");
        ShowControls(false);
    }
    glideTime += clocks::kPhysicsStep;
    const Vec3 from = car->Self().Position();
    // The target keeps the car's own height: the glide moves along the ground, not into it.
    Vec3 target = TargetparkingPos();
    target.y = from.y;
    // Each step covers a fraction of what is left, so the steps shrink and the clamp rules out
    // overshoot. If a step lasted 0.02 s, the fraction would be 0.5 * 0.02 = 0.01, and the car
    // would count as standing with less than 0.2 m to go.
    const Vec3 to = glm::mix(from, target, Clamp(AutoParkingDamping * clocks::kPhysicsStep, 0, 1));
    car->MoveVehicleToPosition(to);
    if (glideTime > kShortestGlide && glm::distance(from, to) < kSettled) GiveUpGlide();
}

void MainParkerPoint::GiveUpGlide() {
    LogInfo("PASSENGER: the glide ended without a park");
    SetAutoParkTrigger(false);
    if (MyCarControl* car = Car()) car->StartVehicle();
    ShowControls(true);
}

void MainParkerPoint::OnAutoParkTrigger() {
    // The points of a marker each call this; the first request stops the car, and later ones
    // change nothing while it stands.
    if (isParked || isAutoParkTrigger) return;
    if (AutoParking) {
        if (MyCarControl* car = Car()) car->StopVehicle();
    }
    SetAutoParkTrigger(true);
}

void MainParkerPoint::OnParkerPointEnter() {
    if (isParked) return;
    if (OnParkerPointTriggerEnter) OnParkerPointTriggerEnter();
    // Points report one by one, so the enter callback above runs for each report, but only a
    // report that finds all points holding goes on to the distance check.
    for (const Ref<ParkerPoint>& point : ParkerPoints) {
        if (!point->IsTrigger) return;
    }
    // No park while the challenge-event list is open.
    if (const Object* list = LevelEvents::eventListPanel(); list && list->IsActive()) {
        if (OnParkerPointTriggerExit) OnParkerPointTriggerExit();
        isParked = isAutoParkTrigger = false;
        return;
    }
    MyCarControl* car = Car();
    if (distanceFromParkingSpot() < ParkingDistanceThreshold) {
        isParked = true;
        LogInfo("Car Parked");
        SetAutoParkTrigger(false);
        if (ICarParked* marker = Self().Get<ICarParked>()) marker->CarParked();
        if (car) car->StopVehicle();
        Start(StartVehicleLater());
    } else if (isAutoParkTrigger) {
        // Too far for a park: the request would hold the car and hide its controls for good.
        GiveUpGlide();
        return;
    }
    if (car) car->StartVehicle();
}

Routine MainParkerPoint::StartVehicleLater() {
    co_await Seconds(kStartDelay);
    if (MissionManager::IsMissionActive()) co_return;
    LogInfo("Mission Car Started");
    if (MyCarControl* car = Car()) car->StartVehicle();
}

void MainParkerPoint::OnParkerPointExit() {
    if (OnParkerPointTriggerExit) OnParkerPointTriggerExit();
    if (distanceFromParkingSpot() >= ParkingDistanceThreshold) {
        isParked = false;
        // The car has left: a glide that was still asked for could no longer end in a park.
        if (isAutoParkTrigger) GiveUpGlide();
        return;
    }
    // A point was left but the car's middle is still near, so the park stands until this repeating
    // check finds the car away.
    Every(0.5f, 1, &MainParkerPoint::CheckForParkingDistanceAndReset);
}

void MainParkerPoint::CheckForParkingDistanceAndReset() {
    if (distanceFromParkingSpot() < ParkingDistanceThreshold) return;
    isParked = false;
    SetAutoParkTrigger(false);
    Cancel(&MainParkerPoint::CheckForParkingDistanceAndReset);
}

// A trigger point.

float ParkerPoint::Speed() const {
    // Without a body the speed reads 0, which would pass as stopped; CheckVelocity therefore tests
    // ColliderBody first.
    return ColliderBody ? glm::length(ColliderBody->Velocity()) : 0;
}

void ParkerPoint::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    ColliderBody = other.AttachedBody();
    // During a ride the glide is asked for at any speed, and the point starts to look at the speed
    // only after kRidePollDelay.
    if (MissionManager::IsMissionActive()) {
        if (TriggerAutoPark) TriggerAutoPark();
        IsTrigger = false;
        Stop(&ParkerPoint::CheckVelocity);
        Start(&ParkerPoint::CheckVelocity, kRidePollDelay);
        return;
    }
    Stop(&ParkerPoint::CheckVelocity);
    LogInfo("PASSENGER: Car Collided");
    LogInfo(Format("PASSENGER: Magnitude {0} Threshold {1}", Speed(), ThresholdSpeed));
    // With the default limits, 0.3 m/s holds the car at once, 6 m/s asks for a glide and polls,
    // and 12 m/s only polls, so a fast car that brakes inside can still park.
    if (Speed() < ThresholdSpeed) {
        LogInfo("PASSENGER: Car Collided 2");
        IsTrigger = true;
        if (TriggerEnter) TriggerEnter();
        return;
    }
    LogInfo("PASSENGER: Car Collided 3");
    LogInfo(Format("PASSENGER: Magnitude {0} AutoParkingSpeed {1}", Speed(), AutoParkingSpeed));
    IsTrigger = false;
    Start(&ParkerPoint::CheckVelocity, 0.f);
    if (Speed() < AutoParkingSpeed && TriggerAutoPark) TriggerAutoPark();
}

void ParkerPoint::OnTriggerExit(Collider& other) {
    if (other.HasTag("Car")) ExitTrigger();
}

void ParkerPoint::ExitTrigger() {
    ColliderBody = nullptr;
    IsTrigger = false;
    if (TriggerExit) TriggerExit();
    Stop(&ParkerPoint::CheckVelocity);
}

Routine ParkerPoint::CheckVelocity(float time) {
    co_await Seconds(time);
    while (true) {
        if (IsTrigger || !ColliderBody) co_return;
        if (Speed() < ThresholdSpeed) {
            // Set before the report, because OnParkerPointEnter reads IsTrigger of all points,
            // this one included.
            IsTrigger = true;
            if (TriggerEnter) TriggerEnter();
            co_return;
        }
        co_await Seconds(kPollPeriod);
    }
}
