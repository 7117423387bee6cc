#pragma once

#include <optional>
#include <string>

#include "game/core/lib/answer.h"

/// What the folders of free drive (events, rides) tell the rest of the game. They join these answers when they
/// register; until they do there is no event and no ride.
namespace OpenWorld {

/// The kind of the challenge event that is registered, running or not, as its analytics name ("" for a kind without
/// one); nothing without an event.
inline const Answer<std::optional<std::string>> registeredEventKind{[] { return std::optional<std::string>(); }};
/// A passenger ride is under way.
inline const Answer<bool> passengerRideActive{[] { return false; }};
/// A passenger waits at a pick-up point.
inline const Answer<bool> passengerWaiting{[] { return false; }};

}  // namespace OpenWorld
