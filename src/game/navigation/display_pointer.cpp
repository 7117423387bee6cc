#include "game/navigation/display_pointer.h"

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/theme/palette.h"

namespace {

constexpr Vec3 kAboveTheCar{0, 2.6f, 0};  ///< Metres over the car's origin, clear of the roof.

/// A long arrow in (x, z), pointing along +Z, in metres, and a shorter one behind it.
const MeshBuilder::Outline kArrow{{0, 1.1f},      {0.55f, 0.45f}, {0.2f, 0.45f},  {0.2f, -0.5f},
                                  {-0.2f, -0.5f}, {-0.2f, 0.45f}, {-0.55f, 0.45f}};

MeshPtr ArrowsMesh() {
    MeshBuilder mesh;
    mesh.glow = 0.6f;
    mesh.color = theme::kNavy;
    {
        auto rim = mesh.Push({0, -0.02f, 0}, Vec3(0), {1.15f, 1, 1.1f});
        mesh.Prism(kArrow, -0.05f, 0.05f);
    }
    mesh.color = theme::kAmber;
    mesh.Prism(kArrow, -0.07f, 0.07f);
    return mesh.Build();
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
    Object& holder = car.AddChild("PointerHolder", kAboveTheCar);
    Object& arrows = holder.AddChild("PointingArrows");
    MeshRenderer& renderer = AddMesh(arrows, ArrowsMesh(), Material::Unlit());
    renderer.castsShadows = false;
    holder.Add<DisplayPointer>().pointingArrows = &arrows;
    return holder;
}
