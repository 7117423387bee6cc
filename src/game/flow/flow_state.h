#pragma once

/// What start-up asked and what the back key must close. None of it is stored.
namespace VNLGameConstants {

inline bool HasBeenAskedToLogin = false;
inline bool isExitGamePopupActive = false;

}  // namespace VNLGameConstants
