#pragma once

#include "engine/storage/stored.h"
#include "game/core/lib/server_time_manager.h"

/// The wait between two free entries to the locked free drive.
/// TODO(freedrive): the timer; only its start is stamped, and the wait never ends.
namespace EntryPassTimerHandler {

inline constexpr Stored<int> show_interstitial_drive{"show_int_drive", 0};
inline constexpr Stored<std::string> kStartTime{"OWEntryPassStartTime"};
inline bool isVideoWatched = false;

inline bool IsTimerFinished() {
    return false;
}
inline void SetStartTime() {
    if (!kStartTime.Exists()) kStartTime = std::to_string(ServerTimeManager::NOW());
}

}  // namespace EntryPassTimerHandler
