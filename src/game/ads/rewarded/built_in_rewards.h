#pragma once

#include "game/ads/ad_type.h"
#include "game/analytics/catalogue/ad_events.h"

/// The rewards that the ad service hands out itself, to the feature whose watch-video flag is set. What each feature
/// does with its reward it joins in `VideoRewards`.
namespace built_in_rewards {

/// When the ad pays.
void Pay(AdType type);
/// When the paid ad has closed.
void PayAtClose();
/// Reports a video watched in the current mode and level.
void ReportWatched(WatchedVideo video);

}  // namespace built_in_rewards
