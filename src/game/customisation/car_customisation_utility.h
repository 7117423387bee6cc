#pragma once

#include <string>

#include "game/core/constants/customise_options.h"

namespace CarCustomisationUtility {

/// The option of that kind which the car wears, or -1.
/// TODO(customisation): read the stored choices; no car wears an option yet.
inline int GetSelectedCustomisationNumber(const std::string& /*car*/, CustomiseOptions, CarPaintFinish::Type) {
    return -1;
}

}  // namespace CarCustomisationUtility
