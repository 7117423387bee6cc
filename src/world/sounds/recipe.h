#pragma once

#include <functional>
#include <string>
#include <vector>

#include "world/sounds/synth.h"

namespace sounds {

/// How one mono clip is made.
struct Recipe {
    std::string name;
    float length;  ///< Seconds.
    float peak;    ///< The loudest sample, which sets the clip's place in the mix.
    std::function<void(synth::Track&)> play;
};

std::vector<Recipe> EngineRecipes();
std::vector<Recipe> CarRecipes();
std::vector<Recipe> StreetRecipes();
std::vector<Recipe> ScreenRecipes();

}  // namespace sounds
