#pragma once

#include "engine/storage/stored.h"

/// The wait between two free entries to the locked free drive.
/// TODO(freedrive): the timer; until then the wait never ends.
namespace EntryPassTimerHandler {

inline constexpr Stored<int> show_interstitial_drive{"show_int_drive", 0};

inline bool IsTimerFinished() {
    return false;
}
inline void SetStartTime() {}

}  // namespace EntryPassTimerHandler
