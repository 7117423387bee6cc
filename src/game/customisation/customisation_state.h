#pragma once

/// The option being unlocked by video. None of it is stored.
namespace VNLGameConstants {

inline int currentcustomisation = 0;  ///< Colours 1, decals 2, rims 3, spoilers 4, neons 5.
inline int currentcustomisationnumber = 0;

}  // namespace VNLGameConstants
