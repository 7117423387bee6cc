#pragma once

#include "game/content/car_paths.h"

void RegisterCarImages();
