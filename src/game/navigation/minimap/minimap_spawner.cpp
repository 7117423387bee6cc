/*
 * Instantiates the minimap from its template, hands the copy the city's picture and area, the
 * level's name and the half height of the full map, then moves it under the root of a minimap
 * scene if one is loaded.
 */
#include "game/navigation/minimap/minimap_spawner.h"

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/navigation/minimap/map_texture.h"
#include "game/navigation/minimap/mini_map_layout.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_ui_handler.h"

void MinimapSpawner::OnCreate() {
    RegisterMinimapTemplate();
    Object* copy = Instantiate(kTemplate, nullptr, [this](Object& made) {
        MiniMapView& view = *made.Get<MiniMapView>();
        view.city = city;
        if (city) {
            const CityMapPicture& picture = MapPictureOf(*city);
            view.MapTexture = picture.texture;
            view.WorldSpace = {picture.min, picture.max};
        }
        // FullScreenMap writes the same pair again at each opening, so both places must change
        // together.
        view.fullHalfHeight = washington ? 1000 : 700;
        view.LevelName = washington ? "WASHINGTON" : "LA";
        made.GetInChildren<MinimapUIHandler>(true)->washington = washington;
    });
    if (!copy) return;
    // Into the city's minimap scene, whatever the case of its name.
    for (const std::string& scene : scenes::Loaded()) {
        // The first loaded scene that matches either name takes the copy, whatever washington
        // says.
        for (const char* name : {kScene, kSceneWashington}) {
            if (!EqualsIgnoringCase(scene, name)) continue;
            copy->SetParent(scenes::RootOf(scene), false);
            return;
        }
    }
}
