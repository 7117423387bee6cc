/*
 * Puts a marker together from separate steps: PoseInLot finds the pose, AddMarker makes the object
 * and detector there, and AddParkerPoints and AddCarSpawn then fill that detector in. The bay
 * outline and the light column are drawn apart from it, in the space of the marker's visual.
 */
#include "game/freedrive/parking/marker_layout.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/freedrive/parking/main_parker_point.h"
#include "game/level/town/parked_cars.h"
#include "world/roads/road_network.h"

namespace marker_layout {

bool PoseInLot(const RoadNetwork& roads, std::string_view lot, float along, PathPose& pose) {
    const Lot* found = roads.FindLot(lot);
    if (!found) return false;
    // `pose` is written only on success; a negative `along` lies before the lay-by's middle.
    pose = {found->centre.position + found->centre.forward * along, found->centre.forward};
    return true;
}

MainParkerPoint& AddMarker(Object& parent, std::string_view name, const PathPose& pose) {
    // Facing the lane's right turns the object a quarter: for a lane along +Z the forward becomes
    // +X and the right axis -Z, so the negative right axis is the lane's +Z again.
    Object& object = parent.AddChild(name, pose.position, EulerOf(LookRotation(pose.Right())));
    parked_cars::KeepClear(object, pose.position, kClearOfCars);
    return object.Add<MainParkerPoint>();
}

void AddParkerPoints(MainParkerPoint& marker, Object& holder) {
    for (float side : {-1.f, 1.f}) {
        Object& point = holder.AddChild(side < 0 ? "PointBack" : "PointFront", kRight * (side * kPointSpacing));
        AddTriggerBox(point, {kPointSide, 2, kPointSide}, kUp);
        // The detector needs every listed point to hold the car, so the car must reach both, 2.4 m
        // apart. They have to be listed before the detector's OnStart, which installs their
        // callbacks.
        marker.ParkerPoints.emplace_back(point.Add<ParkerPoint>());
    }
}

Object& AddCarSpawn(MainParkerPoint& marker, const RoadNetwork& roads, const PathPose& pose, float lead) {
    const LanePoint lane = roads.NearestLane(pose.position, pose.forward);
    Object& spawn = marker.Self().AddChild("CarSpawn");
    // Stops at the lane's start: a marker 5 m along with a lead of 12 m gives 0, not -7.
    spawn.SetPosition(roads.PoseAt({lane.lane, std::max(0.f, lane.distance - lead)}).position);
    marker.spawnPint = spawn;
    return spawn;
}

void AddBayOutline(MeshBuilder& mesh, float line) {
    // Half sizes, 2.9 m by 1.35 m; the lift keeps the paint from flickering against the road
    // surface.
    const float x = kBay.x / 2, z = kBay.y / 2, lift = 0.05f;
    mesh.Ribbon({{-x, lift, -z}, {x, lift, -z}}, line);
    mesh.Ribbon({{-x, lift, z}, {x, lift, z}}, line);
    mesh.Ribbon({{-x, lift, -z}, {-x, lift, z}}, line);
    mesh.Ribbon({{x, lift, -z}, {x, lift, z}}, line);
}

MaterialPtr Glowing() {
    static const MaterialPtr material = Material::Lit();
    return material;
}

MaterialPtr Light() {
    static const MaterialPtr material = Material::Unlit({1, 1, 1, 1}, nullptr, Blend::Additive);
    return material;
}

void AddLightColumn(Object& body, Color colour, float height, float radius, float strength) {
    MeshBuilder column;
    constexpr int kBands = 5;
    for (int band = 0; band < kBands; ++band) {
        const float from = height * static_cast<float>(band) / kBands;
        const float to = height * static_cast<float>(band + 1) / kBands;
        // Additive light fades by getting darker, not by alpha. A strength of 0.5 gives bands of
        // 0.5, 0.4, 0.3, 0.2 and 0.1 from the foot up.
        const float shade = strength * (1 - static_cast<float>(band) / kBands);
        column.color = Color(colour.r * shade, colour.g * shade, colour.b * shade, 1);
        column.Cylinder({0, from, 0}, {0, to, 0}, radius, radius, 28, false);
    }
    MeshRenderer& light = AddMesh(body.AddChild("Beacon"), column.Build(), Light());
    light.castsShadows = false;
    light.drawDistance = 300;
}

}  // namespace marker_layout
