#include "game/navigation/register.h"

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "game/navigation/minimap/map_texture.h"
#include "game/navigation/minimap/mini_map_layout.h"
#include "game/navigation/routing/dynamic_arrows.h"

namespace {

/// A city's map picture is painted once and kept for the run, since painting it takes long. Washington's copy on the
/// GPU (6 MB) goes with Washington's minimap scene, to be sent again from the picture's file bytes by the next load
/// that draws it (some 90 ms). The lessons' town keeps its copy, as the hub keeps the town ready: every lesson draws
/// its map.
void ForgetMapsWithTheirScene(const std::string& scene) {
    if (EqualsIgnoringCase(scene, "MiniMapScene_Washington")) ForgetMapPictureOnGpu("washington");
}

}  // namespace

void RegisterNavigation() {
    static Owner leaving;
    scenes::unloaded.Bind(leaving, ForgetMapsWithTheirScene);
    DynamicArrowModel::AuthorShipped();
    DynamicArrowView::RegisterTemplates();
    RegisterMinimapTemplate();
    // Each city's minimap scene holds its road graph, its map, the full map and route guidance.
    scenes::Register("MiniMapScene", [](Object& root) { BuildMinimapScene(root, "roadsigns", false); });
    scenes::Register("MiniMapScene_Washington", [](Object& root) { BuildMinimapScene(root, "washington", true); });
}
