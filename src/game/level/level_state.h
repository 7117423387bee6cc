#pragma once

/// What a level shows before it is driven, and what it counts for the run. None of it is stored.
namespace VNLGameConstants {

inline bool islevelIntroOn = false;
inline int reviveCounter = 0;  ///< Revives bought with coins in this run.
inline bool isCopBustingDoneForSession = false;

}  // namespace VNLGameConstants
