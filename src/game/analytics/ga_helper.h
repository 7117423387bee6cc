#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The front of a second analytics service, which is switched off: every call is accepted and goes nowhere.
namespace GAHelper {
inline void StartSession() {}
inline void LogEvent(const std::string& /*category*/, const std::string& /*action*/) {}
inline void LogEvent(const std::string& /*category*/, const std::string& /*action*/, const std::string& /*label*/,
                     int64_t /*value*/) {}
inline void LogScreen(const std::string& /*screen*/) {}
inline void LogRichEvent(const std::string& /*event*/, const std::vector<std::string>& /*values*/) {}
inline void LogTiming(const std::string& /*category*/, int64_t /*milliseconds*/, const std::string& /*name*/,
                      const std::string& /*label*/) {}
}  // namespace GAHelper
