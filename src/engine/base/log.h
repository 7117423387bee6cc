#pragma once

#include <exception>
#include <string_view>

/// The game's log goes to standard error and is silent until switched on. Build messages with `Format`.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void SetLogging(bool on);

/// A fault is a bug that the game survived. It is always printed, and a test run that counts one fails.
void ReportFault(std::string_view what);
int FaultCount();

/// Runs `work`; an exception that leaves it ends only that work and counts as a fault.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ReportFault(error.what());
    }
}
