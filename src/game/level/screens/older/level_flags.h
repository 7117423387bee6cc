#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/storage/stored.h"

/// The result flags that the older level-end panel reads.
class GameData : public Component {
public:
    static inline bool levelWon = false;
    static inline std::string reasonToLose;
    /// Read and written by nothing any more.
    static constexpr Stored<bool> shouldAttemptLogin{"shouldAttemptLogin", false};

    static void ClearLevelData() { levelWon = false; }
};
