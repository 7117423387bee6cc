/*
 * Builds in code the scenes that the streaming triggers load by name: the town, a road tunnel and
 * a loading overlay. RegisterStreamedScenes ties each name to a builder, which fills the root it
 * is given. The names of the town's and the tunnel's top objects matter too, since the triggers
 * search for them to avoid loading a scene twice.
 */
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/core/constants/scene_names.h"
#include "game/level/session/targets/scene_streaming.h"
#include "game/theme/theme.h"
#include "world/props/surfaces.h"
#include "world/town/city.h"

namespace {

using props::Surface;

// Metres. The tunnel runs along Z, beyond the town's south-western edge.
constexpr Vec3 kTunnelMouth{-1500, 0, -1500};
constexpr float kTunnelLength = 120;
constexpr float kTunnelHalfWidth = 5.5f;
constexpr float kTunnelHeight = 6;
constexpr float kLampSpacing = 12;

void BuildTunnel(Object& root) {
    // Everything below is placed relative to this object, so z is 0 at the mouth and 120 at the
    // far end.
    Object& tunnel = root.AddChild(SeamlessLevelManager::kTunnelRoot, kTunnelMouth);
    MeshBuilder mesh;
    const float middle = kTunnelLength / 2;
    props::Use(mesh, Surface::Asphalt, kWhite, 9);
    mesh.Ground({0, 0, middle}, {kTunnelHalfWidth * 2, kTunnelLength});
    props::Use(mesh, Surface::RoadPaint, Color::Hex(0xf4f4f0));
    // Dashes and gaps of 4.5 m: the first dash spans z 2 to 6.5, the next 11 to 15.5. They lie 1
    // cm above the asphalt, as surfaces at one height would flicker.
    for (float z = 2; z < kTunnelLength; z += 9) mesh.Ground({0, 0.01f, z + 2.25f}, {0.15f, 4.5f});
    props::Use(mesh, Surface::Paving, Color::Hex(0xc9c2b6), 4);
    for (const float side : {-1.f, 1.f}) {
        // Walls, seen from inside.
        const float x = side * kTunnelHalfWidth;
        const Vec3 near{x, 0, 0}, far{x, 0, kTunnelLength};
        if (side < 0) {
            mesh.Quad(near, near + kUp * kTunnelHeight, far + kUp * kTunnelHeight, far);
        } else {
            // The corners run the opposite way to the other wall's, so that this one faces the
            // road too.
            mesh.Quad(far, far + kUp * kTunnelHeight, near + kUp * kTunnelHeight, near);
        }
    }
    props::Use(mesh, Surface::Plain, Color::Hex(0x8d9096));
    mesh.Box({0, kTunnelHeight + 0.25f, middle}, {kTunnelHalfWidth * 2 + 1, 0.5f, kTunnelLength});
    props::Paint(mesh, 0xfff1c8, 1);
    // Ten lamps, at z 6, 18 and so on to 114.
    for (float z = kLampSpacing / 2; z < kTunnelLength; z += kLampSpacing) {
        mesh.Box({0, kTunnelHeight - 0.1f, z}, {0.6f, 0.1f, 2.4f});
        Object& lamp = tunnel.AddChild("Lamp", {0, kTunnelHeight - 0.3f, z});
        Light& light = lamp.Add<Light>();
        light.kind = Light::Kind::Point;
        light.range = 9;
        light.castsShadows = false;
    }
    AddMesh(tunnel.AddChild("Tunnel"), mesh.Build(), props::SurfaceMaterials());

    Object& floor = tunnel.AddChild("Road");
    floor.tag = "Street";
    // The box reaches from y -1 to 0, so its top is level with the drawn road.
    floor.Add<BoxCollider>(Vec3(kTunnelHalfWidth * 2, 1, kTunnelLength), Vec3(0, -0.5f, middle));
    for (const float side : {-1.f, 1.f}) {
        // Centred 5.75 m out and 0.5 m thick, so the inner face stands at 5.5 m, on the drawn
        // wall.
        tunnel.AddChild("Wall").Add<BoxCollider>(Vec3(0.5f, kTunnelHeight, kTunnelLength),
                                                 Vec3(side * (kTunnelHalfWidth + 0.25f), kTunnelHeight / 2, middle));
    }
}

void BuildOverlay(Object& root) {
    const ui::Node screen = theme::Screen(root, "Loader", theme::kLoadingOrder);
    theme::Backdrop(screen, "art/downtown", 0.45f);
    const ui::Node panel = theme::Panel(screen, "loading").At(ui::kCentre);
    panel.Row(theme::kGap, {theme::kWide, theme::kGap});
    theme::Spinner(panel, 40);
    theme::Heading(panel, Tr("Loading.Text")).OneLine();
}

}  // namespace

void RegisterStreamedScenes() {
    scenes::Register(SeamlessLevelManager::kCityScene, [](Object& root) {
        City::Acquire(VNLGameConstants::cityNameLA)->AddTo(root.AddChild(SeamlessLevelManager::kCityRoot));
    });
    scenes::Register(SeamlessLevelManager::kTunnelScene, BuildTunnel);
    scenes::Register(CityGate::kOverlayScene, BuildOverlay);
}
