#include "game/content/dialogs/download_popup_handler.h"

#include "engine/net/network.h"
#include "engine/scene/routine.h"
#include "engine/ui/dialog.h"
#include "game/content/downloader/download_manager.h"
#include "game/content/show_download_car_popup.h"
#include "game/core/lib/ui/popup_manager.h"

namespace {

constexpr float kRetryPause = 2;  ///< Real seconds before a retry looks for the connection.

}  // namespace

DownloadPopupHandler::DownloadPopupHandler(IDownloadPopup* popup) : _popup(popup) {}

void DownloadPopupHandler::OnDownloadRequestStarted(std::shared_ptr<VNL::Processes::RequestBase> request,
                                                    int64_t size) {
    totalDownloadSize = size;
    if (!_popup) return;
    // The dialog holds the request only weakly: a stop after the end does nothing.
    const std::weak_ptr<VNL::Processes::RequestBase> stoppable = request;
    _popup->DownloadCancelCallback = {Forever(), [stoppable] {
                                          if (const auto running = stoppable.lock()) running->Stop();
                                      }};
    _popup->Show();
}

void DownloadPopupHandler::OnDownloadRequestProgress(const std::string& name, float fraction, int64_t bytes) {
    if (_popup) _popup->UpdateProgress(name, fraction, bytes);
}

void DownloadPopupHandler::OnDownloadRequestCompleted(bool closeImmediately) {
    if (!_popup) return;
    closeImmediately ? ClosePopup() : _popup->CloseAfterCompletion();
}

void DownloadPopupHandler::OnDownloadRequestFailed(const std::string& message) {
    ClosePopup();
    ShowDownloadErrorPopup(message, {});
}

void DownloadPopupHandler::OnDownloadRequestStopped() {
    ClosePopup();
}

void DownloadPopupHandler::ClosePopup() {
    if (_popup) _popup->Close();
}

Ref<ui::Dialog> DownloadPopupHandler::ShowDownloadErrorPopup(const std::string& message, Action ok) {
    LogWarning("DOWNLOAD POPUP: ERROR " + message);
    return ShowErrorDialog("DownloadErrorPopup", message, std::move(ok), static_cast<int>(ui::DialogResult::Ok));
}

Ref<ui::Dialog> DownloadPopupHandler::ShowErrorDialog(std::string_view templateName, const std::string& message,
                                                      Action retry, int retryResult) {
    const bool noSpace = message.find(EnumName(VNL::Downloader::DownloadErrorResult::LowMemory)) != std::string::npos;
    ui::Dialog* error = PopupManager::MakeDialog(noSpace ? "LowMemoryPopup" : templateName);
    if (!error) return nullptr;
    const auto wanted = static_cast<ui::DialogResult>(retryResult);
    error->Show({.done = {Forever(),
                          [retry, wanted](ui::Dialog& answered) {
                              if (answered.result == wanted) retry();
                          }},
                 .buttons = wanted == ui::DialogResult::Cancel ? ui::DialogButtons::Cancel : ui::DialogButtons::Ok});
    return error;
}

Ref<ui::Dialog> MapDownloadPopupHandler::ShowRetryPopup(const std::string& message, Action retry) {
    LogWarning("Map Download Error " + message);
    return ShowErrorDialog("MapDownloadErrorPopup", message, std::move(retry),
                           static_cast<int>(ui::DialogResult::Cancel));
}

DownloadPopupHandlerWithRetry::DownloadPopupHandlerWithRetry(IDownloadPopup* popup, Action retry)
    : DownloadPopupHandler(popup), RetryAction(std::move(retry)) {}

namespace {

/// Waits for the connection, then retries, unless the player's Ok has retried first and called the wait off.
Routine RetryAfterConnection(CancellationSource cancellation, std::shared_ptr<bool> hasRetried, Action retry,
                             Ref<ui::Dialog> error) {
    co_await RealSeconds(kRetryPause);
    co_await NetworkConnectivity::WaitForInternet(cancellation);
    if (cancellation.IsCancellationRequested() || std::exchange(*hasRetried, true)) co_return;
    if (error && error->IsShown()) error->Finish(ui::DialogResult::Custom);
    retry();
}

}  // namespace

void DownloadPopupHandlerWithRetry::OnDownloadRequestFailed(const std::string& message) {
    ClosePopup();
    // One retry waits at a time, with one dialog; further failures meanwhile join it.
    if (isRetryPending) return;
    isRetryPending = true;
    const auto hasRetried = std::make_shared<bool>(false);
    const Action retry = {Forever(), [hasRetried, action = RetryAction] {
                              isRetryPending = false;
                              action();
                          }};
    waitForInternetCancellation = {};
    const CancellationSource cancellation = waitForInternetCancellation;
    const Ref<ui::Dialog> error = ShowRetryPopup(message, {Forever(), [cancellation, hasRetried, retry] {
                                                               cancellation.Cancel();
                                                               if (!std::exchange(*hasRetried, true)) retry();
                                                           }});
    StartRoutine(Forever(), RetryAfterConnection(cancellation, hasRetried, retry, error));
}
