#include "game/freedrive/rides/ride_route.h"

#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/routing/dynamic_arrows.h"
#include "world/roads/road_network.h"

std::optional<float> RideRoute::Plan(Vec3 from, Vec3 heading, Vec3 to, Vec3 toHeading, bool drawn) {
    Clear();
    if (!network) return std::nullopt;
    route = network->FindRoute(network->NearestLane(from, heading), network->NearestLane(to, toHeading));
    if (!route) return std::nullopt;
    // Where the city has route guidance, it marks the drop and leads there, on the road and on the minimap.
    const auto guide = MinimapUIHandler::instance;
    if (drawn && guide) {
        guide->PlceMarker(to);
    } else if (drawn) {
        Draw();
    }
    return route->Length();
}

void RideRoute::Clear() {
    if (const auto guide = MinimapUIHandler::instance; route && guide) {
        guide->StopNavigation();
        // The drop's marker goes with the ride's route; a destination the player tapped stays, for a declined offer
        // to lead back to.
        if (!guide->mapPointerObject) guide->DestroyMarker();
    }
    route.reset();
    if (trail) Destroy(*trail);
    trail = nullptr;
}

std::vector<Vec3> RideRoute::Points() const {
    std::vector<Vec3> points;
    if (!route) return points;
    for (float at = 0; at < route->Length(); at += 1) points.push_back(route->PoseAt(at).position);
    points.push_back(route->PoseAt(route->Length()).position);
    return points;
}

void RideRoute::Draw() {
    std::vector<Vec3> points;
    for (float at = 0; at < route->Length(); at += kChevronSpacing) points.push_back(route->PoseAt(at).position);
    trail = AddRouteChevrons(Self(), points, kChevronSpacing);
}
