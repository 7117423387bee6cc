#pragma once

#include "engine/storage/stored.h"

/// The result flags that the older level-end panel reads.
namespace level_flags {

inline bool levelWon = false;
inline std::string reasonToLose;
inline constexpr Stored<bool> shouldAttemptLogin{"shouldAttemptLogin", false};

inline void ClearLevelData() {
    levelWon = false;
}

}  // namespace level_flags
