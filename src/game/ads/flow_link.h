#pragma once

#include "engine/base/signal.h"

/// What the ad service's consent steps tell the start-up flow, which listens when it registers.
namespace AdsFlow {

/// The tracking primer that the privacy step opened was declined: the privacy step goes on.
inline Signal<> trackingPrimerDeclined;

}  // namespace AdsFlow
