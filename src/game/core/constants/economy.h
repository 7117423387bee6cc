/*
 * Lays out the economy mostly as constant handles, each naming a store key and the value to read
 * while nothing is stored under it. The handles hold no amount themselves, so a write through one
 * is seen by any other with the same key. Settings that need logic on reading or writing are only
 * declared here and get it in `economy.cpp`. The opening balances differ from both: they are plain
 * variables that last for the run.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"

/// Rewards, penalties and prices, nearly all tunable by remote configuration. Amounts are coins unless named otherwise.
namespace VNLGameConstants {

// These rewards are switched off: whatever is written, 0 is stored.
extern const Computed<int> RoadSignsCoinsReward;
extern const Computed<int> TrafficSignalsCoinsReward;
extern const Computed<int> BlinkersCoinsReward;
extern const Computed<int> PutSeatBeltCoinsReward;
extern const Computed<int> EngineStartReward;

// The four rule penalties read as 0 until a value has been stored for them.
inline constexpr Stored<int> RoadSignsCoinsPenalty{"RoadSignsCoinsPenalty", 0};
inline constexpr Stored<int> TrafficSignalsCoinsPenalty{"TrafficSignalsCoinsPenalty", 0};
inline constexpr Stored<int> BlinkersCoinsPenalty{"BlinkersCoinsPenalty", 0};
inline constexpr Stored<int> PutSeatBeltCoinsPenalty{"PutSeatBeltCoinsPenalty", 0};
// This and the next setting have separate keys that both start at 1000: storing one leaves the
// other as it was.
inline constexpr Stored<int> copBustingReviveCoinCount{"copBustingReviveCoinCount", 1000};
inline constexpr Stored<int> copBustingReviveCoin{"copBustingReviveCoin", 1000};
inline constexpr Stored<int> revive_Coins{"revive_Coins", 500};

// With nothing stored this reads 100 while `percent3` reads 60, but a stored value, say 80, is
// read by both.
inline constexpr Stored<int> percent3_Star{"percent3", 100};  ///< Share of the rules followed for three stars.
inline constexpr Stored<int> percent2_Star{"percent2", 50};
inline constexpr Stored<int> Star_1_CoinsReward{"Star_1_CoinsReward", 25};
inline constexpr Stored<int> Star_2_CoinsReward{"Star_2_CoinsReward", 50};
inline constexpr Stored<int> Star_3_CoinsReward{"Star_3_CoinsReward", 100};

// Amounts do not rise with the pack number: pack 3 has the largest default, 200000, and packs 1
// and 2 both have 20000.
inline constexpr Stored<int> CoinPack_1{"CoinPack_1", 20000};
inline constexpr Stored<int> CoinPack_2{"CoinPack_2", 20000};
inline constexpr Stored<int> CoinPack_3{"CoinPack_3", 200000};
inline constexpr Stored<int> CoinPack_4{"CoinPack_4", 75000};
inline constexpr Stored<int> CoinPack_5{"CoinPack_5", 150000};
inline constexpr Stored<int> percent1{"percent1", 30};
inline constexpr Stored<int> percent2{"percent2", 50};  ///< Shares its key with `percent2_Star`.
inline constexpr Stored<int> percent3{"percent3", 60};  ///< Shares its key with `percent3_Star`.
inline constexpr Stored<int> percent4{"percent4", 70};

inline constexpr Stored<int> RewardVideo_Coins{"RewardVideo_Coins", 100};
inline constexpr Stored<int> GoAdsFreeCoins{"GoAdsFreeCoins", 100};
inline constexpr Stored<int> free_video_reward_coins{"free_video_reward_coins", 1000};
inline constexpr Stored<int> free_video_reward_bps{"free_video_reward_bps", 5};
inline constexpr Stored<int> free_video_reward_keys{"free_video_reward_keys", 3};
// With the defaults the range runs from 5 to 74, as its upper end is left out.
inline constexpr Stored<int> freeDriveStartCoins{"freeDriveStartCoins", 5};
inline constexpr Stored<int> freeDriveEndCoins{"freeDriveEndCoins", 75};  ///< Exclusive.
inline constexpr Stored<int> FreeDriveCoinValue{"FreeDriveCoinValue", 3};
extern const Computed<std::vector<std::string>> CarRentalRewards;

// A new player's wallet, and how much of it remote configuration has already granted.
inline int DefaultCoinBalance = 300;
inline int DefaultKeyBalance = 3;
inline int DefaultBlueprintBalance = 3;
inline constexpr Stored<int> AdditionalGiveAwayCoins{"AdditionalGiveAwayCoins", 0};
inline constexpr Stored<int> AdditionalGiveAwayBlueprints{"AdditionalGiveAwayBlueprints", 0};
inline constexpr Stored<int> AdditionalGiveAwayKeys{"AdditionalGiveAwayKeys", 0};

// These are bare keys, not handles. Saved balances are found by this exact text, so changing a
// letter would leave the saved amount behind.
inline constexpr char KEY_COINBALANCE[] = "coinbalance";
inline constexpr char KEY_COINSBALANCEPURCHASED[] = "coinbalancepurchased";
inline constexpr char KEY_BLUEPRINTBALANCE[] = "blueprintbalance";
inline constexpr char KEY_KEYSBALANCE[] = "keybalance";

inline constexpr Stored<int> UnlockChallenges_Coins{"UnlockChallenges_Coins", 10000};
inline constexpr Stored<int> UnlockFreeDrive_Coins{"UnlockFreeDrive_Coins", 60000};
inline constexpr Stored<int> EntryPassFreeDrive_Coins{"EntryPassFreeDrive_Coins", 2000};
inline constexpr Stored<int> colorsliderunlock_coins{"colorsliderunlock_coins", 25000};
// The challenge, free drive and no-ads totals are also where the countdowns in `progress.cpp`
// start, so a new total moves a countdown that has not been written yet.
inline constexpr Stored<int> chapterUnlockChallengesByAdsCount{"chapterUnlockChallengesByAdsCount", 10};
inline constexpr Stored<int> chapterUnlockFreeDriveByAdsCount{"chapterUnlockFreeDriveByAdsCount", 25};
inline constexpr Stored<int> chapterUnlockNightDrivingByAdsCount{"chapterUnlockNightDrivingByAdsCount", 25};
inline constexpr Stored<int> unlockNoAdsByVideoAdsCount{"unlockNoAdsByVideoAdsCount", 25};
inline constexpr Stored<int> unlockXPChallenges{"unlockXPChallenges", 25};
inline constexpr Stored<int> unlockXPFreeDrive{"unlockXPFreeDrive", 30};
inline constexpr Stored<float> XPUpgradeMultiplyer{"XPUpgradeMultiplyer", 1.25f};

}  // namespace VNLGameConstants
