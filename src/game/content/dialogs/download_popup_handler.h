#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/ui/dialog.h"
#include "game/content/downloader/network_connectivity.h"
#include "game/core/lib/request.h"

namespace VNL::Processes {
class RequestBase;
}

namespace VNL::Downloader {

class IDownloadPopup;

/// What a download request's processor tells the dialog's handler.
class IDownloadPopupHandler : public Owner {
public:
    virtual ~IDownloadPopupHandler() = default;
    /// `request` can be stopped from the dialog's cancel; `size` is the known total in bytes, or 0.
    virtual void OnDownloadRequestStarted(std::shared_ptr<VNL::Processes::RequestBase> request, int64_t size = 0) = 0;
    virtual void OnDownloadRequestProgress(const std::string& fileName, float fraction) = 0;
    virtual void OnDownloadRequestProgress(const std::string& fileName, int64_t downloadedBytes) = 0;
    virtual void OnDownloadRequestCompleted(bool closeImmediately = false) = 0;
    virtual void OnDownloadRequestFailed(const std::string& message) = 0;
    virtual void OnDownloadRequestStopped() = 0;
};

}  // namespace VNL::Downloader

/// The plain handler: opens the dialog when the request starts, feeds it, closes it; a failure also shows the error
/// dialog, or the low-space one.
class DownloadPopupHandler : public VNL::Downloader::IDownloadPopupHandler {
public:
    explicit DownloadPopupHandler(VNL::Downloader::IDownloadPopup* popup);

    void OnDownloadRequestStarted(std::shared_ptr<VNL::Processes::RequestBase> request, int64_t size = 0) override;
    void OnDownloadRequestProgress(const std::string& fileName, float fraction) override;
    void OnDownloadRequestProgress(const std::string& fileName, int64_t downloadedBytes) override;
    void OnDownloadRequestCompleted(bool closeImmediately = false) override;
    void OnDownloadRequestFailed(const std::string& message) override;
    void OnDownloadRequestStopped() override;
    /// Closes the error dialog, then the download dialog.
    void CloseAllPopups();

    const Ref<ui::Dialog>& DownloadErrorPopup() const { return downloadErrorPopup; }

protected:
    void ClosePopup();
    virtual void ShowDownloadErrorPopup(const std::string& message);
    /// Shows "LowMemoryPopup" when the failure was the lack of space, with the one button `retryButton`, else the named
    /// dialog; kept as the error dialog.
    void ShowErrorDialog(std::string_view templateName, const std::string& message, ui::DialogOptions options,
                         ui::DialogButtons retryButton);

    Ref<VNL::Downloader::IDownloadPopup> downloadPopup;
    Ref<ui::Dialog> downloadErrorPopup;
};

/// Also retries: after a failure it waits until the device is online again, or until the player answers the error
/// dialog, and then runs its retry action once. A failure while a retry waits joins it.
class DownloadPopupHandlerWithRetry : public DownloadPopupHandler {
public:
    DownloadPopupHandlerWithRetry(VNL::Downloader::IDownloadPopup* popup, Action retry);

    void OnDownloadRequestFailed(const std::string& message) override;
    /// Runs the retry, then closes the error dialog without counting that as the player's answer.
    void RetryAfterConnection();

protected:
    void ShowDownloadErrorPopup(const std::string& message) override;
    /// Makes that answer to the error dialog call the connection wait off and retry, once per failure.
    void RetryOnAnswer(ui::DialogResult wanted);

    Action RetryAction;
    CancellationSource waitForInternetCancellation;  ///< Of the connection wait under way.
    /// Whether this failure's retry has run; shared with the wait, which may outlive the handler.
    std::shared_ptr<bool> hasRetried = std::make_shared<bool>(true);
};

namespace MapExtension::UI::Popups {

/// The city map's handler: its own error dialog, whose Cancel asks for the retry.
class MapDownloadPopupHandler : public DownloadPopupHandlerWithRetry {
public:
    using DownloadPopupHandlerWithRetry::DownloadPopupHandlerWithRetry;

protected:
    void ShowDownloadErrorPopup(const std::string& message) override;
};

}  // namespace MapExtension::UI::Popups
