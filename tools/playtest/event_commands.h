#pragma once

#include "engine/base/json.h"

namespace playtest {

/// Whether the scene of a challenge event is loaded, and `drive` plays the event.
bool EventCourseLoaded();
/// Plays the loaded challenge event to its end: "won" or "lost", as `drive` answers.
Json DriveEvent();

}  // namespace playtest
