#pragma once

#include <string>

namespace VNLGameConstants {

/// The category the garage opens with for the current car: its own, or the popular cars when it is one of them.
std::string GetCarCategoryForGarage();

}  // namespace VNLGameConstants
