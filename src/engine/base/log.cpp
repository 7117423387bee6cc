/*
 * Prints timestamped lines to standard error, ordinary messages only while logging is on and
 * faults regardless of it, up to a cap.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>

#include "engine/base/clocks.h"

namespace {

constexpr int kMostFaultsPrinted = 200;  // A fault in an update would otherwise flood the terminal.

std::atomic<bool> logging = false;
std::atomic<int> faults = 0;

void Print(const char* kind, std::string_view message) {
    // A view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "[%8.2f] %s%.*s\n", clocks::UnscaledTime(), kind, static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

void LogInfo(std::string_view message) {
    if (logging) Print("", message);
}

void LogWarning(std::string_view message) {
    if (logging) Print("warning: ", message);
}

void LogError(std::string_view message) {
    if (logging) Print("error: ", message);
}

void SetLogging(bool on) {
    logging = on;
}

void ReportFault(std::string_view what) {
    // Counting goes on past the cap, so `FaultCount` still gives the full number.
    if (++faults <= kMostFaultsPrinted) Print("FAULT: ", what);
}

int FaultCount() {
    return faults;
}
