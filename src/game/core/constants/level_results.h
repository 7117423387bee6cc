#pragma once

#include "game/core/constants/computed.h"

/// What the running level has counted and what the last one paid. None of it is stored.
namespace VNLGameConstants {

inline bool Level_win_lose = false;  ///< The last level ended in a win.
inline bool gameOverByPedestrian = false;
inline int currentStarCount = 0;
inline int rewardedCoinsEarned = 0;
inline int bonusCoinsEarned = 0;
inline int totalCoinsRewarded = 0;
inline int BluePrintsEarnedInThisLevel = 0;
inline int KeysEarnedInThisLevel = 0;
inline int TotalBluePrintsInThisLevel = 0;
inline int TotalKeysInThisLevel = 0;
inline int currentMultiplier = 2;

/// Rules broken in the running level; each change is logged, to follow a level's count.
extern const Computed<int> noOfRulesNotFollowed;
inline int noOfRulesNotFollowedInLastLevel = 0;
inline int noOfRulesTotalInLastLevel = 0;
inline int carHealthInLastLevel = 0;
inline int carMaxHealthInLastLevel = 0;

/// Rule breaks left before the police stop. It takes the stored `copBustingRuleBreakCount` when it is first read,
/// which the start of the game does through `TakeRunStateAtStart`, so a remote value that arrives later counts from
/// the next launch (and from the next police stop, which takes the stored value again).
extern const Computed<int> copBustingRuleBreakCountCurrent;
/// Fixes the run-time values that the game takes from the store once, as it starts.
void TakeRunStateAtStart();
inline int copBustingRuleBreakCountInCurrentLevel = 0;
inline bool isCopBustingStarted = false;
inline constexpr char LAYERNAME_CopBusting[] = "CopBusting";
/// The layers of the cars that the offer panels and the crate's car stage show, and of their cameras: only the
/// panels' own views draw them.
inline constexpr int LAYER_UpsellCar = 30, LAYER_UpsellSecondCar = 31, LAYER_CrateCar = 29;
inline constexpr unsigned UpsellLayers = 1u << LAYER_UpsellCar | 1u << LAYER_UpsellSecondCar | 1u << LAYER_CrateCar;

}  // namespace VNLGameConstants
