#pragma once

/// Values of the run that traffic alone reads. None of it is stored.
namespace VNLGameConstants {

inline float TrafficSignalActivateTime = 150;

}  // namespace VNLGameConstants
