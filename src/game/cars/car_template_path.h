#pragma once

// Where a car's template is registered is shared with the bundles, which register those of downloaded cars.
#include "game/content/car_paths.h"
