#pragma once

#include <string>

#include "game/analytics/ad_kinds.h"

/// The catalogue of analytics events: one operation for each moment that is reported. None changes game state.
namespace VNLFirebaseEventsManager {

/// Counts the start of anything playable and reports the 5th, 10th, ... 100th.
void GetStartLevelEvent();
/// Counts a full-screen ad and reports every fifth up to the fiftieth.
void AdsWatchedFirebaseTrigger(AdType adsType);
/// Counts a paid rewarded video, for the last started level and for the install.
void GetVideoLevelWiseFirebaseEvent();
/// Reports a milestone when `days`, the number of earlier play days, is one.
void DaysTrack(int days);

}  // namespace VNLFirebaseEventsManager
