/*
 * Puts one interface over the places a bundle can come from: a local folder, the content server,
 * the store's packs, or the last two combined. Each agent answers whether a bundle is on the
 * device, what size it has, and with which request to load it. Sizes and readiness come through
 * callbacks, mostly from routines that can outlast the call and even the agent, so those routines
 * carry copies of what they need. The combined agent picks a source by the bundle's delivery type
 * and adds both sizes when the type names no single source.
 */
#include "game/content/agents/delivery_agents.h"

#include <typeinfo>

#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "game/content/agents/asset_pack_store.h"
#include "game/content/bundles/utility.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/handler/asset_delivery_requests.h"
#include "game/content/handler/bundle_requests.h"

namespace VNL::AssetBundleHandler {

using Downloader::DownloadManager;
using Downloader::Cache::CacheManager;
using namespace AssetDeliveryRequests;

namespace {

constexpr float kSizePollSeconds = 0.1f;  ///< How often the store's size query is looked at.

const char* Word(bool value) {
    return value ? "True" : "False";
}

/// A line of an agent's log, for work that may end after its agent has gone: it names the type alone.
template <class Agent>
void AgentLog(std::string_view message) {
    LogInfo(Processes::PrefixedLine(typeid(Agent), message));
}

template <class Agent>
void AgentLogError(std::string_view message) {
    ::LogError(Processes::PrefixedLine(typeid(Agent), message));
}

std::string SizeLine(const std::string& bundleName, int64_t size) {
    return Format("GetSize assetName = {0} SIZE = {1}", bundleName, size);
}

std::string RequestLine(const std::string& bundleName, bool loadFromClient, bool isBundleCaching) {
    return Format("GetBundleRequest => assetName {0}, loadFromClient = {1}, isBundleCaching = {2}", bundleName,
                  Word(loadFromClient), Word(isBundleCaching));
}

}  // namespace

// `typeid(*this)` gives the type of the actual agent, so the subclasses share this method and
// still log under their own names.
void IAssetDeliveryAgent::Log(std::string_view message) const {
    LogInfo(Processes::PrefixedLine(typeid(*this), message));
}

// The leading `::` reaches the global function; without it the call would find this method again
// and never end.
void IAssetDeliveryAgent::LogError(std::string_view message) const {
    ::LogError(Processes::PrefixedLine(typeid(*this), message));
}

// Local files.

LocalDeliveryAgent::LocalDeliveryAgent(std::string path) : localPath(std::move(path)) {
    // Inside a constructor `typeid(*this)` is the class under construction, so a subclass would
    // also appear here as `LocalDeliveryAgent`.
    Log("LocalDeliveryAgent localPath = " + localPath);
}

void LocalDeliveryAgent::Initialise(Callback<bool> ready) {
    Log("Initialising Agent");
    // The lambda captures nothing and takes `ready` as a parameter on purpose: parameters are kept
    // in the routine's frame, while captures would be lost with the temporary lambda at the end of
    // this statement. The other routines started from lambdas here follow the same rule. The wait
    // for a frame means `ready` is not called before `Initialise` returns.
    StartRoutine(Forever(), [](Callback<bool> ready) -> Routine {
        co_await NextFrame();
        ready(true);
    }(std::move(ready)));
}

bool LocalDeliveryAgent::IsDownloaded(const std::string& bundleName) {
    Log("IsDownloaded localPath = " + localPath + " :: assetName = " + bundleName);
    const std::string path = localPath + "/" + bundleName;
    // The name is checked before the disk is touched, so for a refused name the joined path only
    // reaches the log.
    const bool found = files::IsSafeName(bundleName) && files::Exists(path);
    Log(Format("IsDownloaded assetPath = {0} :: {1}", path, Word(found)));
    return found;
}

// Exactly one of the two callbacks is called. Cancelling has no effect here, since the answer is
// only a frame away.
void LocalDeliveryAgent::GetSize(const std::string& bundleName, [[maybe_unused]] CancellationSource cancellation,
                                 Callback<int64_t> size, Callback<const std::string&> failed) {
    // The file's length a frame later; a missing file ends the query with an error.
    const std::string path = files::IsSafeName(bundleName) ? localPath + "/" + bundleName : std::string();
    StartRoutine(Forever(),
                 [](std::string bundleName, std::string path, Callback<int64_t> size,
                    Callback<const std::string&> failed) -> Routine {
                     co_await NextFrame();
                     // An empty path stands for a name that was refused above, and ends like a
                     // missing file.
                     if (path.empty() || !files::Exists(path)) {
                         AgentLogError<LocalDeliveryAgent>("GetSize file not found: " + bundleName);
                         co_return failed("File not found: " + bundleName);
                     }
                     const int64_t length = files::Size(path);
                     AgentLog<LocalDeliveryAgent>(SizeLine(bundleName, length));
                     size(length);
                 }(bundleName, path, std::move(size), std::move(failed)));
}

std::shared_ptr<BundleRequest> LocalDeliveryAgent::GetBundleRequest(const std::string& bundleName, bool loadFromClient,
                                                                    bool isBundleCaching) {
    Log(RequestLine(bundleName, loadFromClient, isBundleCaching));
    return std::make_shared<LocalBundleRequest>(bundleName, localPath, loadFromClient, isBundleCaching);
}

// Only logs: the files in the local folder are the source itself, not copies of one.
void LocalDeliveryAgent::ClearCache(AssetDeliveryAgentTypes kind) {
    Log(Format("ClearCache agentType = {0}", EnumName(kind)));
}

void LocalDeliveryAgent::Quit(AssetDeliveryAgentTypes kind) {
    Log(Format("Quit agentType = {0}", EnumName(kind)));
}

// The content server.

namespace {

/// Waits for the downloader to read its configuration, then gives it the addresses, which it takes only from then on.
Routine InitialiseDownloader(std::string baseUrl, std::string clientPath, std::string relativeDownloadPath,
                             Callback<bool> ready) {
    co_await DownloadManager::Instance().Initialize();
    // Without an address the downloader keeps the one it has, while the two paths are always
    // handed over.
    if (!baseUrl.empty()) DownloadManager::Instance().SetRemoteBaseUrl(baseUrl);
    DownloadManager::Instance().SetClientPath(clientPath);
    DownloadManager::Instance().SetRelativeDownloadPath(relativeDownloadPath);
    if (ready) ready(true);
}

}  // namespace

// The routine gets copies of the addresses, so it does not need the agent while it waits for the
// downloader.
void ContentDeliveryAgent::Initialise(Callback<bool> ready) {
    Log("Initialising Agent");
    StartRoutine(Forever(), InitialiseDownloader(baseUrl, clientPath, relativeDownloadPath, std::move(ready)));
}

bool ContentDeliveryAgent::IsDownloaded(const std::string& bundleName) {
    Log("IsDownloaded " + bundleName);
    return DownloadManager::Instance().IsFileDownloaded(bundleName);
}

void ContentDeliveryAgent::GetSize(const std::string& bundleName, CancellationSource cancellation,
                                   Callback<int64_t> size, Callback<const std::string&> failed) {
    // The index's length for a file it knows, else the server's. The downloader logs why it gives no query.
    const std::shared_ptr<Downloader::DownloadProcess> query = DownloadManager::Instance().GetContentSize(bundleName);
    // This failure is reported before `GetSize` returns, while the other answers come from the
    // routine. A caller must be ready for both.
    if (!query) return failed("Download Manager not initialized");
    StartRoutine(
        Forever(),
        [](std::shared_ptr<Downloader::DownloadProcess> query, std::string name, CancellationSource cancellation,
           Callback<int64_t> size, Callback<const std::string&> failed) -> Routine {
            // The routine's own pointer keeps the query alive during the wait. A cancel is looked
            // at once the wait is over and then wins over any length that has arrived.
            co_await query->GetDownloadLength(cancellation);
            if (cancellation.IsCancellationRequested()) co_return failed(CancellationSource::Message());
            AgentLog<ContentDeliveryAgent>(SizeLine(name, query->DownloadLength()));
            size(query->DownloadLength());
        }(query, bundleName, cancellation, std::move(size), std::move(failed)));
}

std::shared_ptr<BundleRequest> ContentDeliveryAgent::GetBundleRequest(const std::string& bundleName,
                                                                      bool loadFromClient, bool isBundleCaching) {
    Log(RequestLine(bundleName, loadFromClient, isBundleCaching));
    return std::make_shared<ContentDeliveryBundleRequest>(bundleName, loadFromClient, isBundleCaching);
}

// A bundle located in the client is left alone, as it has no downloaded copy to delete. The cache
// finds its files by address, so the name is turned into one first.
void ContentDeliveryAgent::Discard(const std::string& bundleName) {
    if (AssetHandler::GetBundleLocation(bundleName) != Locations::CLIENT)
        CacheManager::DeleteCacheFile(DownloadManager::Instance().AddressOf(bundleName));
}

// Clears the downloader's whole cache, whichever kind is given; the kind only reaches the log.
void ContentDeliveryAgent::ClearCache(AssetDeliveryAgentTypes kind) {
    Log(Format("ClearCache agentType = {0}", EnumName(kind)));
    DownloadManager::Instance().ClearAllCache();
}

void ContentDeliveryAgent::Quit(AssetDeliveryAgentTypes kind) {
    Log(Format("Quit agentType = {0}", EnumName(kind)));
    DownloadManager::Instance().OnQuit();
}

// The store.

void PlayAssetDeliveryAgent::Initialise(Callback<bool> ready) {
    Log("Initialise");
    StartRoutine(Forever(), LoadInstallTimeAssetBundlePacks(std::move(ready)));
}

// Unlike the routines that take copies, this one is a method and logs through the agent after its
// wait, so the agent has to live until `ready` is called.
Routine PlayAssetDeliveryAgent::LoadInstallTimeAssetBundlePacks(Callback<bool> ready) {
    Log("LoadInstallTimeAssetBundlePacks");
    // The handler's pack, so that every install-time bundle ends in its memory.
    const std::shared_ptr<BatchBundleRequest> pack =
        AssetHandler::LoadBundlePackRequest(installTimeAssetPackNames, true, true);
    // Sent before the wait, because the condition below holds back for as long as the request is
    // still ready or in progress.
    pack->Send();
    // The condition sees the request through a plain pointer; the routine's own variable keeps it alive.
    const BatchBundleRequest* sent = pack.get();
    co_await Until([sent] { return !sent->IsReady() && !sent->IsInProgress(); });
    Log(Format("LoadInstallTimeAssetBundlePacks STATUS: {0}", Word(pack->IsCompleted())));
    if (pack->IsCompleted()) {
        Log("Install-time asset packs loaded");
    } else if (pack->IsFailed()) {
        LogError("Install-time asset packs loading error");
    }
    // Anything but completion gives false, also an end that is not reported as failed and so
    // leaves no error in the log.
    ready(pack->IsCompleted());
}

// The store checks the name itself and answers false for one it refuses. Install-time packs count
// as downloaded.
bool PlayAssetDeliveryAgent::IsDownloaded(const std::string& bundleName) {
    const bool downloaded = AssetPackStore::IsDelivered(bundleName);
    Log(Format("IsDownloaded = {0} {1}", bundleName, Word(downloaded)));
    return downloaded;
}

void PlayAssetDeliveryAgent::GetSize(const std::string& bundleName, CancellationSource cancellation,
                                     Callback<int64_t> size, Callback<const std::string&> failed) {
    StartRoutine(Forever(),
                 [](std::string bundleName, CancellationSource cancellation, Callback<int64_t> size,
                    Callback<const std::string&> failed) -> Routine {
                     const std::shared_ptr<AssetPackStore::DownloadSizeOperation> query =
                         AssetPackStore::GetDownloadSizeAsync(bundleName);
                     // The query is looked at before the first wait and then after each 0.1
                     // seconds, so an answer that takes one frame is seen up to 0.1 seconds later.
                     // A cancel made during a wait wins even if the size has arrived by then.
                     while (!query->IsDone()) {
                         co_await RealSeconds(kSizePollSeconds);
                         if (cancellation.IsCancellationRequested()) co_return failed(CancellationSource::Message());
                     }
                     // A query that failed answers 0.
                     const int64_t length = query->Error().empty() ? query->Size() : 0;
                     AgentLog<PlayAssetDeliveryAgent>(SizeLine(bundleName, length));
                     size(length);
                 }(bundleName, cancellation, std::move(size), std::move(failed)));
}

std::shared_ptr<BundleRequest> PlayAssetDeliveryAgent::GetBundleRequest(const std::string& bundleName,
                                                                        bool loadFromClient, bool isBundleCaching) {
    Log(RequestLine(bundleName, loadFromClient, isBundleCaching));
    // What the store delivers is always kept in memory, whatever the caller asked.
    return std::make_shared<PlayAssetDeliveryBundleRequest>(bundleName, loadFromClient, true);
}

// The result is not used: an install-time pack stays where it is, and for a pack that is not on
// the device there is nothing to do.
void PlayAssetDeliveryAgent::Discard(const std::string& bundleName) {
    AssetPackStore::RemoveAssetPack(bundleName);
}

void PlayAssetDeliveryAgent::ClearCache(AssetDeliveryAgentTypes kind) {
    Log(Format("ClearCache {0}", EnumName(kind)));
    RemoveOnDemandAssetPacks();
}

// One pack that cannot be removed does not stop the rest.
void PlayAssetDeliveryAgent::RemoveOnDemandAssetPacks() {
    // Install-time packs are never removed.
    for (const std::string& pack : onDemandAssetPackNames) {
        // A pack that was not on the device also gives NoError, so it is logged as removed.
        if (AssetPackStore::RemoveAssetPack(pack) != AssetPackStore::AssetDeliveryErrorCode::NoError) {
            LogError("Error removing " + pack);
        } else {
            Log("Removed " + pack + " Successfully");
        }
    }
}

void PlayAssetDeliveryAgent::Quit(AssetDeliveryAgentTypes kind) {
    Log(Format("Quit {0}", EnumName(kind)));
}

// Both.

CombineAssetDeliveryAgent::CombineAssetDeliveryAgent(const std::string& baseUrl)
    : onDemandDeliveryAgent(AssetHandler::GetContentDeliveryAgent(baseUrl)),
      playAssetDeliveryAgent(Utility::InDesktopEditor() ? AssetHandler::GetLocalDeliveryAgent()
                                                        : AssetHandler::GetPlayAssetDeliveryAgent()) {}

// Everything but CONTENT_DELIVERY goes to the store's agent, including COMBINE_DELIVERY, the type
// of a bundle of no known package. `IsDownloaded` and `GetSize` deal with that type before they
// come here; `GetBundleRequest` does not, so such a bundle is requested from the store's side.
IAssetDeliveryAgent& CombineAssetDeliveryAgent::For(const std::string& bundleName) {
    const AssetDeliveryAgentTypes kind = AssetHandler::GetDeliveryAgentType(bundleName);
    return kind == AssetDeliveryAgentTypes::CONTENT_DELIVERY ? *onDemandDeliveryAgent : *playAssetDeliveryAgent;
}

// The two parts start one after the other, and `ready` is called once, after the second. If the
// store's part gives false and the content part true, the answer is false, yet the content part
// has been initialised. The callback holds the content agent by a plain pointer, so this agent,
// which owns a share in it, must live until the store's part has answered.
void CombineAssetDeliveryAgent::Initialise(Callback<bool> ready) {
    Log("Initialise");
    IAssetDeliveryAgent* content = onDemandDeliveryAgent.get();
    // The content part initialises also when the store's did not.
    playAssetDeliveryAgent->Initialise(
        {Forever(), [content, ready](bool store) {
             content->Initialise({Forever(), [store, ready](bool downloads) { ready(store && downloads); }});
         }});
}

// A bundle of no known package counts as not downloaded, and neither source is asked.
bool CombineAssetDeliveryAgent::IsDownloaded(const std::string& bundleName) {
    const AssetDeliveryAgentTypes kind = AssetHandler::GetDeliveryAgentType(bundleName);
    const bool downloaded =
        kind != AssetDeliveryAgentTypes::COMBINE_DELIVERY && For(bundleName).IsDownloaded(bundleName);
    Log(Format("{0} IsDownloaded = agentType {1}", bundleName, EnumName(kind)));
    return downloaded;
}

// A bundle with one source passes straight to that source's agent. Otherwise the sizes are asked
// for in turn and added: a store answer of 0 and a content answer of 5000 give 5000.
void CombineAssetDeliveryAgent::GetSize(const std::string& bundleName, CancellationSource cancellation,
                                        Callback<int64_t> size, Callback<const std::string&> failed) {
    const AssetDeliveryAgentTypes kind = AssetHandler::GetDeliveryAgentType(bundleName);
    // The answer may come after this agent has gone, so its line names the type alone.
    const Callback<int64_t> answer{
        Forever(), [bundleName, kind, size](int64_t length) {
            AgentLog<CombineAssetDeliveryAgent>(
                Format("GetSize assetName = {0} SIZE = {1} agentType = {2}", bundleName, length, EnumName(kind)));
            size(length);
        }};
    if (kind != AssetDeliveryAgentTypes::COMBINE_DELIVERY)
        return For(bundleName).GetSize(bundleName, cancellation, answer, failed);
    // A bundle of no known package: what both sources would take, the store asked first.
    const std::shared_ptr<IAssetDeliveryAgent> content = onDemandDeliveryAgent;
    // The content agent is captured as a shared pointer, so the second query can start even if
    // this agent has gone by then. Both queries share `failed`, so an error from the first ends
    // the whole question and the second is not asked. That happens when the local agent takes the
    // store's place and has no such file.
    playAssetDeliveryAgent->GetSize(
        bundleName, cancellation,
        {Forever(),
         [content, bundleName, cancellation, answer, failed](int64_t store) {
             content->GetSize(bundleName, cancellation,
                              {Forever(), [store, answer](int64_t more) { answer(store + more); }}, failed);
         }},
        failed);
}

std::shared_ptr<BundleRequest> CombineAssetDeliveryAgent::GetBundleRequest(const std::string& bundleName,
                                                                           bool loadFromClient, bool isBundleCaching) {
    Log(Format("GetBundleRequest => assetName {0}, loadFromClient = {1}, isBundleCaching = {2} agentType = {3}",
               bundleName, Word(loadFromClient), Word(isBundleCaching),
               EnumName(AssetHandler::GetDeliveryAgentType(bundleName))));
    return For(bundleName).GetBundleRequest(bundleName, loadFromClient, isBundleCaching);
}

// CONTENT_DELIVERY clears only the content part and GOOGLE_PLAY_ASSET_DELIVERY only the store's;
// any other kind passes both tests and clears both.
void CombineAssetDeliveryAgent::ClearCache(AssetDeliveryAgentTypes kind) {
    if (kind != AssetDeliveryAgentTypes::CONTENT_DELIVERY) playAssetDeliveryAgent->ClearCache(kind);
    if (kind != AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY) onDemandDeliveryAgent->ClearCache(kind);
}

// The parts are chosen as in `ClearCache`, so COMBINE_DELIVERY quits both, the store's part first.
void CombineAssetDeliveryAgent::Quit(AssetDeliveryAgentTypes kind) {
    if (kind != AssetDeliveryAgentTypes::CONTENT_DELIVERY) playAssetDeliveryAgent->Quit(kind);
    if (kind != AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY) onDemandDeliveryAgent->Quit(kind);
}

}  // namespace VNL::AssetBundleHandler
