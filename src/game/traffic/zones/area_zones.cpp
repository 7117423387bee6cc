#include "game/traffic/zones/area_zones.h"

#include "engine/physics/collider.h"
#include "game/core/game_constants.h"
#include "game/level/session/game_manager.h"
#include "game/traffic/player_car.h"
#include "game/traffic/zones/rule_steps.h"

void NoParkingLane::OnCarStay() {
    if (!player_car::IsStanding()) return;
    rule_steps::Fine();
    rule_steps::CountBreak(reason);
}

void RestrictedArea::OnCollisionEnter(const Collision& collision) {
    if (collision.other.HasTag("Car"))
        rule_steps::ShowRemark("Notification.RestrictedArea.Text", rule_steps::Face::Happy);
}

void RestrictedArea::OnCarEnter() {
    if (signalDodge) {
        ++GameConstants::signaldemage;
        rule_steps::SetNoticeTime(1);
        rule_steps::CheckHealth();
        return;
    }
    if (std::exchange(msgDisplayed, true)) return;
    for (const Ref<Object>& related : relatedObj) {
        if (related) related->SetActive(false);
    }
    rule_steps::SetNoticeTime(5);
    rule_steps::ShowRemark(msg, rule_steps::Face::Angry);
}

void AuthorizedVehicle_Check::OnCarEnter() {
    if (!parkingSpot || !player_car::IsAuthorised()) return;
    parkingSpot->SetLocalPosition(parkingSpotPosition).SetLocalEuler(parkingSpotRotation);
}

void ColliderGeneric::OnStart() {
    if (!isCycling) After(static_cast<float>(selfDestroyTime), [this] { Self().SetActive(false); });
}

void ColliderGeneric::OnCarEnter() {
    rule_steps::Fine(ConsumableChangeType::Spent);
    rule_steps::ShowPenalty(isCycling ? "MaintainDistance.Text" : "Notification.SchoolbusStop.Text",
                            InGameNotificationType::NONE);
    if (!isCycling) Self().SetActive(false);
}

void infotextcolliderScript::OnCollisionEnter(const Collision& collision) {
    if (!collision.other.HasTag("Car")) return;
    rule_steps::SetNoticeTime(5);
    if (rule_steps::GatingLetsFine()) rule_steps::ShowPenalty("Info.Collider.Text");
}

void SignManager::OnStart() {
    if (GameManager::CurrentNumber() == 89 && stopCollider) stopCollider->SetActive(false);
}
