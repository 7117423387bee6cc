#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Collects the stop signs, double lines and trains that the car has used in free drive, and arms them all again a
/// little after the car returns to open driving, so that each can reward or fine once more.
class OpenWorldRoadSignHolder : public Component {
public:
    static inline Ref<OpenWorldRoadSignHolder> instance;
    static constexpr float kRearmDelay = 2;  ///< Seconds.

    std::vector<Ref<Component>> stopSigns;

    void OnCreate() override { instance = this; }
    /// In free drive only; a zone already listed stays listed once.
    void AddStopSignToList(Component& zone);
    /// Arms the listed zones again after `kRearmDelay`, unless free drive has been left by then.
    void Reset();

private:
    Routine Rearm();
};
