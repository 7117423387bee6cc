#pragma once

#include <string>
#include <vector>

#include "engine/storage/stored.h"

/// The keys of the crates' counters and times in the preference store.
struct CrateSystemConstant {
    static constexpr char freeCrateClaimedTime[] = "freeCrateClaimedTime";
    static constexpr char freeCrateOpenCount[] = "freeCrateOpenCount";
    static constexpr char vipCrateOpenCount[] = "vipCrateOpenCount";
    static constexpr char freeCrateVideoCount[] = "freeCrateVideoCount";
    static constexpr char freeCrateNoAdsWatched[] = "freeCrateNoAdsWatched";
    static constexpr char vipCrateUnlockByCount[] = "vipCrateUnlockByCount";
    static constexpr char vipCrateUnlockByPreviousCount[] = "vipCrateUnlockByPreviousCount";
    static constexpr char vipCrateUnlockByMaxCount[] = "vipCrateUnlockByMaxCount";
    static constexpr char vipCrateVideoCount[] = "vipCrateVideoCount";
    static constexpr char vipCrateNoAdsWatched[] = "vipCrateNoAdsWatched";
    static constexpr char vipMaxWinCount[] = "vip_crate_max_win";  ///< Read by nothing in the crate flows.
};

/// The stored state of the crates.
namespace VNLGameConstants {

/// Server time, in epoch milliseconds as text, of the last free-crate claim.
inline constexpr Stored<std::string> freeCrateClaimedTime{CrateSystemConstant::freeCrateClaimedTime, "0"};
inline constexpr Stored<int> freeCrateOpenCount{CrateSystemConstant::freeCrateOpenCount, 0};
inline constexpr Stored<int> vipCrateOpenCount{CrateSystemConstant::vipCrateOpenCount, 0};
/// Videos that skip one free-crate wait, and those still owed for the current one.
inline constexpr Stored<int> freeCrateVideoCount{CrateSystemConstant::freeCrateVideoCount, 1};
inline constexpr Stored<int> freeCrateNoAdsWatched{CrateSystemConstant::freeCrateNoAdsWatched, 1};
/// VIP steps still needed, as last read, and as recorded when a VIP crate was opened.
inline constexpr Stored<int> vipCrateVideoCount{CrateSystemConstant::vipCrateVideoCount, 0};
inline constexpr Stored<int> vipCrateNoAdsWatched{CrateSystemConstant::vipCrateNoAdsWatched, 0};
/// Ads that paid a skip or a double: slot 0 rewarded videos, slot 1 other ads in their place.
inline constexpr Stored<std::vector<int>> crateFreeAdFill{"CrateFree_AdFill"};
inline constexpr Stored<std::vector<int>> crateVipAdFill{"CrateVIP_AdFill"};
inline constexpr Stored<std::vector<int>> crateFreeDoubleAdFill{"CrateFreeDouble_AdFill"};
inline constexpr Stored<std::vector<int>> crateVipDoubleAdFill{"CrateVIPDouble_AdFill"};
/// The picked reward of an opened crate, as JSON, until it is collected.
inline constexpr Stored<std::string> freeCratePendingReward{"freeCratePendingReward"};
inline constexpr Stored<std::string> vipCratePendingReward{"vipCratePendingReward"};

}  // namespace VNLGameConstants
