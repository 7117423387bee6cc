#include "game/freedrive/objects/open_world_objects.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/core/constants/scene_names.h"
#include "game/freedrive/objects/free_drive_coin.h"
#include "game/freedrive/objects/open_world_game_objects_manager.h"
#include "game/freedrive/stars/star_rig.h"
#include "game/rewards/wallet_widgets.h"
#include "world/roads/road_network.h"

namespace {

constexpr int kKeysPerCity = 5;
constexpr float kKeyLift = 1.3f;    ///< Metres above the lane: at a car's bonnet.
constexpr float kKeyRadius = 1.6f;  ///< Of the trigger that a car drives through.

/// A key lying flat: a ring, a shaft and two teeth, about 1.3 m long.
MeshPtr KeyMesh() {
    MeshBuilder mesh;
    mesh.glow = 0.7f;
    mesh.color = Color::Hex(0xffd54a);
    mesh.Torus({0, 0, 0.45f}, 0.3f, 0.09f, 24, 8);
    mesh.Box({0, 0, -0.2f}, {0.13f, 0.1f, 0.95f});
    mesh.Box({0.12f, 0, -0.55f}, {0.22f, 0.1f, 0.1f});
    mesh.Box({0.1f, 0, -0.35f}, {0.18f, 0.1f, 0.1f});
    return mesh.Build();
}

/// The city's keys, numbered from `first`, spread over its kerbside lanes: each in the middle of a lane, the lanes
/// taken at even steps through the network so that the keys lie apart.
void BuildKeys(Object& parent, const RoadNetwork& roads, int first) {
    std::vector<const Lane*> kerbside;
    for (const Lane& lane : roads.lanes) {
        if (!lane.IsConnector() && lane.index == 0 && lane.Length() > 20) kerbside.push_back(&lane);
    }
    if (kerbside.empty()) return;
    Object& keys = parent.AddChild("Keys");
    keys.Add<KeyCollector>();
    const MeshPtr mesh = KeyMesh();
    const MaterialPtr material = Material::Lit();
    const int count = std::min<int>(kKeysPerCity, static_cast<int>(kerbside.size()));
    for (int i = 0; i < count; ++i) {
        const Lane& lane = *kerbside.at(kerbside.size() * (2 * i + 1) / (2 * count));
        const PathPose pose = lane.path.PoseAt(lane.Length() / 2);
        const int number = first + i;
        Object& key = keys.AddChild(Format("key{0}", number), pose.position + kUp * kKeyLift);
        key.Add<SphereCollider>(kKeyRadius).SetTrigger();
        key.Add<VNL::Key>().myNumber = number;
        // Stood up on its side, so that its turn shows.
        AddMesh(key.AddChild("Look", {}, {90, 0, 0}), mesh, material).castsShadows = true;
        LogInfo(Format("FREE DRIVE: key {0} at {1} {2}", number, pose.position.x, pose.position.z));
    }
}

}  // namespace

void BuildOpenWorldObjects(Object& root, std::string_view city, const RoadNetwork& roads) {
    Object& objects = root.AddChild("OpenWorldGameObjectsManager");
    OpenWorldGameObjectsManager& manager = objects.Add<OpenWorldGameObjectsManager>();
    const bool isLA = city == VNLGameConstants::cityNameLA;
    Object& own = objects.AddChild(isLA ? "LA" : "Washington");
    (isLA ? manager.la_Object : manager.washington_Object) = own;
    BuildStars(root, roads, own.AddChild("StarAnchors"));
    BuildFreeDriveCoin(root);
    // Each city has keys of its own numbers: a key collected in one city is not missing from the other.
    BuildKeys(own, roads, isLA ? 1 : 1 + kKeysPerCity);
}
