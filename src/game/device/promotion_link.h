#pragma once

#include "engine/base/signal.h"

/// What the settings screen asks of the game services. They join this when they register; until they do the button
/// does nothing.
namespace DevicePromotion {

/// The player asked to see the achievements.
inline Signal<> achievementsAsked;

}  // namespace DevicePromotion
