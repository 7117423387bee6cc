/*
 * Times how long a car stays in a zone and fines or rewards it once per pass. What starts the
 * timer differs from zone to zone; leaving clears the timer and the mark, which readies the next
 * pass.
 */
#include "game/traffic/zones/timed_zones.h"

#include "game/core/constants/economy.h"
#include "game/traffic/road_speed.h"
#include "game/traffic/zones/rule_steps.h"
#include "game/vehicle/vehicle_control.h"

void TimedZone::Update() {
    if (startTimer) timer += clocks::DeltaTime();
}

void TimedZone::OnCarStay() {
    if (timer > waitTime) Penalise(reason);
}

void TimedZone::OnCarExit() {
    timer = 0;
    startTimer = false;
    isTriggered = false;
}

void TimedZone::Penalise(const std::string& text) {
    if (std::exchange(isTriggered, true)) return;
    rule_steps::Fine();
    rule_steps::ShowPenalty(text);
}

void NoZoneTrigger::OnCarStay() {
    startTimer = true;
    TimedZone::OnCarStay();
}

void Flaggers_Trigger::OnStart() {
    vCar = rule_steps::LevelCar();
}

void Flaggers_Trigger::OnCarStay() {
    if (!rule_steps::TakeCar(vCar)) return;
    if (vCar->speed > kStandingMph) return Penalise(reasonNotFollowed);

    startTimer = true;
    // The reward marks the pass as dealt with too, so driving off afterwards brings no fine.
    if (timer <= waitTime || std::exchange(isTriggered, true)) return;
    rule_steps::RewardAndTotal(VNLGameConstants::RoadSignsCoinsReward, ConsumableChangeType::EarnedRoadsignFollow,
                               reasonFollowed);
}
