#pragma once

#include "engine/scene/component.h"

class City;

/// Makes the minimap's object when its scene is created and moves it into the city's minimap scene, whose name it
/// matches ignoring case; with neither scene loaded the copy stays where it was made.
class MinimapSpawner : public Component {
public:
    static constexpr const char* kTemplate = "Minimap/MiniMap2D[Ingame]";
    static constexpr const char* kScene = "MinimapScene";
    static constexpr const char* kSceneWashington = "MinimapScene_Washington";

    const City* city = nullptr;
    Ref<Object> plane;  ///< The city's map plane, on the minimap layer.
    bool washington = false;

    void OnCreate() override;
};
