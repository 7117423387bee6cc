#pragma once

#include "engine/storage/stored.h"

/// TODO(promotion): the follow button that pays this.
namespace InstagramShare {
inline constexpr Stored<int> rewardAmount{"instaReward", 300};  ///< Coins.
}
