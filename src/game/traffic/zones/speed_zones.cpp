#include "game/traffic/zones/speed_zones.h"

#include "engine/scene/scenes.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/game_constants.h"
#include "game/traffic/player_car.h"
#include "game/traffic/road_speed.h"
#include "game/traffic/zones/rule_steps.h"
#include "game/vehicle/vehicle_control.h"

namespace {

constexpr float kNormalGrip = 3;
constexpr float kSkiddingGrip = 0.5f;
constexpr float kRollOverTime = 4;  // Seconds.

bool IsFasterThan(int limit) {
    return rule_steps::HasLevel() && RuleSpeed(player_car::Speed()) > static_cast<float>(limit);
}

void PenaliseSpeed(const HeadlightTexts& zone, const std::string& reason,
                   InGameNotificationType reminder = InGameNotificationType::NONE) {
    rule_steps::Fine();
    rule_steps::NoteBreak();
    rule_steps::CountBreakOnHud(reason);
    rule_steps::RemindOfHeadlights(zone, reminder);
}

void SetGrip(float stiffness) {
    if (VehicleControl* car = player_car::Find()) car->carSetting.stiffness = stiffness;
}

}  // namespace

void LatchedSpeedZone::OnCarStay() {
    if (damageReceived || !rule_steps::HasLevel() || !player_car::Find() || !IsBrokenAt(player_car::Speed())) return;
    damageReceived = true;
    Penalise();
    rule_steps::CheckHealth();
}

bool SpeedLimits::IsBrokenAt(float mph) const {
    return RuleSpeed(mph) > static_cast<float>(speedLimit);
}

void SpeedLimits::Penalise() {
    LogInfo(Format("Speed {0} in a limit of {1} ({2})", RuleSpeed(player_car::Speed()), speedLimit, Self().name));
    if (!rule_steps::GatingLetsAct()) return;
    if (rule_steps::GatingLetsFine()) rule_steps::FineAndTotal();
    rule_steps::NoteBreak();
    rule_steps::CountBreak(isSchoolSpeedLimit ? schoolLimitText : reason);
}

bool MinSpeedLimit::IsBrokenAt(float mph) const {
    return RuleSpeed(mph) < static_cast<float>(speedLimit);
}

void MinSpeedLimit::Penalise() {
    if (slowTraffic) return PenaliseSpeed(*this, "Notification.SlowTraffic.Text");
    PenaliseSpeed(*this, isDontBlockRoad ? "BlockTheBox.Text" : reason);
}

bool MinMaxSpeedLimit::IsBrokenAt(float mph) const {
    return 2 * mph < static_cast<float>(minSpeedLimit) || 2 * mph > static_cast<float>(maxSpeedLimit);
}

void MinMaxSpeedLimit::Penalise() {
    if (isDontBlockRoad) return PenaliseSpeed(*this, "Notification.DontBlockRoad.Text");
    rule_steps::ShowAmount(-rule_steps::RoadSignFine(), reason);
    PenaliseSpeed(*this, reason);
}

void MultipleSpeedLimit::OnStart() {
    const bool night = rule_steps::IsNightChapter();
    speedLimit = night ? nightSpeedLimit : daySpeedLimit;
    reason = night ? nightReason : dayReason;
}

void MultipleSpeedLimit::OnCarStay() {
    if (IsFasterThan(speedLimit)) PenaliseSpeed(*this, reason);
}

void BridgeSpeedLimit::OnCarStay() {
    if (IsFasterThan(speedLimit)) PenaliseSpeed(*this, reason, InGameNotificationType::SignalNotFollowed);
}

void PhotoEnforced_Trigger::OnCarEnter() {
    if (!IsFasterThan(allowedSpeedLimit)) return;
    rule_steps::Fine();
    rule_steps::CountBreak(reason);
    ++GameConstants::signaldemage;
    rule_steps::SetNoticeTime(1);
    photographed();
}

void TruckRollOver_Trigger::OnCarStay() {
    if (IsFasterThan(allowedSpeedLimit) && !rollingOver.IsRunning()) rollingOver = Start(RollOver());
}

Routine TruckRollOver_Trigger::RollOver() {
    co_await Seconds(kRollOverTime);
    VNLGameConstants::Level_win_lose = false;
    rule_steps::LoseLevel();
    scenes::Load("GameOver");
}

void SkidSign::OnCarStay() {
    SetGrip(player_car::Speed() < static_cast<float>(skidSpeedLimit) ? kNormalGrip : kSkiddingGrip);
}

void SkidSign::OnCarExit() {
    SetGrip(kNormalGrip);
}

void SpeedCollider::OnStart() {
    if (VNLGameConstants::isMissionMode && SpeedColliders) SpeedColliders->SetActive(false);
}
