#pragma once

#include "engine/base/signal.h"

/// What the map screens tell free drive, which joins it when it registers.
namespace ContentFreeDrive {

/// The player has asked for a city's download: the ad break counts its whole interval again.
inline Signal<> mapDownloadAsked;

}  // namespace ContentFreeDrive
