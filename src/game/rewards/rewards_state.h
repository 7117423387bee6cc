#pragma once

/// Open reward screens. None of it is stored.
namespace VNLGameConstants {

inline bool isRewardedScreenOpen = false;
inline bool insufficientSpinWheel = false;

}  // namespace VNLGameConstants
