#include "game/navigation/minimap/minimap_route_line.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/frame.h"
#include "game/navigation/minimap/mini_map_picture.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"

namespace {

constexpr const char* kLineShader = "Sprites/Default";
constexpr int kLineOrder = 20;
constexpr Color kRoute = Color::Hex(0x2f8bf5);
constexpr Color kRouteRim = Color::Hex(0x123f8c);
/// Units of the map picture across, as wide at every zoom; the small map's are a little narrower.
constexpr float kBandWidth = 7, kRimWidth = 11, kSmallWidening = 0.8f;

LineRenderer& AddLine(Object& object, Color color) {
    LineRenderer& line = object.Add<LineRenderer>();
    // A plain sprite material, drawn above the map's picture by its sorting order.
    MaterialPtr material = Material::Unlit(kWhite, nullptr, Blend::Alpha);
    material->name = kLineShader;
    material->order = kLineOrder;
    material->fog = false;
    material->doubleSided = true;
    line.materials = {material};
    line.startColor = line.endColor = color;
    line.SetEnabled(false);
    return line;
}

}  // namespace

void MinimapRouteLine::OnCreate() {
    rim = AddLine(Self().AddChild("Rim"), kRouteRim);
    band = AddLine(Self().AddChild("Band"), kRoute);
}

void MinimapRouteLine::LateUpdate() {
    const DynamicArrowView* route =
        DynamicNavigationManager::instance ? DynamicNavigationManager::instance->MinimapView() : nullptr;
    const bool shown = map && route && route->isRendering && route->pathToDraw.size() >= 2 && map->IsDrawing();
    for (const Ref<LineRenderer>& line : {rim, band})
        if (line && line->IsEnabled() != shown) line->SetEnabled(shown);
    if (!shown || !map->miniMapCamera) return;
    // Flat on the plane, so that the line lies on the picture's roads wherever the camera looks from.
    const float halfHeight = map->isFullScreen ? map->miniMapCamera->orthographicSize : MiniMapView::kSmallHalfHeight;
    // Metres per unit of the picture that shows.
    const MiniMapPicture* picture = map->isFullScreen ? map->fullPicture.Get() : map->smallPicture.Get();
    const float halfUnits = picture ? std::max(1.f, picture->Self().Require<ui::Frame>().LaidOutSize().y / 2) : 1;
    const float metres = halfHeight / halfUnits * (map->isFullScreen ? 1 : kSmallWidening);
    const float ground = map->PlaneHeight();
    std::vector<Vec3> points;
    points.reserve(route->pathToDraw.size());
    for (const Vec3& point : route->pathToDraw) points.push_back({point.x, ground, point.z});
    for (auto [line, width, lift] : {std::tuple(rim.Get(), kRimWidth, 0.5f), std::tuple(band.Get(), kBandWidth, 1.f)}) {
        std::vector<Vec3> raised = points;
        for (Vec3& point : raised) point.y += lift;
        line->points = std::move(raised);
        line->width = metres * width;
    }
}
