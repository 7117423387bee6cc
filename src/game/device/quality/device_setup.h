#pragma once

/// Detects the device and chooses the graphics quality for it. TODO(device): both.
inline void SetUpDevice() {}
