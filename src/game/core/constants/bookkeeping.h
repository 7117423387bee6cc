/*
 * Declares the counters, totals and source names that are kept in the save for reporting. The
 * currency totals are Computed, because their writes are clamped in the .cpp file, while the plain
 * counters are Stored values with a key and mostly a default.
 */
#pragma once

#include <string>

#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"

/// Totals and sources that exist to feed analytics.
namespace VNLGameConstants {

// Lifetime totals. They never go below 0.
extern const Computed<int> CoinsBought;
// A spend booked through IsCoinsBought lowers this only by what the bought total cannot cover:
// with 5 bought and 20 earned, a spend of 8 leaves 17 here.
extern const Computed<int> CoinsEarned;
// IsCoinsBought does not touch this total, so a spend has to be added here by a write of its own.
extern const Computed<int> CoinsSpent;
extern const Computed<int> TotalBlueprintsBought;
extern const Computed<int> TotalBlueprintsEarned;
extern const Computed<int> BlueprintsSpent;
extern const Computed<int> TotalKeysBought;
extern const Computed<int> TotalKeysEarned;
extern const Computed<int> KeysSpent;

/// Books a spend against the bought total first, then the earned one, and answers "BOUGHT" or "EARNED".
/// Call it once for each spend. The wallet is not touched.
std::string IsCoinsBought(int amount);
std::string IsBlueprintsBought(int amount);
// A tie that bought cannot cover still answers "BOUGHT": with both totals at 0, a spend of 3
// leaves them at 0 and gives that answer.
std::string IsKeysBought(int amount);

// The string is the key in the save. Changing it would make existing players start again from the
// default.
inline constexpr Stored<int> totalVideosWatched{"totalVideosWatched", 0};
inline constexpr Stored<int> totalRewardedVideosWatched{"totalRewardedVideosWatched", 0};
inline constexpr Stored<int> TotalInterstitialWatched{"TotalInterstitialWatched", 0};
inline constexpr Stored<int> RVInterstitials{"RVInterstitials", 0};
inline constexpr Stored<int> NoOFAdsWatched{"NoOFAdsWatched", 0};
inline constexpr Stored<int> NoOFAdsWatchedForCoins{"NoOFAdsWatchedForCoins", 0};
inline constexpr Stored<int> fb_watched_video{"fb_watched_video", 0};
inline constexpr Stored<int> fb_interstitial_impression{"fb_interstitial_impression", 0};
inline constexpr Stored<int> fb_rewarded_impression{"fb_rewarded_impression", 0};
inline constexpr Stored<int> fb_iap_viewed{"fb_iap_viewed", 0};
inline constexpr Stored<int> fb_bought_iap{"fb_bought_iap", 0};
inline constexpr Stored<int> fb_unlock_car{"fb_unlock_car", 0};
inline constexpr Stored<int> fb_scolvar_played{"fb_scolvar_played", 0};
inline constexpr Stored<int> fb_challenges_played{"fb_challenges_played", 0};
inline constexpr Stored<int> fb_free_drive_played{"fb_free_drive_played", 0};
inline constexpr Stored<int> fb_total_coins_spent{"fb_total_coins_spent", 0};
inline constexpr Stored<int> fb_total_coins_spent_on_cars{"fb_total_coins_spent_on_cars", 0};
inline constexpr Stored<int> fb_total_coins_earned{"fb_total_coins_earned", 0};
inline constexpr Stored<int> StoreAccessCounter{"StoreAccessCounter", 0};
// A float, so the sum can hold fractions, unlike the whole-number counters above.
inline constexpr Stored<float> TotalBannerRevenueLTV{"TotalBannerRevenueLTV", 0};
inline constexpr Stored<float> TotalInterstitialRevenueLTV{"TotalInterstitialRevenueLTV", 0};
inline constexpr Stored<float> TotalRewardedRevenueLTV{"TotalRewardedRevenueLTV", 0};

// A bare key without a Stored beside it, so its users must agree on the type and default
// themselves.
inline constexpr char KEY_INTERSTITIALADVIDEOWATCHEDINLIFETIME[] = "lifetimeInterstitialVideoWatched";
inline constexpr char KEY_VIDEOWATCHEDINLIFETIME[] = "lifetimeVideoWatched";
inline constexpr char KEY_VIDEOLEVELWISEADCOUNT[] = "ADCount";
inline constexpr char KEY_VIDEOLEVELWISELASTLEVEL[] = "ADlastLevel";
inline constexpr char KEY_VIDEOLEVELWISELASTMODE[] = "ADlastMode";
// The level is kept as text: its default is the string "0", not a number.
inline constexpr Stored<std::string> VideoLevelwiseLastLevel{KEY_VIDEOLEVELWISELASTLEVEL, "0"};
inline constexpr Stored<std::string> VideoLevelwiseLastMode{KEY_VIDEOLEVELWISELASTMODE, "None"};
inline constexpr Stored<std::string> GarageSource{"GarageSource"};
inline constexpr Stored<std::string> FreeGiftRewardSource{"FreeGiftRewardSource"};
inline constexpr Stored<std::string> lastUnlockedLevelGA{"lastUnlockedLevelGA"};

}  // namespace VNLGameConstants
