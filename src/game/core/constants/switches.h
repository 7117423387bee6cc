/*
 * Pairs storage keys with the defaults that answer until something is stored. A constant here
 * holds just the key and the default, while the tuned value lives in storage, so a constexpr
 * object can still answer differently later in the same run. The plain ints have no key, and
 * altering one of them takes a rebuild.
 */
#pragma once

#include <string>

#include "engine/storage/stored.h"

/// Feature switches (1 is on), timers and limits, tunable by remote configuration.
namespace VNLGameConstants {

// Values for the int switches below, which are stored as numbers rather than bools.
inline constexpr int OnStatus = 1;
inline constexpr int OffStatus = 0;

// The three unlock switches start at 0, so they stay off until a 1 is stored under their keys.
inline constexpr Stored<int> OpenWorldForceUnlock{"OpenWorldForceUnlock", 0};
inline constexpr Stored<int> ChallengesForceUnlock{"ChallengesForceUnlock", 0};
inline constexpr Stored<int> UnlockChallengesAfterUnlockEvent{"UnlockChallengesAfterUnlockEvent", 0};

inline constexpr Stored<int> copBustingOn{"copBustingOn", 1};
inline constexpr Stored<int> copBustingRuleBreakCount{"copBustingRuleBreakCount", 5};
inline constexpr Stored<int> copBustingScolvarGracePlay{"copBustingScolvarGracePlay",
                                                        5};  ///< Lessons up to this one never call the police.
inline constexpr Stored<int> CopBustingReviveVideoOn{"CopBustingReviveVideoOn", 0};
// The limit is inclusive: with the default of 3, lesson 3 is still slowed and lesson 4 is the
// first one outside it.
inline constexpr Stored<int> speedRestrictionLevelNumber{"speedRestrictionLevelNumber",
                                                         3};  ///< Lessons up to this one are driven at half speed.
inline constexpr Stored<int> IsInGameDoubleDamageOn{"IsInGameDoubleDamageOn", 1};
inline constexpr Stored<int> Grace_plays{"Grace_plays", 3};  ///< The highest level that starts offline.
inline constexpr Stored<int> Grace_plays_star{"Grace_plays_star",
                                              3};  ///< Lessons up to this one always give three stars.
inline constexpr Stored<std::string> Grace_plays_message{"Grace_plays_message",
                                                         "Please switch on your internet to continue playing"};
// No key stands behind this limit, so remote configuration cannot raise it above 0.
inline constexpr int SkipLevelFreeMaxCount = 0;

inline constexpr Stored<int> IsInGameBannerOn{"IsInGameBannerOn", 1};
inline constexpr Stored<int> IsInGameBannerFree{"IsInGameBannerFree", 0};
inline constexpr Stored<int> IsInGameBannerNight{"IsInGameBannerNight", 1};
inline constexpr Stored<int> InterstitialTimer{"InterstitialTimer", 60};                     ///< Seconds.
inline constexpr Stored<int> PauseAdsTimerEndScreen{"PauseAdsTimerEndScreen", 120};          ///< Seconds.
inline constexpr Stored<int> PauseAdsTimerInterimScreen{"PauseAdsTimerInterimScreen", 120};  ///< Seconds.
inline constexpr Stored<int> AdOnNextButton_SecondLevel{"AdOnNextButton_SecondLevel", 0};
inline constexpr Stored<int> ATTSessionCount{"ATTSessionCount", 3};
inline constexpr Stored<float> RewardIntervalTime{"RewardIntervalTime", 0.1167f};
inline constexpr Stored<int> RemoteConfigCacheSeconds{"RemoteConfigCacheSeconds", 30};

inline constexpr Stored<int> testDriveLevelsCount{"testDriveLevelsCount", 1};
inline constexpr Stored<int> testDriveShowInGarage{"testDriveShowInGarage", 1};
inline constexpr Stored<int> allCarPackOn{"allCarPackOn", 1};
inline constexpr Stored<int> allCarChapterPackOn{"allCarChapterPackOn", 0};
inline constexpr Stored<int> isUnlockingCarUnlockColors{"isUnlockingCarUnlockColors", 0};
inline constexpr Stored<int> AssetBundleDownloadCarCount{"AssetBundleDownloadCarCount", 3};
inline constexpr Stored<int> DynamicRetryCount{"DynamicRetryCount", 1};
// The key reads "Promos" where the constant reads "Promo". Storage and remote configuration go by
// the key, so changing its spelling would cut the switch off from values already stored under it.
inline constexpr Stored<int> FeaturePromoLevelsON{"FeaturePromosLevelsON", 1};

inline constexpr Stored<int> starRespawnTime{"starRespawnTime", 5};                          ///< Seconds.
inline constexpr Stored<int> starSelfDestructTime{"starSelfDestructTime", 15};               ///< Seconds.
inline constexpr Stored<float> OpenWorldGameplayInterval{"OpenWorldGameplayInterval", 180};  ///< Seconds.
inline constexpr Stored<float> OpenWorldAvaliabilityInterval{"OpenWorldAvaliabilityInterval", 5};
// A second name bound by reference to the same object, not a second setting: both names read and
// write the one key and share its default of 180 seconds.
inline constexpr const Stored<float>& OpenWorldTimer = OpenWorldGameplayInterval;

}  // namespace VNLGameConstants
