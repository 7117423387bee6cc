#pragma once

#include <memory>

#include "engine/scene/routine.h"

/// Calls a wait off. Copies share one flag.
class CancellationSource {
public:
    void Cancel() const { *cancelled = true; }
    bool IsCancellationRequested() const { return *cancelled; }
    /// What a wait that was called off reports.
    static constexpr const char* Message() { return "The operation was canceled."; }

private:
    std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
};

/// Waits for a network connection before a download is tried again.
class NetworkConnectivity {
public:
    /// Ends at the first check, at once and then every 100 ms, that finds the device connected.
    static Routine WaitForInternet();
    /// The same, ending early, with an error line and without a connection, once `cancellation` is cancelled: the
    /// caller tells the two apart by asking its own source.
    static Routine WaitForInternet(CancellationSource cancellation);
};
