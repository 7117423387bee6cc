#pragma once

#include "engine/storage/stored.h"

/// The state that the open-world ad break shares with the ad service.
namespace OpenWorldVariables {

inline constexpr Stored<float> OpenWorldInterstitialTimer{"OpenWorldInterstitialTimer", 240};   ///< Seconds.
inline constexpr Stored<int> OpenWorldInterstitialRewardAmount{"OpenWorldIRewardAmount", 200};  ///< Coins.

inline bool isInterstitialReady = false;
inline bool IsOpenWorldInterstitialWatched = false;  ///< The ad on screen is the ad break's.
inline int NoAdsCounter = 0;                         ///< No-ads offers shown in this run.
inline int InterstitialAdsCount = 0;                 ///< Ad-break adverts shown in this run.

}  // namespace OpenWorldVariables
