/*
 * Judges how the car uses its lane: forbidden entries, crossed lines, U-turns, wrong headings and
 * passenger lanes. Each zone decides from its flags and the car's state whether a rule is broken,
 * then composes the fine, notice, reminder and health check from `rule_steps`. One-way zones also
 * work in pairs, as a trigger child or a turn detector changes what the zone itself does on entry.
 */
#include "game/traffic/zones/lane_zones.h"

#include "game/core/constants/text_keys.h"
#include "game/core/game_constants.h"
#include "game/traffic/level_link.h"
#include "game/traffic/player_car.h"
#include "game/traffic/zones/rule_steps.h"
#include "game/vehicle/vehicle_control.h"

using rule_steps::Face;

namespace {

constexpr InGameNotificationType kRemark = InGameNotificationType::NONE;

}  // namespace

void TurnRestriction::OnCarEnter() {
    isActive = true;
    if (oneWay) oneWay->SetActive(true);
}

void TurnRestriction::OnCarExit() {
    // Leaving an ordinary area keeps the restriction armed, so that it still holds when the car
    // reaches the turn; only an exit area looks for a detector to disarm.
    auto* detector = isExitArea && Self().Parent() ? Self().Parent()->Get<TurnRestriction>() : nullptr;
    if (detector) detector->isActive = false;
}

void OneWay::OnCarEnter() {
    if (!rule_steps::HasLevel()) return;
    // The trigger child never fines; it only marks the zone on its parent as permitted.
    if (isTrigger) return SetPermission(true);
    if (isTriggered || rewarded) return;

    rewarded = !isTurnRestriction;
    TrafficLevel::ruleIgnored.Raise();
    // An unarmed turn restriction skips the fine, the notice and the health check, but the signal
    // damage below is still counted.
    if (!isTurnRestriction || (myTurnDetector && myTurnDetector->isActive)) Penalise();
    ++GameConstants::signaldemage;
    LogInfo("taking signal damage");
    player_car::SpareNextCollision();
}

void OneWay::OnCarExit() {
    SetPermission(false);
    rewarded = false;
}

void OneWay::SetPermission(bool allowed) {
    // Leaving the trigger child withdraws the permission again, so the two volumes must overlap:
    // the car has to enter the zone before it has left the trigger. Leaving the child later,
    // inside the zone, does no harm, as the zone judges only on entry.
    OneWay* zone = isTrigger && Self().Parent() ? Self().Parent()->Get<OneWay>() : this;
    if (zone) zone->isTriggered = allowed;
}

void OneWay::Penalise() {
    rule_steps::SetNoticeTime(5);
    // In free drive with a mission but no event, the break is counted and announced without
    // costing coins. The health check below runs in either case.
    if (rule_steps::GatingLetsAct()) {
        if (rule_steps::GatingLetsFine()) rule_steps::FineAndTotal();
        rule_steps::RemindOfHeadlights(*this);
        CountBreak();
    }
    rule_steps::CheckHealth(instantGameOver);
}

void OneWay::CountBreak() {
    using rule_steps::Wording;
    struct Variant {
        bool applies;
        const char* text;
        Wording wording = Wording::Key;
    };
    // The first row that applies wins, so order is priority: a zone with both `isCentralLane` and
    // `isNoUTurn` speaks of the central lane. With no flag set, the last row gives the no-entry
    // text; `isStopSign` alone matches nothing and falls through to the missed stop.
    const Variant variants[] = {
        {isCentralLane, "Notification.CentralLaen.Text"},
        {isTurnRestriction, "TurnRestriction.Text"},
        {isDoNotPass, "ScolvarL15.Overtaking.Text"},
        {isNoUTurn, "Notification.UTurnNotAllowed.Text"},
        {isTurnOnlyLane, "Notification.TurnOnlyLane.Text"},
        {isCenterOnlyLane, "Notification.CenterLane.Text"},
        {keepRight, "Notification.KeepRight.Text"},
        {isStopSign && isNoLeftTurnAcrossTracks, "No Left Turn Across Tracks!", Wording::Verbatim},
        {isStopSign && isDontDriveonTracks, "Don't Drive on Tracks!", Wording::Verbatim},
        {!isStopSign, "NoEntry.Text"},
    };
    for (const Variant& variant : variants) {
        if (variant.applies) return rule_steps::CountBreak(variant.text, variant.wording);
    }
    rule_steps::CountBreak("Missed.Text");
    if (Self().Parent()) Self().Parent()->SetActive(false);
}

void DoubleLine::Reset() {
    Self().SetActive(true);
    // Needed besides switching the object on, since a line with this flag set ignores the car.
    damageDone = false;
}

void DoubleLine::OnCarEnter() {
    if (damageDone || rule_steps::IsValetParking()) return;
    // Announces the line as used; it switches itself off below and cannot come back without a
    // `Reset`.
    rule_steps::RegisterForRearming(*this);
    rule_steps::NoteBreak();
    rule_steps::RefreshHealth();
    if (rule_steps::GatingLetsFine()) rule_steps::FineAndTotal();
    rule_steps::CountBreakOnHud(Reason());
    LogInfo(Format("Line crossed ({0})", Self().name));
    damageDone = true;
    if (rule_steps::IsNightChapter()) rule_steps::SetNoticeTime(5);
    rule_steps::RemindOfHeadlights(*this);
    // Disabling clears the zone's record of the car, so no exit follows and a rearmed line sees a
    // fresh entry.
    Self().SetActive(false);
    rule_steps::RefreshCoinsIfSpent();
}

std::string DoubleLine::Reason() const {
    const int level = TrafficLevel::number();
    // The divider text comes first, but only in its levels: with `isDividerSign` in level 74 the
    // flags below decide.
    if ((isDividerSign && (level == 94 || level == 98)) || (isDividerSign2 && level == 74)) return laneDividerReason;
    if (isStayInLane) return stayInLaneText;
    return isDontDriveOnShoulder ? donotDriveOnShoulderText : "DoubleLineCrossed.Text";
}

void UTurn::OnCarEnter() {
    if (isCorrectSide || isWrongSide || !rule_steps::HasLevel()) return;
    rule_steps::NoteBreak();
    const int health = TrafficLevel::health();
    // With four units of health the first remark comes whatever is left, and may be followed by the second.
    if (health == 3 || TrafficLevel::fullHealth() == 4) rule_steps::ShowRemark(msg1, Face::Happy, kRemark);
    // Example: with full health of 4 and 1 left, `msg1` is shown above and `msg2` follows; with
    // full health of 3 and 1 left, only `msg2` is shown.
    if (health == 2) rule_steps::ShowRemark(msg1, Face::Happy, kRemark);
    if (health == 1) rule_steps::ShowRemark(msg2, Face::Angry, kRemark);
    rule_steps::CheckHealth(instantDeath);
}

void WrongSide::causeDamage() {
    LogInfo("Wrong Side");
    if (!rule_steps::HasLevel()) return;
    // Not clamped at zero, which is enough because `CheckHealth` treats anything below 1 as lost.
    TrafficLevel::healthSet.Raise(TrafficLevel::health() - 1);
    rule_steps::CheckHealth();
}

void WrongSide::OnCarEnter() {
    const Object* car = player_car::FindObject();
    if (isMsgShowed || !car) return;
    const float yaw = YawOf(car->Forward());
    LogInfo(Format("Wrong side? The rotation's y is {0}, the yaw {1}", car->Rotation().y, yaw));
    // The yaw rather than the sign of the rotation's y: a rotation and its negative turn the car alike, so that sign
    // says nothing of the way the car faces.
    if (yaw > 180) return;
    // Set only once a wrong heading is found: a pass at yaw 270 leaves the zone ready, and a later
    // one at yaw 90 still gets the message.
    isMsgShowed = true;
    rule_steps::SetNoticeTime(2);
    rule_steps::ShowRemark(msg, Face::Angry);
}

void HOVL::OnStart() {
    car = rule_steps::LevelCar();
}

void HOVL::OnCarStay() {
    if (!rule_steps::TakeCar(car) || isPassengerMoreThanOne || !rule_steps::HasLevel()) return;
    rule_steps::Fine();
    rule_steps::CountBreakOnHud(reason);
    rule_steps::NoteBreak();
    // Hands over the car it already holds, which spares a lookup on each physics step.
    rule_steps::RemindOfHeadlights(*this, InGameNotificationType::NONE, car.Get());
}
