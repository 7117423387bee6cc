#pragma once

#include "game/ads/ad_type.h"

/// The rewards that the ad service hands out itself, to the feature whose watch-video flag is set.
namespace built_in_rewards {

/// When the ad pays.
void Pay(AdType type);
/// When the paid ad has closed.
void PayAtClose();

}  // namespace built_in_rewards
