#pragma once

#include <string>
#include <vector>

#include "engine/storage/stored.h"
#include "game/ads/ad_type.h"

/// What the two multiplier offers share: their stored values, the placement of their videos, and the "action" word
/// of their claim reports.
namespace VNLGameConstants {

/// Claims of the double and triple offers paid by a video, and by an interstitial shown in its place.
inline constexpr Stored<std::vector<int>> OW_RewardMulty_AdFill{"OW_RewardMulty_AdFill"};
/// The same for the wheel.
inline constexpr Stored<std::vector<int>> rewardMultiplier_Unlock_AdFill{"rewardMultiplier_Unlock_AdFill"};

}  // namespace VNLGameConstants

namespace multiplier_rewards {

/// The rewarded placement of a multiplier video where the player is: a city of free drive, or the lessons.
std::string VideoPlacement();
/// Counts a paid claim in a pair of counters, starting from `empty` when none is stored.
void CountClaim(const Stored<std::vector<int>>& counters, std::vector<int> empty, AdType paidBy);
/// "video", "rv_to_interstitials" or "combine", by what has paid the claims so far.
std::string ActionWord(const Stored<std::vector<int>>& counters);
/// The name of the passenger at the pick-up spot, or empty.
std::string PassengerName();

}  // namespace multiplier_rewards
