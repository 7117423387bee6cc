#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/constants/run_state.h"

/// Collects the stop signs, double lines and trains that were used in free drive, to arm them again later.
/// TODO(freedrive): nothing re-arms the list after a ride or an event yet.
class OpenWorldRoadSignHolder : public Component {
public:
    static inline Ref<OpenWorldRoadSignHolder> instance;

    std::vector<Ref<Component>> stopSigns;

    void AddStopSignToList(Component& zone) {
        const bool isNew = std::find(stopSigns.begin(), stopSigns.end(), &zone) == stopSigns.end();
        if (isNew && VNLGameConstants::curMode == ChapterMode::FREE) stopSigns.emplace_back(zone);
    }
    /// Arms the collected rules again after a ride or an event; empty until the TODO above is done.
    void Reset() {}
};
