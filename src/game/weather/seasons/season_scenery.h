#pragma once

#include "game/weather/seasons/seasons_changer.h"

/// The two additive scenes that dress the town for summer and for winter.
void RegisterSeasonScenery();

/// Adds the changers of scenery and textures.
SeasonsChanger& AddSeasons(Object& object, SeasonsChanger::Season season);
