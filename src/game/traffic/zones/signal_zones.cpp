#include "game/traffic/zones/signal_zones.h"

#include "game/core/constants/economy.h"
#include "game/core/constants/level_results.h"
#include "game/core/game_constants.h"
#include "game/core/score_manager.h"
#include "game/missions/mission_event_tracker.h"
#include "game/traffic/player_car.h"
#include "game/traffic/zones/rule_steps.h"

namespace {

constexpr float kYieldSpeed = 20;  // Miles an hour.

bool IsSlowEnough(bool yielding) {
    return player_car::Find() && (yielding ? player_car::Speed() <= kYieldSpeed : player_car::IsStanding());
}

template <class Sign>
void RestoreStopLine(const Ref<Object>& line) {
    if (!line) return;
    line->SetActive(true);
    if (auto* stopper = line->Get<Sign>()) stopper->carStopped = false;
}

}  // namespace

void TrafficDetector::OnCarEnter() {
    if (detect) {
        auto* armed = detector ? detector->GetInParents<TrafficDetector>() : nullptr;
        if (armed) armed->isRed = true;
        return;
    }
    if (!isRed) return;
    ScoreManager::UpdateCoinBalance(-VNLGameConstants::TrafficSignalsCoinsPenalty, ConsumableChangeType::Penalty);
    rule_steps::CountBreak(reason);
    ++GameConstants::signaldemage;
    rule_steps::SetNoticeTime(1);
}

void StopSign::OnStart() {
    if (myChild) myChild->SetParent(Self().Parent());
}

void StopSign::Reset() {
    if (Self().Parent()) Self().Parent()->SetActive(true);
    if (myChild) myChild->SetActive(true);
    collidedWithWrongSide = false;
    rewarded = false;
}

void StopSign::OnCarStay() {
    if (isStopper) return;
    rule_steps::RegisterForRearming(*this);
    if (!IsSlowEnough(isYieldStopSign)) return;

    carStopped = true;
    if (myChild) myChild->SetActive(false);
    if (!rewarded && !collidedWithWrongSide) Praise();
}

void StopSign::Praise() {
    rewarded = true;
    collidedWithWrongSide = true;
    rule_steps::Reward(VNLGameConstants::RoadSignsCoinsReward, ConsumableChangeType::EarnedRoadsignFollow,
                       isYieldStopSign ? "YieldFollowed.Text" : "StopFollowed.Text");
    if (Self().Parent()) Self().Parent()->SetActive(false);
    if (isYieldStopSign) {
        MissionSystem::MissionEventTracker::YieldSignFollowed();
    } else {
        MissionSystem::MissionEventTracker::StopSignFollowed();
    }
}

void StopSign::OnCarExit() {
    if (isStopper) return;
    collidedWithWrongSide = false;
    carStopped = false;
    RestoreStopLine<StopSign>(myChild);
}

void CorrectEntryForStop::OnCarEnter() {
    if (myStop) myStop->collidedWithWrongSide = true;
}

void StopSign1::OnStart() {
    if (!isStopper && Self().ChildCount() > 0) myChild = Self().Child(0);
}

void StopSign1::OnCarEnter() {
    if (!isStopper || carStopped || !rule_steps::HasLevel()) return;
    rule_steps::NoteBreak();
    rule_steps::CheckHealth(instantGameOver);
    if (instantGameOver) rule_steps::LoseLevel();
    carStopped = true;
    if (disableAfterStop) Self().SetActive(false);
}

void StopSign1::OnCarStay() {
    if (isStopper || !IsSlowEnough(isYieldStopSign)) return;
    carStopped = true;
    if (myChild) myChild->SetActive(false);
}

void StopSign1::OnCarExit() {
    if (isStopper) return;
    carStopped = false;
    RestoreStopLine<StopSign1>(myChild);
}

void TrafficSignalTrigger::OnCreate() {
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
    return car && glm::dot(car->Forward(), Self().Right()) > 0.8f;
}
