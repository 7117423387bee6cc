#pragma once

/// What the promotion caches tell the screens in this run. None of it is stored.
namespace VNLGameConstants {

/// The six pictures of other games have been brought up to date with the remote list, or found current.
inline bool MoreGamesDataReady = false;

}  // namespace VNLGameConstants
