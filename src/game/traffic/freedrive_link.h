#pragma once

#include "engine/base/signal.h"

class Component;

/// What free drive hears of the rule zones. It listens when it registers; until then a used zone stays used.
namespace TrafficZones {

/// A stop sign, double line or train zone was used: free drive arms it again after the current ride or event.
inline Signal<Component&> used;

}  // namespace TrafficZones
