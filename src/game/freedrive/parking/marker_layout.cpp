#include "game/freedrive/parking/marker_layout.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/object.h"
#include "game/freedrive/parking/main_parker_point.h"
#include "game/level/town/parked_cars.h"
#include "world/roads/road_network.h"

namespace marker_layout {

bool PoseInLot(const RoadNetwork& roads, std::string_view lot, float along, PathPose& pose) {
    const Lot* found = roads.FindLot(lot);
    if (!found) return false;
    pose = {found->centre.position + found->centre.forward * along, found->centre.forward};
    return true;
}

MainParkerPoint& AddMarker(Object& parent, std::string_view name, const PathPose& pose) {
    Object& object = parent.AddChild(name, pose.position, EulerOf(LookRotation(pose.Right())));
    parked_cars::KeepClear(object, pose.position, kClearOfCars);
    return object.Add<MainParkerPoint>();
}

void AddParkerPoints(MainParkerPoint& marker, Object& holder) {
    for (float side : {-1.f, 1.f}) {
        Object& point = holder.AddChild(side < 0 ? "PointBack" : "PointFront", kRight * (side * kPointSpacing));
        AddTriggerBox(point, {kPointSide, 2, kPointSide}, kUp);
        marker.ParkerPoints.emplace_back(point.Add<ParkerPoint>());
    }
}

Object& AddCarSpawn(MainParkerPoint& marker, const RoadNetwork& roads, const PathPose& pose, float lead) {
    const LanePoint lane = roads.NearestLane(pose.position, pose.forward);
    Object& spawn = marker.Self().AddChild("CarSpawn");
    spawn.SetPosition(roads.PoseAt({lane.lane, std::max(0.f, lane.distance - lead)}).position);
    marker.spawnPint = spawn;
    return spawn;
}

void AddBayOutline(MeshBuilder& mesh, float line) {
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

}  // namespace marker_layout
