#pragma once

/// What start-up found of the downloadable content. None of it is stored.
namespace VNLGameConstants {

inline bool isWashingtonCarUnlockedinPreviousVersion = false;

}  // namespace VNLGameConstants
