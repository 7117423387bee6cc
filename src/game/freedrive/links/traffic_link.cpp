/*
 * Hands each used zone to the road sign holder, if one exists at that moment.
 */
#include "game/freedrive/links/traffic_link.h"

#include "game/freedrive/open_world_road_sign_holder.h"
#include "game/traffic/freedrive_link.h"

void JoinFreeDriveToTraffic() {
    // The static initialiser runs once, so a repeated call adds no second handler that would list
    // a zone twice.
    [[maybe_unused]] static const bool joined = [] {
        TrafficZones::used.Add(Forever(), [](Component& zone) {
            if (OpenWorldRoadSignHolder::instance) OpenWorldRoadSignHolder::instance->AddStopSignToList(zone);
        });
        return true;
    }();
}
