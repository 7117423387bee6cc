#include "game/navigation/register.h"

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "game/navigation/minimap/map_texture.h"
#include "game/navigation/minimap/mini_map_layout.h"
#include "game/navigation/routing/dynamic_arrows.h"

namespace {

/// A city's map picture is drawn once and kept for the run, since painting it takes long; once no minimap scene
/// shows it, its copy on the GPU (6 MB for Washington's) goes, to be sent again from its file's bytes by the next
/// load that draws it.
void ForgetMapsWithTheirScene(const std::string& scene) {
    if (EqualsIgnoringCase(scene, "MiniMapScene") || EqualsIgnoringCase(scene, "MiniMapScene_Washington")) {
        ForgetMapPicturesOnGpu();
    }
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
