#pragma once

#include "engine/base/signal.h"

/// What the rentals screen tells the garage's rentals when it closes.
namespace rentals_garage {
inline Signal<> closed;
}  // namespace rentals_garage
