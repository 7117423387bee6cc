/*
 * Reacts to the car at kerbs, fences and parking spots by charging coins, showing notices or
 * moving and hiding objects. Volumes act in the car hooks of `CarZone`, while solids get raw
 * collisions and must test the "Car" tag themselves. Fines and notices go through `rule_steps`;
 * what a zone remembers between visits stays in its own flags.
 */
#include "game/traffic/zones/area_zones.h"

#include "engine/physics/collider.h"
#include "game/core/game_constants.h"
#include "game/traffic/level_link.h"
#include "game/traffic/road_speed.h"
#include "game/traffic/zones/rule_steps.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"

void NoParkingLane::OnStart() {
    vCar = rule_steps::LevelCar();
}

void NoParkingLane::OnCarStay() {
    // `TakeCar` returns false on the step that looks the car up, so judging starts one step later
    // and `speed` is never read through a null reference.
    if (!rule_steps::TakeCar(vCar) || vCar->speed > kStandingMph) return;
    rule_steps::Fine();
    // With `Separately`, `CountBreak` leaves the police out, so `Report` must raise the break
    // itself. That lets a derived zone choose whether its log line comes before or after.
    rule_steps::CountBreak(reason, rule_steps::Wording::Key, rule_steps::Report::Separately);
    Report();
}

void NoParkingLane::Report() {
    LogInfo(Format("Parked in a no-parking lane ({0})", Self().name));
    rule_steps::ReportBreak();
}

void FireHouse_Trigger::Report() {
    rule_steps::ReportBreak();
    LogInfo(Format("Standing in the fire house exit ({0})", Self().name));
}

void RestrictedArea::OnCollisionEnter(const Collision& collision) {
    if (collision.other.HasTag("Car"))
        rule_steps::ShowRemark("Notification.RestrictedArea.Text", rule_steps::Face::Happy);
}

void RestrictedArea::OnCarEnter() {
    // A dodge returns before `msgDisplayed` is touched, so it counts on each entry. `CheckHealth`
    // takes no health here; it only ends the level if none is left.
    if (signalDodge) {
        LogInfo(Format("Dodged a signal ({0})", Self().name));
        ++GameConstants::signaldemage;
        rule_steps::SetNoticeTime(1);
        rule_steps::CheckHealth();
        return;
    }
    // The exchange sets the flag and yields its old value, so later entries stop here.
    if (std::exchange(msgDisplayed, true)) return;
    for (const Ref<Object>& related : relatedObj) {
        if (related) related->SetActive(false);
    }
    rule_steps::SetNoticeTime(5);
    rule_steps::ShowRemark(msg, rule_steps::Face::Angry);
}

void AuthorizedVehicle_Check::OnStart() {
    car = TrafficLevel::carModel();
}

void AuthorizedVehicle_Check::OnCarEnter() {
    if (!parkingSpot || !car || !car->isAutorizedVehicle) return;
    parkingSpot->SetLocalPosition(parkingSpotPosition).SetLocalEuler(parkingSpotRotation);
}

void ColliderGeneric::OnStart() {
    // Only a bus's volume gets the timer. It may go sooner, as the first car to enter switches it
    // off too.
    if (!isCycling) After(static_cast<float>(selfDestroyTime), [this] { Self().SetActive(false); });
}

void ColliderGeneric::OnCarEnter() {
    // Charges without `CountBreak`, so neither the count of broken rules nor the police hear of
    // it.
    rule_steps::Fine(ConsumableChangeType::Spent);
    rule_steps::ShowPenalty(isCycling ? "MaintainDistance.Text" : "Notification.SchoolbusStop.Text",
                            InGameNotificationType::NONE);
    if (!isCycling) Self().SetActive(false);
}

void infotextcolliderScript::OnStart() {
    if (rule_steps::HasLevel()) msg1 = msg2 = "Info.Collider.Text";
}

void infotextcolliderScript::OnCollisionEnter(const Collision& collision) {
    if (!collision.other.HasTag("Car") || damageDone) return;
    rule_steps::SetNoticeTime(5);
    if (!rule_steps::GatingLetsFine()) return;
    rule_steps::ShowPenalty("Info.Collider.Text");
    LogInfo(Format("Bumped into {0}", Self().name));
}

void SignManager::OnStart() {
    if (TrafficLevel::number() == 89 && stopCollider) stopCollider->SetActive(false);
}
