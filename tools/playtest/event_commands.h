#pragma once

#include "engine/base/json.h"

namespace playtest {

/// Whether a challenge event runs, so that `drive` plays it.
bool EventCourseLoaded();
/// Plays the loaded challenge event to its end: "won" or "lost", as `drive` answers.
Json DriveEvent();

}  // namespace playtest
