#include "game/navigation/display_pointer.h"

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/theme/palette.h"

namespace {

// Metres. Well over the roof, above the chase camera, which sees the arrows from below rather than edge on.
constexpr float kOverTheRoof = 2.5f;
constexpr float kArrowScale = 1.4f;

/// A long arrow in (x, z), pointing along +Z, in metres, and a shorter one behind it.
const MeshBuilder::Outline kArrow{{0, 1.1f},      {0.55f, 0.45f}, {0.2f, 0.45f},  {0.2f, -0.5f},
                                  {-0.2f, -0.5f}, {-0.2f, 0.45f}, {-0.55f, 0.45f}};

MeshPtr ArrowsMesh() {
    MeshBuilder mesh;
    mesh.glow = 0.6f;
    mesh.color = theme::kNavy;
    auto scale = mesh.Push(Vec3(0), Vec3(0), Vec3(kArrowScale));
    {
        auto rim = mesh.Push({0, -0.02f, 0}, Vec3(0), {1.15f, 1, 1.1f});
        mesh.Prism(kArrow, -0.08f, 0.08f);
    }
    mesh.color = theme::kAmber;
    // Thick enough that its sides show too.
    mesh.Prism(kArrow, -0.1f, 0.1f);
    return mesh.Build();
}

/// The top of the car's body over its origin, in metres.
float RoofHeight(const Object& car) {
    float roof = 0;
    for (const MeshRenderer* renderer : car.GetAllInChildren<MeshRenderer>()) {
        if (renderer->mesh) roof = std::max(roof, renderer->WorldBounds().max.y - car.Position().y);
    }
    return roof;
}

}  // namespace

void DisplayPointer::EnablePointer(Object& obj) {
    pointingArrows->SetActive(true);
    object_ = &obj;
    Start(Aim());
}

void DisplayPointer::Update() {
    if (object_ && lookat) Self().LookAt(object_->Position());
}

Routine DisplayPointer::Aim() {
    lookat = true;
    co_await Seconds(5);
    lookat = false;
    pointingArrows->SetActive(false);
}

Object& AttachDisplayPointer(Object& car) {
    if (Object* holder = car.FindChild("PointerHolder")) return *holder;
    Object& holder = car.AddChild("PointerHolder", kUp * (RoofHeight(car) + kOverTheRoof));
    Object& arrows = holder.AddChild("PointingArrows");
    MeshRenderer& renderer = AddMesh(arrows, ArrowsMesh(), Material::Unlit());
    renderer.castsShadows = false;
    holder.Add<DisplayPointer>().pointingArrows = &arrows;
    return holder;
}
