#include <algorithm>

#include "game/core/constants/level_results.h"
#include "game/openworld/event_handler.h"

namespace {

constexpr int kMostDamages = 12;

/// The record of the registry's active event if it is of that kind; the results read it, not their own event's.
template <class Kind>
const typename Kind::RecordType* ActiveRecord() {
    const auto* event = dynamic_cast<const Kind*>(EventHandler::Registered());
    return event ? &event->data : nullptr;
}

}  // namespace

int SpeedLimitResult::GetDamageCount(int currentDamage, int maxDamage) {
    Damages = std::clamp(maxDamage - currentDamage, 0, kMostDamages);
    return Damages;
}

int SpeedLimitResult::GetDamagePenalty() const {
    const SpeedControlEventData* record = ActiveRecord<SpeedControlEvent>();
    return record ? Damages * record->damagePenaltyAmount : 0;
}

int SpeedLimitResult::CalculateStars() {
    if (Damages <= 0) return 3;
    return Damages <= 2 ? 2 : 1;
}

int SpeedLimitResult::CalculateTotalReward() {
    const SpeedControlEventData* record = ActiveRecord<SpeedControlEvent>();
    return (record ? record->rewardValue : 0) - GetDamagePenalty();
}

int ValetparkingResult::GetRulesBroken() const {
    return VNLGameConstants::noOfRulesNotFollowed;
}

int ValetparkingResult::GetRlueBrokenPenalty() const {
    const ValetParkingEventdata* record = ActiveRecord<ValetParkingEvent>();
    return record ? GetRulesBroken() * record->roadSignPenalty : 0;
}

int ValetparkingResult::CalculateStars() {
    const int broken = GetRulesBroken();
    if (broken <= 0) return 3;
    return broken == 1 ? 2 : 1;
}

int ValetparkingResult::CalculateTotalReward() {
    const ValetParkingEventdata* record = ActiveRecord<ValetParkingEvent>();
    totalReward = (record ? record->rewardValue : 0) - GetRlueBrokenPenalty();
    return totalReward;
}

int StuntEventResults::GetDamagePenalty() const {
    const StuntEventData* record = ActiveRecord<StuntEvent>();
    return record ? Damages * record->penalty() : 0;
}

int StuntEventResults::CalculateStars() {
    if (Damages > 2) return 1;
    return Damages == 0 ? 3 : 2;
}

int StuntEventResults::CalculateTotalReward() {
    const StuntEventData* record = ActiveRecord<StuntEvent>();
    totalReward = (record ? record->rewardValue : 0) - GetDamagePenalty();
    return totalReward;
}
