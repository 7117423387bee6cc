#pragma once

#include <string>

#include "game/core/constants/customise_options.h"

/// The choices a car keeps, read without a car model.
namespace CarCustomisationUtility {

/// The colour number chosen in that finish: 0 by default in GLOSSY, -1 in the others.
int GetSelectedColorNumber(const std::string& car, CarPaintFinish::Type finish);
int GetSelectedDecalNumber(const std::string& car);
int GetSelectedRimNumber(const std::string& car);
int GetSelectedSpoilerNumber(const std::string& car);
int GetSelectedNeonNumber(const std::string& car);
int GetSelectedPoliceDecalNumber(const std::string& car);
CarPaintFinish::Type CurrentFinishForCar(const std::string& car);

/// The option of that kind which the car shows, or -1. A colour counts unless a decal above 0 covers it.
int GetSelectedCustomisationNumber(const std::string& car, CustomiseOptions kind, CarPaintFinish::Type finish);

}  // namespace CarCustomisationUtility
