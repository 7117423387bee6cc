#pragma once

#include <string>

#include "game/ads/ad_type.h"
#include "game/core/lib/answer.h"

/// What the ad service asks of the crates and the spin wheel, which join it when they register.
namespace AdsRewards {

/// The placement of a video watched for `why`, named by where the crate or wheel that asks for it was opened; empty
/// for a reason that is not theirs, and until they join.
inline const Answer<std::string, IsWatchVideoSource> placement{[](IsWatchVideoSource) { return std::string(); }};

}  // namespace AdsRewards
