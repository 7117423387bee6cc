/*
 * Switches the engine's log and remembers the wanted state, so that a forced error can open the
 * log for one message and then put that state back.
 */
#include "game/core/lib/logger.h"

#include "engine/base/log.h"

namespace VNL::Trace::Logger {
namespace {

bool logEnabled = true;
bool keptOn = false;

}  // namespace

void EnableLog() {
    logEnabled = true;
    SetLogging(true);
}

void DisableLog() {
    // Once the log is kept on, a request to disable it changes nothing.
    if (keptOn) return;
    logEnabled = false;
    SetLogging(false);
}

void KeepLogOn() {
    keptOn = true;
    EnableLog();
}

void ForceLogError(std::string_view message) {
    SetLogging(true);
    LogError(message);
    SetLogging(logEnabled);
}

void LogException(const std::exception& error) {
    ForceLogError(error.what());
}

}  // namespace VNL::Trace::Logger
