/*
 * Judges the car at red lights, stop signs and yield signs, and answers with fines, counted
 * breaks, lost health or praise. A sign works as a pair of zones: the approach follows the car's
 * speed and switches the stop line off once the car is slow enough, and in StopSign1 a line that
 * is still on penalises the crossing. Leaving the approach puts the line back for the next pass.
 */
#include "game/traffic/zones/signal_zones.h"

#include "engine/text/localisation.h"
#include "game/core/constants/economy.h"
#include "game/core/game_constants.h"
#include "game/core/mission_event_tracker.h"
#include "game/core/score_manager.h"
#include "game/device/languages/localisation_constants.h"
#include "game/traffic/player_car.h"
#include "game/traffic/road_speed.h"
#include "game/traffic/traffic_state.h"
#include "game/traffic/zones/rule_steps.h"
#include "game/vehicle/vehicle_control.h"

namespace {

constexpr float kYieldSpeed = 20;  // Miles an hour.

/// On the car's read-out, not the rule speed.
bool IsSlowEnough(const VehicleControl& car, bool yielding) {
    return car.speed <= (yielding ? kYieldSpeed : kStandingMph);
}

template <class Sign>
void RestoreStopLine(const Ref<Object>& line) {
    if (!line) return;
    line->SetActive(true);
    // A StopSign1 line that penalised a car keeps its own carStopped set, and would let the next
    // crossing go unjudged if this were not cleared.
    if (auto* stopper = line->Get<Sign>()) stopper->carStopped = false;
}

}  // namespace

void TrafficDetector::OnCarEnter() {
    if (detect) {
        // In this role the zone does not fine; it turns another zone red, and that one's OnEnable
        // clears the mark.
        auto* armed = detector ? detector->GetInParents<TrafficDetector>() : nullptr;
        if (armed) armed->isRed = true;
        return;
    }
    if (!isRed) return;
    ScoreManager::UpdateCoinBalance(-VNLGameConstants::TrafficSignalsCoinsPenalty, ConsumableChangeType::Penalty);
    rule_steps::CountBreak(reason, rule_steps::Wording::Key, rule_steps::Report::Separately);
    ++GameConstants::signaldemage;
    rule_steps::SetNoticeTime(1);  // After the notice, so that it is what a police stop that follows waits.
    rule_steps::ReportBreak();
}

void StopSign::OnStart() {
    rule_steps::ChooseLifeLossTexts(*this);
    if (myChild) myChild->SetParent(Self().Parent());
}

void StopSign::OnCarEnter() {
    if (!isStopper) playerCar = CarAbove();
}

void StopSign::Reset() {
    if (Self().Parent()) Self().Parent()->SetActive(true);
    if (myChild) myChild->SetActive(true);
    collidedWithWrongSide = false;
    rewarded = false;
}

void StopSign::OnCarStay() {
    if (isStopper || !playerCar) return;
    rule_steps::RegisterForRearming(*this);
    if (!IsSlowEnough(*playerCar, isYieldStopSign)) return;

    carStopped = true;
    // A car marked as coming from the wrong side still has the line removed; it just goes without
    // the reward.
    if (myChild) myChild->SetActive(false);
    if (!rewarded && !collidedWithWrongSide) Praise();
}

void StopSign::Praise() {
    rewarded = true;
    collidedWithWrongSide = true;
    const int reward = VNLGameConstants::RoadSignsCoinsReward;
    ScoreManager::UpdateCoinBalance(reward, ConsumableChangeType::EarnedRoadsignFollow);
    if (Self().Parent()) Self().Parent()->SetActive(false);
    if (isYieldStopSign) {
        MissionSystem::MissionEventTracker::YieldSignFollowed();
    } else {
        MissionSystem::MissionEventTracker::StopSignFollowed();
    }
    // After the trackers have heard of it, so that nothing they set off covers the praise.
    using namespace LocalisationConstants;
    rule_steps::ShowAmount(reward,
                           std::string(isYieldStopSign ? YieldFollowedLocalisationKey : StopFollowedLocalisationKey));
}

void StopSign::OnCarExit() {
    if (isStopper) return;
    // rewarded stays set, so a second stop earns nothing until Reset runs.
    collidedWithWrongSide = false;
    carStopped = false;
    playerCar = nullptr;
    RestoreStopLine<StopSign>(myChild);
}

void CorrectEntryForStop::OnCarEnter() {
    // The mark has to be set before the car slows inside the sign, because the reward is decided
    // there, and leaving the sign clears it.
    if (myStop) myStop->collidedWithWrongSide = true;
}

void StopSign1::OnStart() {
    rule_steps::ChooseLifeLossTexts(*this);
    if (!isStopper && Self().ChildCount() > 0) myChild = Self().Child(0);
}

void StopSign1::OnCarEnter() {
    if (!isStopper) {
        playerCar = CarAbove();
        return;
    }
    if (carStopped || !rule_steps::HasLevel()) return;
    rule_steps::NoteBreak();
    if (instantGameOver) {
        // At once, even with a revive to come.
        rule_steps::TakeAllHealth();
        rule_steps::LoseLevel();
    }
    rule_steps::CheckHealth();
    carStopped = true;
    if (disableAfterStop) Self().SetActive(false);
}

void StopSign1::OnCarStay() {
    if (isStopper || !playerCar || !IsSlowEnough(*playerCar, isYieldStopSign)) return;
    carStopped = true;
    // Switching the line off is what spares the car, since the line tests its own carStopped and
    // not this one.
    if (myChild) myChild->SetActive(false);
}

void StopSign1::OnCarExit() {
    if (isStopper) return;
    carStopped = false;
    playerCar = nullptr;
    RestoreStopLine<StopSign1>(myChild);
}

void TrafficSignalTrigger::OnCreate() {
    _signalMessage = Tr(SignalMessage);
    // Dates the start back by one interval, so a new signal already has a full interval behind it:
    // with an interval of 30, one created at 100 starts from 70.
    TriggerStartTime = clocks::Time() - ActivateAfterInterval();
}

void TrafficSignalTrigger::SetSignalDoneTime() {
    TriggerStartTime = clocks::Time();
}

float TrafficSignalTrigger::ActivateAfterInterval() const {
    return VNLGameConstants::TrafficSignalActivateTime;
}

bool TrafficSignalTrigger::isCarEnteringFromRightSide() const {
    const Object* car = player_car::FindObject();
    // For unit vectors 0.8 is about 37 degrees, so the car must head within that angle of the
    // zone's right-hand axis. No car gives false.
    return car && glm::dot(car->Forward(), Self().Right()) > 0.8f;
}
