#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "game/content/downloader/network_connectivity.h"
#include "game/core/lib/request.h"

class IDownloadPopup;
namespace ui {
class Dialog;
}

namespace VNL::Processes {
class RequestBase;
}

/// Drives a download dialog from a request's events, and shows what went wrong when it fails.
class IDownloadPopupHandler : public Owner {
public:
    virtual ~IDownloadPopupHandler() = default;
    virtual void OnDownloadRequestStarted(std::shared_ptr<VNL::Processes::RequestBase> request, int64_t size) = 0;
    virtual void OnDownloadRequestProgress(const std::string& name, float fraction, int64_t bytes) = 0;
    virtual void OnDownloadRequestCompleted(bool closeImmediately) = 0;
    virtual void OnDownloadRequestFailed(const std::string& message) = 0;
    virtual void OnDownloadRequestStopped() = 0;
};

/// The plain handler: a failure closes the dialog and shows the error dialog, or the low-space one.
class DownloadPopupHandler : public IDownloadPopupHandler {
public:
    explicit DownloadPopupHandler(IDownloadPopup* popup);

    void OnDownloadRequestStarted(std::shared_ptr<VNL::Processes::RequestBase> request, int64_t size) override;
    void OnDownloadRequestProgress(const std::string& name, float fraction, int64_t bytes) override;
    void OnDownloadRequestCompleted(bool closeImmediately) override;
    void OnDownloadRequestFailed(const std::string& message) override;
    void OnDownloadRequestStopped() override;

protected:
    void ClosePopup();
    /// Shows "DownloadErrorPopup" or "LowMemoryPopup"; `ok` runs when the player answers.
    static Ref<ui::Dialog> ShowDownloadErrorPopup(const std::string& message, Action ok);
    /// Which of the error dialog's results asks for the retry.
    static Ref<ui::Dialog> ShowErrorDialog(std::string_view templateName, const std::string& message, Action retry,
                                           int retryResult);

    Ref<IDownloadPopup> _popup;
    int64_t totalDownloadSize = 0;
};

/// Also retries: after a failure it waits until the device is online again, or until the player presses Ok on the
/// error dialog, and then runs its retry action once. Only one retry and one error dialog wait at a time.
class DownloadPopupHandlerWithRetry : public DownloadPopupHandler {
public:
    DownloadPopupHandlerWithRetry(IDownloadPopup* popup, Action retry);

    void OnDownloadRequestFailed(const std::string& message) override;

    static bool IsRetryPending() { return isRetryPending; }

protected:
    /// The dialog that tells of the failure; `retry` runs when the player asks for it.
    virtual Ref<ui::Dialog> ShowRetryPopup(const std::string& message, Action retry) {
        return ShowDownloadErrorPopup(message, std::move(retry));
    }

private:
    Action RetryAction;
    static inline bool isRetryPending = false;
    static inline CancellationSource waitForInternetCancellation;  ///< Of the connection wait under way.
};

/// The city map's handler: its own error dialog, whose Cancel asks for the retry.
class MapDownloadPopupHandler : public DownloadPopupHandlerWithRetry {
public:
    using DownloadPopupHandlerWithRetry::DownloadPopupHandlerWithRetry;

protected:
    Ref<ui::Dialog> ShowRetryPopup(const std::string& message, Action retry) override;
};
