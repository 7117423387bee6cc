#include "game/content/dialogs/download_popup_handler.h"

#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/scene/routine.h"
#include "engine/text/localisation.h"
#include "engine/ui/dialog.h"
#include "game/content/downloader/download_manager.h"
#include "game/content/show_download_car_popup.h"
#include "game/core/lib/ui/popup_manager.h"

namespace {

/// Real seconds before a retry looks for the connection: a failure that the connection does not cure (too little
/// space) is then not retried at once, over and over, and a retry never runs inside the failure that led to it.
constexpr float kRetryPause = 2;

bool IsLackOfSpace(const std::string& message) {
    return message.find(EnumName(VNL::Downloader::DownloadErrorResult::LowMemory)) != std::string::npos;
}

/// One failure's retry, whoever asks first: the player's answer or the returning connection.
void RetryOnceOf(const std::shared_ptr<bool>& hasRetried, const Action& retry) {
    if (std::exchange(*hasRetried, true)) return;
    retry();
}

/// Closes an error dialog from code; its done callback finds the retry already run.
void CloseError(const Ref<ui::Dialog>& error) {
    if (error && error->IsShown()) error->DoneFinished();
}

Routine RetryWhenOnline(CancellationSource cancellation, std::shared_ptr<bool> hasRetried, Action retry,
                        Ref<ui::Dialog> error) {
    co_await RealSeconds(kRetryPause);
    co_await NetworkConnectivity::WaitForInternet(cancellation);
    if (cancellation.IsCancellationRequested() || *hasRetried) co_return;
    RetryOnceOf(hasRetried, retry);
    CloseError(error);
}

}  // namespace

DownloadPopupHandler::DownloadPopupHandler(VNL::Downloader::IDownloadPopup* popup) : downloadPopup(popup) {}

void DownloadPopupHandler::OnDownloadRequestStarted(std::shared_ptr<VNL::Processes::RequestBase> request,
                                                    int64_t size) {
    if (!downloadPopup) return;
    // The dialog holds the request only weakly: a stop after the end does nothing.
    const std::weak_ptr<VNL::Processes::RequestBase> stoppable = request;
    downloadPopup->SetInfo({Forever(),
                            [stoppable] {
                                if (const auto running = stoppable.lock()) running->Stop();
                            }},
                           size);
    downloadPopup->Show();
}

void DownloadPopupHandler::OnDownloadRequestProgress(const std::string& fileName, float fraction) {
    if (downloadPopup) downloadPopup->UpdateProgress(fileName, fraction);
}

void DownloadPopupHandler::OnDownloadRequestProgress(const std::string& fileName, int64_t downloadedBytes) {
    if (downloadPopup) downloadPopup->UpdateProgress(fileName, downloadedBytes);
}

void DownloadPopupHandler::OnDownloadRequestCompleted(bool closeImmediately) {
    if (!downloadPopup) return;
    closeImmediately ? downloadPopup->Close() : downloadPopup->CloseAfterCompletion();
}

void DownloadPopupHandler::OnDownloadRequestFailed(const std::string& message) {
    ClosePopup();
    ShowDownloadErrorPopup(message);
}

void DownloadPopupHandler::OnDownloadRequestStopped() {
    ClosePopup();
}

void DownloadPopupHandler::CloseAllPopups() {
    CloseError(downloadErrorPopup);
    ClosePopup();
}

void DownloadPopupHandler::ClosePopup() {
    if (downloadPopup) downloadPopup->Close();
}

void DownloadPopupHandler::ShowDownloadErrorPopup(const std::string& message) {
    LogError("DOWNLOAD POPUP: ERROR " + message);
    ClosePopup();
    ShowErrorDialog("DownloadErrorPopup", message,
                    {.title = Tr("MapDownloads.OOPSNOInternet.Text"),
                     .text = Tr("MapDownloads.PleaseSwitch.Text"),
                     .buttons = ui::DialogButtons::Ok},
                    ui::DialogButtons::Ok);
}

void DownloadPopupHandler::ShowErrorDialog(std::string_view templateName, const std::string& message,
                                           ui::DialogOptions options, ui::DialogButtons retryButton) {
    const bool noSpace = !message.empty() && IsLackOfSpace(message);
    // The low-space dialog has its own texts and one button, the one whose answer retries with this handler: a lack
    // of space is not cured by the connection, so the player's answer paces the retries.
    if (noSpace) options = {.done = std::move(options.done), .buttons = retryButton};
    downloadErrorPopup = PopupManager::OpenDialog(noSpace ? "LowMemoryPopup" : templateName, std::move(options));
}

// Retrying.

DownloadPopupHandlerWithRetry::DownloadPopupHandlerWithRetry(VNL::Downloader::IDownloadPopup* popup, Action retry)
    : DownloadPopupHandler(popup), RetryAction(std::move(retry)) {}

void DownloadPopupHandlerWithRetry::OnDownloadRequestFailed(const std::string& message) {
    // A failure while this handler's retry still waits joins it: one error dialog, one retry. Handled apart, each
    // failure would stack its own error dialog and, once the connection is back, run the flow once more at the same
    // time as the others: the same package downloaded side by side, and its completion (a map's start of free drive)
    // run once for each. A failure after the retry has run is handled in full again.
    if (!*hasRetried) return ClosePopup();
    hasRetried = std::make_shared<bool>(false);
    waitForInternetCancellation = {};
    DownloadPopupHandler::OnDownloadRequestFailed(message);
    StartRoutine(Forever(), RetryWhenOnline(waitForInternetCancellation, hasRetried, RetryAction, downloadErrorPopup));
}

void DownloadPopupHandlerWithRetry::RetryAfterConnection() {
    RetryOnceOf(hasRetried, RetryAction);
    CloseError(downloadErrorPopup);
}

void DownloadPopupHandlerWithRetry::RetryOnAnswer(ui::DialogResult wanted) {
    if (!downloadErrorPopup) return;
    // The dialog may be answered after this handler has gone.
    downloadErrorPopup->done = {Forever(), [cancellation = waitForInternetCancellation, wanted, retried = hasRetried,
                                            retry = RetryAction](ui::Dialog& answered) {
                                    if (answered.result != wanted) return;
                                    cancellation.Cancel();
                                    RetryOnceOf(retried, retry);
                                }};
}

void DownloadPopupHandlerWithRetry::ShowDownloadErrorPopup(const std::string& message) {
    DownloadPopupHandler::ShowDownloadErrorPopup(message);
    RetryOnAnswer(ui::DialogResult::Ok);
}

namespace MapExtension::UI::Popups {

void MapDownloadPopupHandler::ShowDownloadErrorPopup(const std::string& message) {
    LogWarning("Map Download Error " + message);
    // The map's error dialog has its own button, its retry, which answers Cancel.
    ShowErrorDialog("MapDownloadErrorPopup", message, {.buttons = ui::DialogButtons::Custom},
                    ui::DialogButtons::Cancel);
    RetryOnAnswer(ui::DialogResult::Cancel);
}

}  // namespace MapExtension::UI::Popups
