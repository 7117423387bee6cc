/*
 * Trigger handlers that stop and restart cars. Scripted cars are held and released through
 * `WaypointCar::SetDriving`, where the last call wins, so `AIBehaviour` repeats its hold in
 * `Update` and `OnTriggerStay`. A car of the town's traffic is stopped by marking its driver as
 * crashed, which nothing here undoes.
 */
#include "game/traffic/ai/ai_markers.h"

#include "engine/physics/body.h"
#include "game/traffic/ai/waypoint_car.h"
#include "game/traffic/lanes/traffic_agents.h"
#include "game/traffic/zones/rule_steps.h"

namespace {

// Zero levels give the collider's own object; null comes back when the hierarchy ends too soon.
Object* Ancestor(const Collider& collider, int levels) {
    Object* object = &collider.Self();
    while (object && levels-- > 0) object = object->Parent();
    return object;
}

/// Every car, the player's too, has its collider two levels under its body.
bool IsPartOfVehicle(const Collider& collider) {
    const Object* grandparent = Ancestor(collider, 2);
    return grandparent && grandparent->Get<Body>();
}

bool IsOtherCar(const Collider& collider) {
    return collider.Self().name == "body" || collider.HasTag("AI_Stop");
}

}  // namespace

void AIBehaviour::OnStart() {
    myCar = Self().Parent()->Get<WaypointCar>();
    rigid = Self().Parent()->Get<Body>();
    if (myCar) myCar->SetDriving(false);
}

void AIBehaviour::Update() {
    // Holding the car disables `WaypointCar` but not this component, so a car at its end is held
    // again even if a trigger exit has just released it.
    if (myCar && myCar->HasArrived()) myCar->SetDriving(false);
}

void AIBehaviour::OnTriggerEnter(Collider& other) {
    const bool isPlayer = other.HasTag("Car") && IsPartOfVehicle(other);
    if (!myCar) return;
    if (!isFrontDetector) {
        if (!isPlayer && !(other.Self().name == "body" && IsPartOfVehicle(other))) return;
        myCar->isActivated = true;
        myCar->SetDriving(true);
        return;
    }
    if (isPlayer || IsOtherCar(other)) myCar->SetDriving(false);
    // Another car's body stops the vehicle as the player's does, but only the player is fined for blocking it: the
    // player is not to pay for traffic that drove into an ambulance.
    if (isPlayer && isEmergencyVehicle) {
        rule_steps::Fine();
        rule_steps::ShowPenalty(reason, InGameNotificationType::NONE);
    }
}

void AIBehaviour::OnTriggerStay(Collider& other) {
    // With two vehicles ahead, the exit of the first releases the car, and this holds it again for
    // the one that remains.
    if (myCar && isFrontDetector && IsPartOfVehicle(other)) myCar->SetDriving(false);
}

void AIBehaviour::OnTriggerExit(Collider& other) {
    if (myCar && isFrontDetector && (IsPartOfVehicle(other) || IsOtherCar(other))) myCar->SetDriving(true);
}

void AICarFollowSigns::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("AI_Stop")) return;
    const Object* above = Ancestor(other, 3);
    body = above ? above->Get<Body>() : nullptr;
    if (auto* car = body ? body->Self().Get<TrafficCar>() : nullptr) myCar = car;
    StopCar = true;
    if (myCar) myCar->driver.crashed = true;
}

void RuleAbidingAICar::OnTriggerEnter(Collider& other) {
    auto* car = other.HasTag("FrontDetector") ? other.Self().GetInParents<WaypointCar>() : nullptr;
    if (!car) return;
    myTriggerCar = car;
    const float across = glm::dot(car->Self().Forward(), Self().Right());
    LogInfo(Format("Stop marker {0}: {1}", Self().name, across));
    // On level ground this is the sine of the angle to the marker's axis: 10 degrees give 0.17 and
    // pass, 15 give 0.26 and do not. Either direction along the axis passes.
    const bool alongMarker = std::abs(across) < 0.2f;
    if (!alongMarker || !car->followSignals || !isStopSign) return;
    // A start still pending would cut the new stop short: a car that enters again after 2 of its 3
    // seconds must stand for 3 more.
    Cancel(&RuleAbidingAICar::StartAICar);
    StopAICar();
    After(stopTime, &RuleAbidingAICar::StartAICar);
}

void RuleAbidingAICar::StopAICar() {
    LogInfo("StopAICar called");
    if (myTriggerCar) myTriggerCar->SetDriving(false);
}

void RuleAbidingAICar::StartAICar() {
    LogInfo("StartAICar called");
    // A disabled sign also comes through here, so its car is not left waiting. A car that was
    // never woken stays held.
    if (myTriggerCar && myTriggerCar->isActivated) myTriggerCar->SetDriving(true);
}
