#pragma once

#include <vector>

#include "engine/storage/stored.h"

/// The stored values of free drive's test drives.
namespace VNLGameConstants {

/// Test drives paid by a rewarded video, and by an interstitial shown in its place, over the whole install.
inline constexpr Stored<std::vector<int>> OW_TestDrive_AdFill{"OW_TestDrive_AdFill"};

}  // namespace VNLGameConstants
