#pragma once

#include "engine/scene/scenes.h"
#include "game/cars/car_template_path.h"

struct CarDescription;

/// Makes `root` a complete, drivable car. Its origin lies on the road, halfway along it. Call it inside a template.
void BuildCar(Object& root, const CarDescription& car);
