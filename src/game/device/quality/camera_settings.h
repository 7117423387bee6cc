#pragma once

/// What the quality level sets of the cameras in a level.
namespace CameraSettings {
inline float FarClipDistance = 500;  ///< Metres, for every in-level view; the quality level sets it.
}
