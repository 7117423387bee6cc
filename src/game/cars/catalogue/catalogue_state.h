#pragma once

/// Whether the car documents have arrived, and whether any car comes in a bundle. None of it is stored.
namespace VNLGameConstants {

inline bool isCarsDynamicDataLoaded = false;
inline bool isCarCustomisationDynamicDataLoaded = false;
inline bool isAssetBundleCars = false;

}  // namespace VNLGameConstants
