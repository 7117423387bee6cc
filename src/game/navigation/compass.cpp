#include "game/navigation/compass.h"

#include "engine/animation/constraints.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace {

/// Where the arrow hangs in front of the camera that is drawing, in metres along the camera's own axes: high in the
/// view, above the car and the road ahead.
constexpr Vec3 kInFrontOfTheCamera{0, 1.05f, 4.6f};

constexpr Color kAmber = Color::Hex(0xffb020);
constexpr Color kAmberDeep = Color::Hex(0xe07d0c);
constexpr Color kNavy = Color::Hex(0x16233f);

/// An arrow along +Z with a rounded shaft and a cone for its head, so that it reads from every side.
MeshPtr ArrowMesh() {
    MeshBuilder mesh;
    mesh.glow = 0.55f;
    mesh.color = kAmber;
    mesh.Cylinder({0, 0, -0.42f}, {0, 0, 0.05f}, 0.09f, 0.09f, 16);
    mesh.Sphere({0, 0, -0.42f}, Vec3(0.09f), 12, 8);
    mesh.color = kAmberDeep;
    mesh.Cylinder({0, 0, 0.02f}, {0, 0, 0.44f}, 0.22f, 0.0f, 20);
    mesh.glow = 0;
    mesh.color = kNavy;
    mesh.Disc({0, 0, 0.02f}, {0, 0, -1}, 0.225f, 20);
    return mesh.Build();
}

}  // namespace

void Compass::OnCreate() {
    Instance = this;
    compassVisual->SetActive(false);
}

void Compass::LookAtTarget(Object& target) {
    ConstraintSource source{.object = &target, .weight = 1};
    if (Anchor->sources.empty()) {
        Anchor->sources.push_back(source);
    } else {
        Anchor->sources.front() = source;
    }
}

void Compass::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Object& eye = camera->Self();
    Self().SetPosition(eye.Position() + eye.DirectionToWorld(kInFrontOfTheCamera));
}

void BuildCompass(Object& root) {
    Object& holder = root.AddChild("Compass");
    Object& arrow = holder.AddChild("Arrow");
    MeshRenderer& renderer = AddMesh(arrow, ArrowMesh(), Material::Lit());
    renderer.castsShadows = false;
    AimConstraint& aim = arrow.Add<AimConstraint>();
    aim.yawOnly = true;

    Compass& compass = holder.Add<Compass>();
    compass.compassVisual = &arrow;
    compass.Anchor = &aim;
}
