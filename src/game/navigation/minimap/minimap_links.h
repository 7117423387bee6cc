#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/signal.h"
#include "game/core/lib/answer.h"

/// What the minimap asks of the features above it and tells them, so that it includes none of them.
namespace minimap {

/// The property investment window (or its share panel) is open: the map stays hidden.
inline const Answer<bool> investmentShowing{[] { return false; }};
/// A challenge event runs: the map stays hidden.
inline const Answer<bool> challengeEventActive{[] { return false; }};

/// One report of the minimap: an event name and its parameters in order, every value as text.
struct Report {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};
/// Raised for each report; the analytics client sends them.
inline Signal<const Report&> reported;

}  // namespace minimap
