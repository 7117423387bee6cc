#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace VNL::Trace {

/// The switch of the game's log, and the messages that get through while it is off.
namespace Logger {

void EnableLog();
/// A developer's log stays on: see `KeepLogOn`.
void DisableLog();
/// Switches the log on for the rest of the run, whoever asks to disable it later.
void KeepLogOn();

// These are dropped while the log is off.
inline void Log(std::string_view message) {
    ::LogInfo(message);
}
inline void LogWarning(std::string_view message) {
    ::LogWarning(message);
}
inline void LogError(std::string_view message) {
    ::LogError(message);
}

void ForceLogError(std::string_view message);
void LogException(const std::exception& error);

// These format with `Format` ("{0}", "{1}" ...). The forced one gets through while the log is off.
template <class... Arguments>
void LogWarningFormat(std::string_view pattern, const Arguments&... arguments) {
    LogWarning(Format(pattern, arguments...));
}
template <class... Arguments>
void LogErrorFormat(std::string_view pattern, const Arguments&... arguments) {
    LogError(Format(pattern, arguments...));
}
template <class... Arguments>
void ForceLogErrorFormat(std::string_view pattern, const Arguments&... arguments) {
    ForceLogError(Format(pattern, arguments...));
}

}  // namespace Logger

/// Passes on a message of one's own together with the error that was caught.
class HandledException : public std::runtime_error {
public:
    explicit HandledException(const std::string& message = "A handled error") : runtime_error(message) {}
    HandledException(const std::string& message, const std::exception& inner)
        : runtime_error(message + "\n" + inner.what()) {}
};

}  // namespace VNL::Trace

/// A logger for chatty code: only errors get through.
namespace DontDebug {

inline void Log(std::string_view) {}
inline void LogWarning(std::string_view) {}
inline void Break() {}
using ::LogError;
inline void LogException(const std::exception& error) {
    LogError(error.what());
}

}  // namespace DontDebug

/// The game's quiet logger: plain messages are dropped, warnings and errors reach the console.
namespace VNLGameDebug {

inline void Log(std::string_view) {}
using ::LogError;
using ::LogWarning;
inline void LogErrorFormat(std::string_view text) {
    LogError(text);
}

}  // namespace VNLGameDebug
