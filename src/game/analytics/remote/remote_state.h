#pragma once

/// Whether the remote configuration has been taken in, for the screens that wait for it. Not stored.
namespace VNLGameConstants {

inline bool isRemoteConfigDataReady = false;

}  // namespace VNLGameConstants
