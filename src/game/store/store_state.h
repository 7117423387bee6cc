#pragma once

#include "game/cars/garage/garage_state.h"

/// Whether the store is loaded and open, and the tab it opens on. None of it is stored.
namespace VNLGameConstants {

inline bool isStoreLoaded = false;
inline bool isStoreOpen = false;
/// The tab that the next opening shows; it goes back to the coins as the store closes. The garage names it too.
inline StorePreference& storepreference = _storepreference;

}  // namespace VNLGameConstants
