#pragma once

#include <optional>

#include "game/core/lib/answer.h"

/// The options fitted to the car on show, each counted from 0 and -1 when none is.
struct FittedOptions {
    int color = -1;
    int decal = -1;
    int rim = -1;
    int spoiler = -1;
    int neon = -1;
    int policeDecal = -1;
};

/// What the customisation tells the reports. It joins this when it registers; until then nothing is fitted.
namespace ReportedCustomisation {

/// The options of the car being customised, while a customisation exists.
inline const Answer<std::optional<FittedOptions>> fitted{[] { return std::optional<FittedOptions>(); }};

}  // namespace ReportedCustomisation
