#pragma once

/// What a level shows before it is driven. None of it is stored.
namespace VNLGameConstants {

inline bool islevelIntroOn = false;

}  // namespace VNLGameConstants
