#pragma once

#include <string>
#include <vector>

#include "engine/storage/stored.h"

/// The stored state of the crates.
namespace VNLGameConstants {

/// Server time, in epoch milliseconds as text, of the last free-crate claim.
inline constexpr Stored<std::string> freeCrateClaimedTime{"freeCrateClaimedTime", "0"};
inline constexpr Stored<int> freeCrateOpenCount{"freeCrateOpenCount", 0};
inline constexpr Stored<int> vipCrateOpenCount{"vipCrateOpenCount", 0};
/// Videos that skip one free-crate wait, and those still owed for the current one.
inline constexpr Stored<int> freeCrateVideoCount{"freeCrateVideoCount", 1};
inline constexpr Stored<int> freeCrateNoAdsWatched{"freeCrateNoAdsWatched", 1};
/// VIP steps still needed, as last read, and as recorded when a VIP crate was opened.
inline constexpr Stored<int> vipCrateVideoCount{"vipCrateVideoCount", 0};
inline constexpr Stored<int> vipCrateNoAdsWatched{"vipCrateNoAdsWatched", 0};
/// Ads that paid a skip or a double: slot 0 rewarded videos, slot 1 other ads in their place.
inline constexpr Stored<std::vector<int>> crateFreeAdFill{"CrateFree_AdFill"};
inline constexpr Stored<std::vector<int>> crateVipAdFill{"CrateVIP_AdFill"};
inline constexpr Stored<std::vector<int>> crateFreeDoubleAdFill{"CrateFreeDouble_AdFill"};
inline constexpr Stored<std::vector<int>> crateVipDoubleAdFill{"CrateVIPDouble_AdFill"};
/// The picked reward of an opened crate, as JSON, until it is collected.
inline constexpr Stored<std::string> freeCratePendingReward{"freeCratePendingReward"};
inline constexpr Stored<std::string> vipCratePendingReward{"vipCratePendingReward"};
/// A crate reward was shown at least once.
inline constexpr Stored<bool> is_ftue_reward{"is_ftue_reward", false};

}  // namespace VNLGameConstants
