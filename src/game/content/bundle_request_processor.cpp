/*
 * Wires a request's events to the caller's callbacks and to an optional dialog handler. The two
 * download methods add their start and progress listeners and then share one ending, which adds
 * the completion and failure listeners and sends the request. The size query takes its own path
 * through GetSize, with a negative length as its sign of failure. Without a handler the caller's
 * callbacks work just the same.
 */
#include "game/content/bundle_request_processor.h"

#include "engine/base/strings.h"
#include "engine/text/localisation.h"
#include "game/content/dialogs/download_popup_handler.h"
#include "game/content/handler/bundle_requests.h"

namespace {

using Handler = std::shared_ptr<VNL::Downloader::IDownloadPopupHandler>;

/// The step every failure takes. The words are matched as written: a lower-case "aborted" is a real failure.
void Failed(const Handler& handler, const Action& failed, const std::string& message) {
    LogError("Error: " + message);
    // A message such as "Request Aborted" ends here: the dialog closes and the caller's `failed`
    // is not called, so a caller must not count on hearing from every request.
    if (message.find("Aborted") != std::string::npos || message.find("Canceled") != std::string::npos) {
        if (handler) handler->OnDownloadRequestStopped();
        return;
    }
    failed();
    if (handler) handler->OnDownloadRequestFailed(message);
}

/// How a download ends, whatever it fetched: the caller hears first, then the dialog; and it is sent.
template <class Request, class Result>
void EndAndSend(Request& request, const Handler& handler, Callback<const Result&> succeeded, Action failed) {
    request.OnCompleted.Add(request, [handler, succeeded](const Result& result) {
        succeeded(result);
        if (handler) handler->OnDownloadRequestCompleted(false);
    });
    request.OnFailed.Add(request, [handler, failed](const std::string& message) { Failed(handler, failed, message); });
    // Sending comes last, so that even a request which ends at once finds its listeners in place.
    request.Send();
}

}  // namespace

void BundleRequestProcessor::ProcessDownloadRequest(
    const std::shared_ptr<VNL::AssetBundleHandler::AssetRequest>& request, Callback<const Bundle&> OnRequestSuccess,
    Action OnRequestFailed) {
    // The listeners capture this copy and not `this`, so they work even if the processor is gone
    // before the download ends.
    const Handler handler = downloadPopupHandler;
    // The request is held weakly by its own listeners; the dialog's cancel holds it weakly too.
    const std::weak_ptr<VNL::AssetBundleHandler::AssetRequest> sent = request;
    request->OnStarted.Add(*request, [handler, sent] {
        // A shared pointer captured here would make the request own itself through its listener
        // and never be freed. The 0 stands for a total that is not known.
        if (const auto running = sent.lock(); running && handler) handler->OnDownloadRequestStarted(running, 0);
    });
    request->OnProgress.Add(*request, [handler](const std::string& name, float fraction) {
        if (handler) handler->OnDownloadRequestProgress(name, fraction);
    });
    EndAndSend(*request, handler, OnRequestSuccess, OnRequestFailed);
}

void BundleRequestProcessor::ProcessBatchDownloadRequest(
    const std::shared_ptr<VNL::AssetBundleHandler::BatchBundleRequest>& request,
    Callback<const Bundles&> OnRequestSuccess, Action OnRequestFailed, int64_t totalDownloadSize) {
    const Handler handler = downloadPopupHandler;
    const std::weak_ptr<VNL::AssetBundleHandler::BatchBundleRequest> sent = request;
    request->OnStarted.Add(*request, [handler, sent, totalDownloadSize] {
        if (const auto running = sent.lock(); running && handler)
            handler->OnDownloadRequestStarted(running, totalDownloadSize);
    });
    // A plain pointer is enough: the listener sits in the batch's own event, and it adds no
    // ownership cycle.
    VNL::AssetBundleHandler::BatchBundleRequest* batch = request.get();
    request->OnProgress.Add(*request, [handler, batch, totalDownloadSize](const std::string& name, float) {
        // The bytes and the total go only to the log here; the handler was given the total once,
        // at the start.
        const int64_t bytes = batch->DownloadedBundleSize();
        LogInfo(Format("DEBUG_TEST:: totalDownloadSize = {0} :: DownloadedBundleSize = {1} :: Progress = {2}",
                       totalDownloadSize, bytes, batch->Progress()));
        if (!handler) return;
        // Without a total, bytes alone would leave the dialog's bar empty for the whole download (it can only show
        // a share of a known total), so the request's own share is shown instead.
        handler->OnDownloadRequestProgress(name, batch->Progress());
    });
    EndAndSend(*request, handler, OnRequestSuccess, OnRequestFailed);
}

void BundleRequestProcessor::ProcessContentLengthRequest(
    const std::shared_ptr<VNL::AssetBundleHandler::BatchBundleRequest>& request, Callback<int64_t> OnRequestSuccess,
    Action OnRequestFailed) {
    const Handler handler = downloadPopupHandler;
    // Shared, so that every copy of the callback sees the same flag and the dialog is started only
    // once.
    const auto started = std::make_shared<bool>(false);
    const Callback<float> progressed{Forever(), [handler, request, started](float fraction) {
                                         if (!handler) return;
                                         // The first report starts the dialog, whatever its
                                         // fraction. If 0.4 comes first, the handler hears the
                                         // start and then 0.4; a later 1 is not passed on, because
                                         // the length callback below ends the dialog.
                                         if (!std::exchange(*started, true))
                                             handler->OnDownloadRequestStarted(request, 0);
                                         if (fraction < 1)
                                             handler->OnDownloadRequestProgress(
                                                 text::Upper(Tr("DownloadingAssets.Text")), fraction);
                                     }};
    request->GetSize(progressed, {Forever(), [handler, OnRequestSuccess, OnRequestFailed](int64_t length) {
                                      // A length of 0 is a success. Failures here skip the check
                                      // for stopped requests, so the caller hears of each one.
                                      if (length < 0) {
                                          OnRequestFailed();
                                          if (handler) handler->OnDownloadRequestFailed("Fetching Error");
                                          return;
                                      }
                                      OnRequestSuccess(length);
                                      // `true` marks the end of a size query; the downloads above
                                      // pass `false`.
                                      if (handler) handler->OnDownloadRequestCompleted(true);
                                  }});
}
