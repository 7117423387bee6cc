#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"

/// Reward and revive tables. A table in the preference store takes the place of the built-in one.
namespace VNLGameConstants {

inline constexpr std::array revive_coins_exp{200, 300, 400, 500, 600};
/// The coin price of a revive, counted from 0 in each run. Past the end of the table it is the last price.
int GetReviveCoinsExp(int revive);

inline constexpr int DailyRewardDays = 30;
extern const Computed<std::vector<bool>> DayDailyRewardCollected;
inline constexpr Stored<int> rewardSystemResetVideoCounter{"rewardSystemResetVideoCounter", 0};
/// What each of the 30 days gives, "coins:" and the amount, the first day first; the two lists are the same.
extern const std::vector<std::string> dailyRewards;
extern const std::vector<std::string> dailyRewards_alternate;
/// "coins:" and the amount, for a day counted from 0.
std::string GetDailyReward(int day);
std::string GetDailyRewardAlternate(int day);
bool DailyRewardAvailable();

extern const Computed<std::vector<int>> GetGiftRewards;
extern std::string GiftRewardsData;

/// The coins of a doubled reward; doubling is the caller's.
inline int GetDoubleCoinAmount(int coins) {
    return coins;
}

/// Today's date as a short text of the device's culture.
std::string GetCurrentDate();

}  // namespace VNLGameConstants
