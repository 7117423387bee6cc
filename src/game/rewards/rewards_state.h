#pragma once

/// Open reward screens. None of it is stored.
namespace VNLGameConstants {

inline bool isRewardedScreenOpen = false;
inline bool insufficientSpinWheel = false;
// The daily rewards' screens. TODO(rewards): nothing opens them yet, so these stay false and the back key finds none.
inline bool DailyRewardOpen = false;
inline bool RewardsOpen = false;
inline bool ShowingDailyRewardsFromFreeGift = false;
inline bool isRewaRewardInterfaceOpen = false;

}  // namespace VNLGameConstants
