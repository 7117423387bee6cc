#pragma once

#include <optional>
#include <string>

/// What the player is doing right now, in the terms that reports use. Every query answers also when the feature it
/// asks about is not loaded.
namespace play_context {

/// The chapter mode is free drive, whether or not a city is loaded.
bool IsFreeMode();
/// The city of the last free drive, "NONE", "LA" or "WASHINGTON".
std::string CityName();
/// The time of day of the current level record; empty without one.
std::string TimePeriodName();
/// Whole seconds on the wall clock since the level started.
int LevelSeconds();

/// The id of the registered challenge event.
std::optional<int> EventId();
/// The report word of the running challenge event's kind; empty for another kind or when none runs.
std::string RunningEventWord();
/// A ride runs, or a passenger waits at the pick-up point.
bool HasPassenger();
std::string PassengerName();
/// A destination is set on the minimap.
bool HasMapPointer();

}  // namespace play_context
