#pragma once

#include "engine/base/clocks.h"
#include "engine/storage/stored.h"
#include "game/openworld/ride_registry.h"

/// A ride's start values and amounts, and the arithmetic of its fare, penalties and stars.
namespace MissionVariables {

inline constexpr Stored<int> DeductAmount{"DeductAmount",
                                          20};  ///< Coins a point of health lost, before the multiplier.
inline constexpr int RuleDeductAmount = 5;      ///< Coins a broken rule, before the multiplier.
inline constexpr int kMostRulesCounted = 6;
inline constexpr float kMilesPerMetre = 0.000621f;

inline int damageAtMissionStart = 0;
inline int rulesBrokenAtMissionStart = 0;
inline DateTime MissionStartTime{};
inline int ActualFareAmount = 0;
inline int TotalEarnedAmount = 0;

inline int DamageAtMissionStart() {
    return damageAtMissionStart;
}
inline int RulesBrokenAtMissionStart() {
    return rulesBrokenAtMissionStart;
}

void Init(int damageAtStart, int rulesBrokenAtStart);
/// Coins: 185..200 up to half a mile, 225..250 up to 1.2 miles, 275..299 beyond; times the fare multiplier.
int GetActualFareAmount(float distanceInMiles);
int GetDamageCount(int currentDamage, int maxDamage);
/// Since the ride began, 0..6.
int GetRulesBroken(int currentRulesBroken);
int GetDamagePenalty(int damages);
int GetRulesBrokenPenalty(int rulesBroken);
/// 3, less one for any damage and one for three broken rules or more.
int CalculateStarsWon(int damages, int rulesbroken);
/// Whole seconds since the ride was accepted.
int GetMissionTime();

}  // namespace MissionVariables

/// What a finished ride comes to, as the reward screen shows it.
struct RideResult {
    int damageCaused = 0, rulesBroken = 0, damagePenalty = 0, rulesBrokenPenalty = 0;
    int fare = 0, earned = 0, starsWon = 0;
    int multipliedEarningsAmount = 0;  ///< What the video offer adds on top.

    static RideResult Of(int currentHealth, int maxHealth, int rulesBrokenNow, int multiplier);
};
