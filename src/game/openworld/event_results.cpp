#include <algorithm>

#include "engine/net/intake.h"
#include "game/core/constants/level_results.h"
#include "game/openworld/event_handler.h"

namespace {

constexpr int kMostDamages = 12;

/// A count of hits or broken rules times a remote penalty, in 64 bits: a penalty below 0 would pay the player, and
/// one near the top of an int would wrap round to a gift.
int Penalty(int64_t count, int64_t amount) {
    return static_cast<int>(intake::Amount(intake::Amount(count) * intake::Amount(amount)));
}

/// The reward less its penalty, each within 0 to a billion, so that the total always fits an int.
int Total(int64_t reward, int penalty) {
    return static_cast<int>(intake::Amount(reward) - penalty);
}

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
    return record ? Penalty(Damages, record->damagePenaltyAmount) : 0;
}

int SpeedLimitResult::CalculateStars() {
    if (Damages <= 0) return 3;
    return Damages <= 2 ? 2 : 1;
}

int SpeedLimitResult::CalculateTotalReward() {
    const SpeedControlEventData* record = ActiveRecord<SpeedControlEvent>();
    return Total(record ? record->rewardValue : 0, GetDamagePenalty());
}

int ValetparkingResult::GetRulesBroken() const {
    return VNLGameConstants::noOfRulesNotFollowed;
}

int ValetparkingResult::GetRlueBrokenPenalty() const {
    const ValetParkingEventdata* record = ActiveRecord<ValetParkingEvent>();
    return record ? Penalty(GetRulesBroken(), record->roadSignPenalty) : 0;
}

int ValetparkingResult::CalculateStars() {
    const int broken = GetRulesBroken();
    if (broken <= 0) return 3;
    return broken == 1 ? 2 : 1;
}

int ValetparkingResult::CalculateTotalReward() {
    const ValetParkingEventdata* record = ActiveRecord<ValetParkingEvent>();
    totalReward = Total(record ? record->rewardValue : 0, GetRlueBrokenPenalty());
    return totalReward;
}

int StuntEventResults::GetDamagePenalty() const {
    const StuntEventData* record = ActiveRecord<StuntEvent>();
    return record ? Penalty(Damages, record->penalty()) : 0;
}

int StuntEventResults::CalculateStars() {
    if (Damages > 2) return 1;
    return Damages == 0 ? 3 : 2;
}

int StuntEventResults::CalculateTotalReward() {
    const StuntEventData* record = ActiveRecord<StuntEvent>();
    totalReward = Total(record ? record->rewardValue : 0, GetDamagePenalty());
    return totalReward;
}
