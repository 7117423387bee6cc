#include "game/freedrive/open_world_road_sign_holder.h"

#include <algorithm>
#include <typeinfo>

#include "game/core/constants/run_state.h"
#include "game/traffic/zones/lane_zones.h"
#include "game/traffic/zones/scenery_triggers.h"
#include "game/traffic/zones/signal_zones.h"

namespace {

bool InFreeDrive() {
    return VNLGameConstants::curMode == ChapterMode::FREE;
}

/// Arms one zone again, by its exact kind; other kinds are left as they are.
void RearmZone(Component& zone) {
    const std::type_info& kind = typeid(zone);
    if (kind == typeid(StopSign)) {
        static_cast<StopSign&>(zone).Reset();
    } else if (kind == typeid(DoubleLine)) {
        static_cast<DoubleLine&>(zone).Reset();
    } else if (kind == typeid(Train_Trigger)) {
        static_cast<Train_Trigger&>(zone).ResetAnimators();
    }
}

}  // namespace

void OpenWorldRoadSignHolder::AddStopSignToList(Component& zone) {
    if (!InFreeDrive()) return;
    const bool listed = std::ranges::any_of(stopSigns, [&](const Ref<Component>& entry) { return entry == &zone; });
    if (!listed) stopSigns.emplace_back(zone);
}

void OpenWorldRoadSignHolder::Reset() {
    // Each call waits on its own; the first to end arms the list and empties it.
    Start(Rearm());
}

Routine OpenWorldRoadSignHolder::Rearm() {
    co_await Seconds(kRearmDelay);
    if (!InFreeDrive() || stopSigns.empty()) co_return;
    for (const Ref<Component>& zone : stopSigns) {
        if (zone) RearmZone(*zone);
    }
    stopSigns.clear();
}
