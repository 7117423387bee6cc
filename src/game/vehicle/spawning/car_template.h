#pragma once

#include "engine/scene/scenes.h"

struct CarDescription;

/// Where the template of a built-in car is registered.
inline std::string CarTemplatePath(std::string_view carName) {
    return "CarsPrefab/" + std::string(carName);
}

/// Makes `root` a complete, drivable car. Its origin lies on the road, halfway along it. Call it inside a template.
void BuildCar(Object& root, const CarDescription& car);
