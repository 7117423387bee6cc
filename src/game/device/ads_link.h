#pragma once

#include "engine/base/signal.h"
#include "game/core/lib/answer.h"

/// What the sound and the settings screen ask and tell of the ads. The ads join these when they register; until they do
/// no ad shows and the banner is never asked for.
namespace DeviceAds {

/// An interstitial or a rewarded video covers the game.
inline const Answer<bool> fullScreenAdOpen{[] { return false; }};
/// The banner is showing.
inline const Answer<bool> bannerShown{[] { return false; }};
/// An ad break holds the level end, the interim screen or free drive.
inline const Answer<bool> adBreakPause{[] { return false; }};
/// The banner is to show (true) or to hide.
inline Signal<bool> bannerWanted;

}  // namespace DeviceAds
