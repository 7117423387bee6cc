#include "game/freedrive/rides/ride_route.h"

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "game/theme/palette.h"
#include "world/roads/road_network.h"

namespace {

constexpr float kLift = 0.06f;          ///< Metres above the road, clear of its markings.
constexpr float kChevronLength = 1.6f;  ///< Metres.
constexpr float kChevronWidth = 2.2f;
constexpr float kStroke = 0.55f;

/// A flat arrowhead pointing along `forward`.
void Chevron(MeshBuilder& mesh, Vec3 tip, Vec3 forward, Vec3 right) {
    const Vec3 back = tip - forward * kChevronLength;
    for (float side : {-1.f, 1.f}) {
        const Vec3 wing = back + right * (side * kChevronWidth / 2);
        const Vec3 inner = wing + forward * kStroke;
        const Vec3 tipInner = tip - forward * kStroke;
        if (side < 0) {
            mesh.Quad(wing, tip, tipInner, inner);
        } else {
            mesh.Quad(inner, tipInner, tip, wing);
        }
    }
}

}  // namespace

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
    if (route && MinimapUIHandler::instance) {
        MinimapUIHandler::instance->DestroyMarker();
        MinimapUIHandler::instance->StopNavigation();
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
    MeshBuilder mesh;
    mesh.glow = 0.9f;
    mesh.color = theme::kAmber;
    for (float at = kChevronSpacing; at < route->Length(); at += kChevronSpacing) {
        const PathPose pose = route->PoseAt(at);
        Chevron(mesh, pose.position + kUp * kLift, pose.forward, pose.Right());
    }
    trail = Self().AddChild("RouteTrail");
    static const MaterialPtr material = Material::Lit();
    MeshRenderer& renderer = AddMesh(*trail, mesh.Build(), material);
    renderer.castsShadows = false;
    renderer.drawDistance = 250;
}
