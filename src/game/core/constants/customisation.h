#pragma once

#include <string>

#include "game/core/constants/customise_options.h"

/// Which colours and options are unlocked for each car. Colours 0 to 3 are presets and 4 is the free spectrum.
namespace VNLGameConstants {

inline constexpr int MaxCustomisationUnlockedForCarCounter = 2;
inline constexpr int MaxCustomisationUnlockedForCarCounterPoliceDecal = 32;

/// The option being unlocked by video, for the reports of the screens that pay for it. None of it is stored.
inline int currentcustomisation = 0;  ///< Colours 1, decals 2, rims 3, spoilers 4, neons 5.
inline int currentcustomisationnumber = 0;

void UnlockCarColors(const std::string& car);
void UnlockCarColor(const std::string& car, CarPaintFinish::Type finish, int number);
void UnlockCarColorSpectrum(const std::string& car);
void UnlockAllCarCustomisationOption(const std::string& car);

bool IsCustomisationUnlockedForCar(const std::string& car, CustomiseOptions option, int number,
                                   CarPaintFinish::Type finish = CarPaintFinish::Type::GLOSSY);
/// True while a locked option may still be offered. Each true answer counts `increment` offers.
bool IsCounterOverForCarCustomisationCounter(const std::string& car, CustomiseOptions option, int number,
                                             CarPaintFinish::Type finish = CarPaintFinish::Type::GLOSSY,
                                             int increment = 1);

}  // namespace VNLGameConstants
