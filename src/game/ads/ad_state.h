/*
 * Holds the shared state of videos, interstitials and ad pauses as inline variables, so all
 * sources that include it read and write the same objects. Nothing here resets itself: a flag
 * keeps its value until some code writes it.
 */
#pragma once

#include <string>

// Declared without its enumerators, which is enough to store and copy a value; code that names one
// needs `ad_type.h`.
enum class IsWatchVideoSource;

/// Videos and interstitials in flight. A screen sets its flag before it asks; the ad service clears them all.
namespace VNLGameConstants {

// These are separate flags, so several can be set at once; nothing here makes them exclude each
// other.
inline bool isWatchVideoForRewardScreen = false;
inline bool isWatchVideoForRewardDoubleCoin = false;
inline bool isWatchVideoForCarUnlock = false;
inline bool isWatchVideoForCarUnlockFromGameOver = false;
inline bool isWatchVideoForCarColorUnlock = false;
inline bool isWatchVideoForChapterUnlockChallenge = false;
inline bool isWatchVideoForChapterUnlockFreeDrive = false;
inline bool isWatchVideoForCarUnlockNotEnoughCoin = false;
inline bool isWatchVideoForCarUnlockNotEnoughKey = false;
inline bool isWatchVideoForCarUnlockNotEnoughBlueprint = false;
inline bool isWatchVideoForChapterUnlockChallengeNotEnoughCoin = false;
inline bool isWatchVideoForChapterUnlockFreeDriveNotEnoughCoin = false;
inline bool isWatchVideoForCopBustingScreen = false;
inline bool isWatchVideoForNoAdsUnlock = false;
inline bool isWatchVideoForTestDriveUnlock = false;
inline bool isWatchVideoForTestDriveUnlockFromGameOver = false;
inline bool isWatchVideoForSecondTestDriveUnlockFromGameOver = false;
inline bool isWatchVideoForSkipLevel = false;
inline bool isWatchVideoFormCarDecal = false;
inline bool isWatchVideoFormCarPoliceDecal = false;
inline bool isWatchVideoFormCarNeon = false;
inline bool isWatchVideoFormCarSpoiler = false;
inline bool isWatchVideoFormCarRim = false;
inline bool isWatchVideoForMissionDoubleIt = false;
inline bool isWatchVideoForFreeDriveBreak = false;
inline bool isWatchReviveVideo = false;
inline bool isDoubleCoin = false;
inline bool doubleCoins = false;
// Starts as zero, which is `None` in the full enum; that name is not visible here.
inline IsWatchVideoSource isWatchVideoSource{};

inline bool isInterstitialLoaded = false;
inline bool isInterstitialRequested = false;
inline bool callInterstitialFirstTime = false;
inline bool startPauseAdsTimerInterim = false;
inline bool startPauseAdsTimerEnd = false;

// Screens and the back key stay passive while the game is paused for an ad.
inline bool isAdPauseEndScreen = false;
// `VNLAdHelper::IsAdFreePause` reads the three pause flags together: one of them is enough to keep
// the banner from being created or displayed. `isShowingAdBreak` is not part of that test.
inline bool isAdPauseInterimScreen = false;
inline bool isAdPauseFreeDrive = false;
inline bool isShowingAdBreak = false;

inline int FreeDriveAdBreakVideoCounter = 0;
inline std::string advertising_ID;
inline std::string rewardsystemClickedFrom = "interim_Screen";  ///< Where the rewards screen was opened.

}  // namespace VNLGameConstants
