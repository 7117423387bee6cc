#pragma once

#include "engine/scene/component.h"

/// The screen of a running speed-control event.
/// TODO(events/screens): no scene holds it yet.
class SprintUIManager : public Component {
public:
    static inline Ref<SprintUIManager> instance;
    float targetSpeedLimit = 0;
    float targetReachTimer = 0;  ///< Seconds.
};
