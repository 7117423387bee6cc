#include "game/freedrive/stars/star_rig.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/freedrive/stars/star_spawner.h"
#include "game/theme/palette.h"
#include "world/roads/road_network.h"

namespace {

// Metres.
constexpr float kAnchorSpacing = 45;       ///< Along a lane: two or more lie ahead of a car on any street.
constexpr float kClearOfJunctions = 14;    ///< From either end of a lane, where the junctions are.
constexpr float kAnchorLift = 0.3f;        ///< Above the lane, so that a star falls a little before it shows.
constexpr Vec3 kGatherVolume{90, 12, 60};  ///< Ahead of the car (the rig's X) and to its sides.
constexpr float kGatherAhead = 30;
constexpr float kStarRadius = 0.95f;
constexpr float kPickupRadius = 2;

/// A five-pointed star standing upright, facing Z, with a thickness.
MeshPtr StarMesh() {
    MeshBuilder mesh;
    mesh.glow = 0.8f;
    mesh.color = Color::Hex(0xffc928);
    MeshBuilder::Outline outline;
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::radians(90.f + 36.f * static_cast<float>(i));
        const float radius = i % 2 == 0 ? kStarRadius : kStarRadius * 0.45f;
        outline.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    mesh.Extrude(outline, -0.16f, 0.16f);
    mesh.color = Color::Hex(0xfff2a8);
    mesh.Disc({0, 0, 0.165f}, kForward, 0.22f, 10);
    mesh.Disc({0, 0, -0.165f}, -kForward, 0.22f, 10);
    return mesh.Build();
}

/// A soft ring under the star, so that it reads as something to drive through.
MeshPtr HaloMesh() {
    MeshBuilder mesh;
    mesh.glow = 1;
    mesh.color = Color::Hex(0xffe27a).WithAlpha(0.8f);
    mesh.Torus({0, 0, 0}, 1.2f, 0.06f, 28, 6);
    return mesh.Build();
}

void BuildStar(Object& root, const MeshPtr& starMesh, const MeshPtr& haloMesh) {
    StarObj& star = root.Add<StarObj>();
    Object& look = root.AddChild("StarLook");
    star.myStar = look;
    Object& spinning = look.AddChild("Spin");
    const MaterialPtr material = Material::Lit();
    MeshRenderer& body = AddMesh(spinning, starMesh, material);
    body.castsShadows = true;
    AddMesh(look.AddChild("Halo", {0, -0.9f, 0}), haloMesh, material).castsShadows = false;
    Animator& animator = look.Add<Animator>();
    animator.AddState("Turn", 2.4f)
        .Rotation(spinning, {{0, {0, 0, 0}, Ease::Linear}, {2.4f, {0, 360, 0}, Ease::Linear}})
        .Position(spinning, {{0, {0, 0, 0}}, {1.2f, {0, 0.2f, 0}}, {2.4f, {0, 0, 0}}})
        .Loop();

    Object& pickup = root.AddChild("Pickup");
    pickup.Add<SphereCollider>(kPickupRadius).SetTrigger();
    pickup.Add<StarPickup>();
}

void AddAnchors(Object& anchors, const RoadNetwork& roads) {
    int made = 0;
    for (const Lane& lane : roads.lanes) {
        if (lane.IsConnector() || lane.index != 0) continue;
        const float length = lane.Length();
        for (float along = kClearOfJunctions; along <= length - kClearOfJunctions; along += kAnchorSpacing) {
            const PathPose pose = lane.path.PoseAt(along);
            Object& anchor = anchors.AddChild(Format("Star{0}", ++made), pose.position + kUp * kAnchorLift);
            anchor.tag = "Star";
            anchor.Add<SphereCollider>(0.3f).SetTrigger();
        }
    }
    LogInfo(Format("FREE DRIVE: {0} star anchors", made));
}

}  // namespace

void BuildStars(Object& root, const RoadNetwork& roads, Object& anchors) {
    AddAnchors(anchors, roads);
    Object& rig = root.AddChild("StarRig");
    Object& volume = rig.AddChild("StarSpawner");
    AddKinematicBody(volume);
    AddTriggerBox(volume, kGatherVolume, {kGatherAhead, 0, 0});
    StarSpawner& spawner = volume.Add<StarSpawner>();
    // The star's meshes are made once a city and shared by every star it drops.
    spawner.starToSpawn = [star = StarMesh(), halo = HaloMesh()](Object& made) { BuildStar(made, star, halo); };
}
