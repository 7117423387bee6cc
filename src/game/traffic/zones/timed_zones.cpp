#include "game/traffic/zones/timed_zones.h"

#include "game/core/constants/economy.h"
#include "game/traffic/player_car.h"
#include "game/traffic/zones/rule_steps.h"

void TimedZone::Update() {
    if (startTimer) timer += clocks::DeltaTime();
}

void TimedZone::OnCarStay() {
    if (timer > waitTime) Penalise();
}

void TimedZone::OnCarExit() {
    timer = 0;
    startTimer = false;
    isTriggered = false;
}

void TimedZone::Penalise() {
    if (std::exchange(isTriggered, true)) return;
    rule_steps::Fine();
    rule_steps::ShowPenalty(reason);
}

void NoZoneTrigger::OnCarStay() {
    startTimer = true;
    TimedZone::OnCarStay();
}

void Flaggers_Trigger::OnCarStay() {
    if (!player_car::Find()) return;
    if (!player_car::IsStanding()) return Penalise();

    startTimer = true;
    if (timer <= waitTime || std::exchange(isTriggered, true)) return;
    rule_steps::RewardAndTotal(VNLGameConstants::RoadSignsCoinsReward, ConsumableChangeType::EarnedRoadsignFollow,
                               reasonFollowed);
}
