#pragma once

#include "driver.h"

namespace playtest {

/// Whether a challenge event runs, so that `drive` plays it.
bool EventCourseLoaded();
/// Plays the running challenge event to its end: "won" or "lost".
DriveResult DriveEvent();

}  // namespace playtest
