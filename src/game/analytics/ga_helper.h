#pragma once

/// The front of a second analytics service, which is switched off.
namespace GAHelper {
inline void StartSession() {}
}  // namespace GAHelper
