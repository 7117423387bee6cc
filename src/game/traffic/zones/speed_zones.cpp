/*
 * Penalises a car for its speed inside a zone. The latched zones share one OnCarStay, which asks
 * the subclass whether the speed breaks its rule and then has it penalise once per pass; the
 * others test on each step or entry. Several penalties go through PenaliseSpeed, which fixes the
 * order of fine, notice, bookkeeping and reminder. The skid zone takes grip instead of coins, and
 * the roll-over zone ends the level.
 */
#include "game/traffic/zones/speed_zones.h"

#include "engine/scene/scenes.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/game_constants.h"
#include "game/traffic/level_link.h"
#include "game/traffic/player_car.h"
#include "game/traffic/road_speed.h"
#include "game/traffic/zones/rule_steps.h"
#include "game/vehicle/vehicle_control.h"

namespace {

constexpr float kNormalGrip = 3;
constexpr float kSkiddingGrip = 0.5f;
constexpr float kRollOverTime = 4;  // Seconds.

/// Takes the car when it is missing, and tests nothing on that step.
bool IsFasterThan(Ref<VehicleControl>& car, int limit) {
    // TakeCar comes before the read of car->speed because it is what guarantees a car.
    return rule_steps::HasLevel() && rule_steps::TakeCar(car) && RuleSpeed(car->speed) > static_cast<float>(limit);
}

struct Penalty {
    InGameNotificationType reminder = InGameNotificationType::NONE;
    rule_steps::Report report = rule_steps::Report::AfterNotice;
    bool showsDamage = false;  ///< A latched zone shows the damage before the reminder; its caller tests the health.
    bool showsAmount = false;  ///< Shows the amount taken, once it has been taken, before the notice.
};

/// The fine, the count, notice and report, then the break's bookkeeping, and the night reminder last.
void PenaliseSpeed(const HeadlightTexts& zone, const VehicleControl& car, const std::string& reason,
                   Penalty penalty = {}) {
    rule_steps::Fine();
    if (penalty.showsAmount) rule_steps::ShowAmount(-rule_steps::RoadSignFine(), reason);
    rule_steps::CountBreakOnHud(reason, penalty.report);
    rule_steps::NoteBreak();
    if (penalty.showsDamage && TrafficHud::shown()) rule_steps::RefreshHealth();
    rule_steps::RemindOfHeadlights(zone, penalty.reminder, &car);
}

constexpr Penalty kLatched{.showsDamage = true};

void SetGrip(float stiffness) {
    if (VehicleControl* car = player_car::Find()) car->carSetting.stiffness = stiffness;
}

}  // namespace

void LatchedSpeedZone::OnStart() {
    car = rule_steps::LevelCar();
    rule_steps::ChooseLifeLossTexts(*this);
}

void LatchedSpeedZone::OnCarStay() {
    if (!rule_steps::TakeCar(car) || damageReceived || !rule_steps::HasLevel() || !IsBrokenAt(car->speed)) return;
    // Set before Penalise, and also when the free-drive gating keeps the penalty quiet, so a car
    // that slows and speeds up again is judged once until it leaves.
    damageReceived = true;
    Penalise();
    rule_steps::CheckHealth();
}

bool SpeedLimits::IsBrokenAt(float mph) const {
    return RuleSpeed(mph) > static_cast<float>(speedLimit);
}

void SpeedLimits::Penalise() {
    LogInfo(Format("Speed {0} in a limit of {1} ({2})", RuleSpeed(car->speed), speedLimit, Self().name));
    if (!rule_steps::GatingLetsAct()) return;
    // A ride without an event gets past the first gate and not this one: the break is counted and
    // shown, but no coins are taken.
    if (rule_steps::GatingLetsFine()) rule_steps::FineAndTotal();
    rule_steps::CountBreak(isSchoolSpeedLimit ? schoolLimitText : reason);
    rule_steps::NoteBreak();
}

bool MinSpeedLimit::IsBrokenAt(float mph) const {
    return RuleSpeed(mph) < static_cast<float>(speedLimit);
}

void MinSpeedLimit::Penalise() {
    // Slow traffic wins over a blocked road, and both replace the zone's own reason.
    if (slowTraffic) return PenaliseSpeed(*this, *car, "Notification.SlowTraffic.Text", kLatched);
    PenaliseSpeed(*this, *car, isDontBlockRoad ? "BlockTheBox.Text" : reason, kLatched);
}

bool MinMaxSpeedLimit::IsBrokenAt(float mph) const {
    // With the default window of 30 to 80 a read-out of 15 to 40 is allowed: 14 doubles to 28 and
    // is too slow, 41 doubles to 82 and is too fast.
    return 2 * mph < static_cast<float>(minSpeedLimit) || 2 * mph > static_cast<float>(maxSpeedLimit);
}

void MinMaxSpeedLimit::Penalise() {
    if (isDontBlockRoad) return PenaliseSpeed(*this, *car, "Notification.DontBlockRoad.Text", kLatched);
    PenaliseSpeed(*this, *car, reason, {.showsDamage = true, .showsAmount = true});
}

void MultipleSpeedLimit::OnStart() {
    car = rule_steps::LevelCar();
    const bool night = rule_steps::IsNightChapter();
    // Chosen once, so a later change of the day or night limit has no effect on a zone that has
    // started.
    speedLimit = night ? nightSpeedLimit : daySpeedLimit;
    reason = night ? nightReason : dayReason;
}

void MultipleSpeedLimit::OnCarStay() {
    if (IsFasterThan(car, speedLimit)) PenaliseSpeed(*this, *car, reason);
}

void BridgeSpeedLimit::OnStart() {
    car = rule_steps::LevelCar();
}

void BridgeSpeedLimit::OnCarStay() {
    // This zone tells the police before it tells the driver, and counts its reminders as broken rules.
    const Penalty penalty{InGameNotificationType::SignalNotFollowed, rule_steps::Report::BeforeNotice};
    if (IsFasterThan(car, speedLimit)) PenaliseSpeed(*this, *car, reason, penalty);
}

void PhotoEnforced_Trigger::OnStart() {
    vCar = rule_steps::LevelCar();
}

void PhotoEnforced_Trigger::OnCarEnter() {
    // If the car is missing, this entry takes it and passes without a photo.
    if (!IsFasterThan(vCar, allowedSpeedLimit)) return;
    rule_steps::Fine();
    // Separately holds back the police report until ReportBreak, after the notice time has been
    // set.
    rule_steps::CountBreak(reason, rule_steps::Wording::Key, rule_steps::Report::Separately);
    LogInfo(Format("Photographed at {0} in a limit of {1}", RuleSpeed(vCar->speed), allowedSpeedLimit));
    ++GameConstants::signaldemage;
    rule_steps::SetNoticeTime(1);
    rule_steps::ReportBreak();
    ScreenshotEffect();
}

void TruckRollOver_Trigger::OnStart() {
    vCar = rule_steps::LevelCar();
}

void TruckRollOver_Trigger::OnCarStay() {
    // Each too fast step would start a roll-over of its own; the first to finish ends the level, so one will do.
    if (IsFasterThan(vCar, allowedSpeedLimit) && !rollingOver.IsRunning()) rollingOver = Start(RollOver());
}

Routine TruckRollOver_Trigger::RollOver() {
    // Slowing down or leaving the zone does not stop the count.
    co_await Seconds(kRollOverTime);
    VNLGameConstants::Level_win_lose = false;
    rule_steps::LoseLevel();
    scenes::Load("GameOver");
}

void SkidSign::OnCarStay() {
    // At exactly 20, the default, the car already skids; grip returns on the first step below it.
    SetGrip(player_car::Speed() < static_cast<float>(skidSpeedLimit) ? kNormalGrip : kSkiddingGrip);
}

void SkidSign::OnCarExit() {
    SetGrip(kNormalGrip);
}

void SpeedCollider::OnStart() {
    if (VNLGameConstants::isMissionMode && SpeedColliders) SpeedColliders->SetActive(false);
}
