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

/// The arrow's outline in (x, z), pointing along +Z, in metres.
const MeshBuilder::Outline kArrow{{0, 0.46f},       {0.34f, 0.08f},  {0.13f, 0.08f}, {0.13f, -0.36f},
                                  {-0.13f, -0.36f}, {-0.13f, 0.08f}, {-0.34f, 0.08f}};

/// How bright a face of the arrow is, by the way it faces in the arrow's own space: the light is baked in, so that the
/// arrow reads the same under any sun, in any weather and at night, from whichever side the camera sees it.
float Tone(Vec3 normal) {
    const float up = std::abs(normal.y);  // Both faces are the arrow's face.
    return 0.74f + 0.26f * up * up + 0.06f * normal.z;
}

/// A thick amber arrow in a navy rim, tipped up towards the viewer so that its face reads from behind as well as from
/// the side. It has the same face above and below, so that it stays amber when it turns towards the camera.
MeshPtr ArrowMesh() {
    MeshBuilder mesh;
    auto tipped = mesh.Push(Vec3(0), {-40, 0, 0});
    mesh.color = kNavy;
    {
        auto rim = mesh.Push({0, 0, 0.015f}, Vec3(0), {1.12f, 1, 1.06f});
        mesh.Prism(kArrow, -0.03f, 0.03f);
    }
    mesh.color = kAmber;
    mesh.Prism(kArrow, -0.045f, 0.045f);
    mesh.color = kAmberDeep;
    for (const float side : {1.f, -1.f}) {
        auto ridge = mesh.Push({0, side * 0.045f, 0.02f}, Vec3(0), {0.45f, side, 0.6f});
        mesh.Prism(kArrow, 0, 0.012f);
    }
    mesh.Modify(0, [](Vertex& corner) { corner.color = corner.color.Shaded(Tone(corner.normal)); });
    return mesh.Build();
}

}  // namespace

void Compass::OnCreate() {
    Instance = this;
    compassVisual->SetActive(false);
}

void Compass::LookAtTarget(Object& target) {
    aimAt.object = &target;
    aimAt.weight = 1;
    if (!Anchor) return;
    if (Anchor->sources.empty()) {
        Anchor->sources.push_back(aimAt);
    } else {
        Anchor->sources.front() = aimAt;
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
    // Unlit and unfogged, with its light in its colours: nothing in the scene can darken it, and no snow settles.
    MaterialPtr material = Material::Unlit();
    material->fog = false;
    MeshRenderer& renderer = AddMesh(arrow, ArrowMesh(), material);
    renderer.castsShadows = false;
    AimConstraint& aim = arrow.Add<AimConstraint>();
    aim.yawOnly = true;

    Compass& compass = holder.Add<Compass>();
    compass.compassVisual = &arrow;
    compass.Anchor = &aim;
}
