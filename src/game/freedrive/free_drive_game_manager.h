#pragma once

#include "engine/scene/component.h"

/// The controller of a free-drive session.
/// TODO(freedrive): the session and its cities.
class FreeDriveGameManager : public Component {
public:
    static inline Ref<FreeDriveGameManager> Instance;

    /// Whether there is a city to drive in. The level screens hide their way there until there is.
    static bool IsAvailable() { return false; }

    void StopNavigation() {}
    void MovePlayerCarToSpawnPoint() {}
};
