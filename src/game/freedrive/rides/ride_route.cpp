/*
 * Snaps both ends to their nearest lanes and measures the route between them, giving none without
 * a network or a route.
 */
#include "game/freedrive/rides/ride_route.h"

#include "world/roads/road_network.h"
#include "world/roads/route.h"

std::optional<float> RideRoute::Plan(Vec3 from, Vec3 heading, Vec3 to, Vec3 toHeading) const {
    if (!network) return std::nullopt;
    const std::optional<Route> route =
        network->FindRoute(network->NearestLane(from, heading), network->NearestLane(to, toHeading));
    if (!route) return std::nullopt;
    return route->Length();
}
