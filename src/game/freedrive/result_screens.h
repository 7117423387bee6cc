#pragma once

#include "game/core/lib/answer.h"

/// The result screens of free drive: a challenge event's reward or lose screen, a ride's reward screen. Each is a
/// place where driving stops, so what belongs to driving (the ad break, its offline notice) waits while one shows.
namespace free_drive_results {

/// A challenge event's result screen shows, its reward or its lose screen; the events join it when they register.
inline const Answer<bool> challengeShowing{[] { return false; }};

/// Whether any result screen of free drive shows now.
bool Showing();

}  // namespace free_drive_results
