#pragma once

#include <string>

#include "game/content/car_paths.h"

void RegisterCarImages();

/// How many car pictures stand ready for the garage's showcases, numbered from 1.
inline constexpr int kShowcasePictures = 6;
inline std::string ShowcasePicturePath(int number) {
    return "Car/car_" + std::to_string(number);
}
