#include "game/navigation/register.h"

#include "engine/scene/scenes.h"
#include "game/navigation/minimap/mini_map_layout.h"
#include "game/navigation/routing/dynamic_arrows.h"

void RegisterNavigation() {
    DynamicArrowModel::AuthorShipped();
    DynamicArrowView::RegisterTemplates();
    RegisterMinimapTemplate();
    // Each city's minimap scene holds its road graph, its map, the full map and route guidance.
    scenes::Register("MiniMapScene", [](Object& root) { BuildMinimapScene(root, "roadsigns", false); });
    scenes::Register("MiniMapScene_Washington", [](Object& root) { BuildMinimapScene(root, "washington", true); });
}
