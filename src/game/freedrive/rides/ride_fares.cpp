#include "game/freedrive/rides/ride_fares.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/net/intake.h"

namespace MissionVariables {
namespace {

/// A count times a remote amount, in 64 bits and within 0 to a billion: a remote amount near the top of an int would
/// wrap round, and one below 0 would pay for a hit.
int64_t Times(int64_t count, int64_t amount) {
    return intake::Amount(intake::Amount(count) * intake::Amount(amount));
}

}  // namespace

void Init(int damageAtStart, int rulesBrokenAtStart) {
    damageAtMissionStart = damageAtStart;
    rulesBrokenAtMissionStart = rulesBrokenAtStart;
}

int GetActualFareAmount(float distanceInMiles) {
    int fare = 0;
    if (distanceInMiles <= 0.5f) {
        fare = Rng().Range(185, 201);
    } else if (static_cast<double>(distanceInMiles) <= 1.2) {
        // Against the double 1.2: a single 1.2 lies just above it and pays the top band.
        fare = Rng().Range(225, 251);
    } else {
        fare = Rng().Range(275, 300);
    }
    return static_cast<int>(Times(fare, FareMultiplier.Get()));
}

int GetDamageCount(int currentDamage, int maxDamage) {
    return maxDamage - currentDamage;
}

int GetRulesBroken(int currentRulesBroken) {
    return std::clamp(currentRulesBroken - rulesBrokenAtMissionStart, 0, kMostRulesCounted);
}

int GetDamagePenalty(int damages) {
    return static_cast<int>(Times(Times(damages, DeductAmount.Get()), FareMultiplier.Get()));
}

int GetRulesBrokenPenalty(int rulesBroken) {
    return static_cast<int>(Times(Times(rulesBroken, RuleDeductAmount), FareMultiplier.Get()));
}

int CalculateStarsWon(int damages, int rulesbroken) {
    const int byDamage = damages > 0 ? 1 : 0;
    const int byRules = rulesbroken > 2 ? 1 : 0;
    LogInfo(Format("@ starsLostByDamage {0}", byDamage));
    LogInfo(Format("@ starsLostByRules {0}", byRules));
    LogInfo(Format("@ totalStarsLost {0}", byDamage + byRules));
    return 3 - byDamage - byRules;
}

int GetMissionTime() {
    const double milliseconds = clocks::LocalNow().SecondsSince(MissionStartTime) * 1000;
    return static_cast<int>(static_cast<float>(milliseconds / 1000));
}

}  // namespace MissionVariables

RideResult RideResult::Of(int currentHealth, int maxHealth, int rulesBrokenNow, int multiplier) {
    using namespace MissionVariables;
    RideResult result;
    result.damageCaused = GetDamageCount(currentHealth, maxHealth);
    result.rulesBroken = GetRulesBroken(rulesBrokenNow);
    result.damagePenalty = GetDamagePenalty(result.damageCaused);
    result.rulesBrokenPenalty = GetRulesBrokenPenalty(result.rulesBroken);
    result.fare = ActualFareAmount;
    // Each term within 0 to a billion, so the difference fits an int.
    result.earned = TotalEarnedAmount = static_cast<int>(intake::Amount(int64_t{ActualFareAmount}) -
                                                         result.rulesBrokenPenalty - int64_t{result.damagePenalty});
    result.starsWon = CalculateStarsWon(result.damageCaused, result.rulesBroken);
    result.multipliedEarningsAmount = result.earned * (multiplier - 1);
    return result;
}
