#pragma once

#include "engine/base/signal.h"
#include "game/core/lib/answer.h"

/// What the ad service asks of free drive, and tells its timed ad break. Free drive joins these when it registers;
/// until it does no ride screen shows and there is no break to time.
namespace AdsFreeDrive {

/// The reward screen of a passenger ride is showing.
inline const Answer<bool> rideRewardShowing{[] { return false; }};

/// The ad break has been watched: its timer starts again.
inline Signal<> adBreakWatched;
/// After the break's ad, once the pause screen is resumed: the notice of no ads shows.
inline Signal<> noAdsOfferDue;
/// Another full-screen ad has ended: the break is put off.
inline Signal<> otherAdEnded;
/// The break's own ad failed to show: the break ends as if none had been ready.
inline Signal<> adBreakShowFailed;

}  // namespace AdsFreeDrive
