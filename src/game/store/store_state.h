#pragma once

/// Whether the store is loaded and open. None of it is stored.
namespace VNLGameConstants {

inline bool isStoreLoaded = false;
inline bool isStoreOpen = false;

}  // namespace VNLGameConstants
