/*
 * Drives the agents that fetch asset bundles, from the app's store, the content server, a local
 * folder or both remote sources combined, and checks what they report on success, failure, stop
 * and cancellation. The fixture points the store at a temporary folder of copied packs, and tests
 * delete, damage or add files there to steer its answers. A test picks an agent through
 * `AssetHandler` or builds one itself, attaches callbacks, and then runs engine frames until one
 * has fired, because answers may come in a later frame. What the store has delivered and whether
 * the downloader is initialised are shared by the agents, so the order of steps within a test
 * matters.
 */
#include <optional>

#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/content/agents/asset_pack_store.h"
#include "game/content/agents/delivery_agents.h"
#include "game/content/bundle_request_processor.h"
#include "game/content/handler/asset_handler.h"
#include "game/content/handler/bundle_requests.h"
#include "support/engine_test.h"

using namespace VNL::AssetBundleHandler;

namespace {

/// How one size query of an agent ended.
struct SizeAnswer {
    // Both stay empty while the query is open, so a size of 0 can be told apart from no answer
    // yet.
    std::optional<int64_t> size;
    std::optional<std::string> error;
    // Tests whether the optionals hold something, not the number in them: a size of 0 counts as
    // ended.
    bool Ended() const { return size || error; }
};

/// The shipped configuration, with the store's packs served from a folder of the test's own.
class AgentsTest : public EngineTest {
protected:
    // The `store` member is initialised before this body runs, although it is declared further
    // down, so the folder already exists here.
    AgentsTest() {
        const std::string packed = assets::Folder() + "/server/content/QMZRT/android/1_1/live/Android/";
        // Copies, not the shipped files themselves, because tests below cut, overwrite and remove
        // them.
        for (const char* pack : {"ts_suv_006", "ua_mus_001"})
            files::Write(store + "/" + pack, files::Read(packed + pack).value());
        AssetPackStore::SetSource(store);
        std::string error;
        EXPECT_TRUE(AssetHandler::Load(error)) << error;
    }

    // Sends the request and runs frames until it ends. Returns an empty string when it completed,
    // otherwise the failure's message; after 20 seconds without an end the check fails and
    // "pending" comes back.
    static std::string Await(const std::shared_ptr<AssetRequest>& request) {
        std::string outcome = "pending";
        // Both listeners go on before `Send`, since a request may end inside that call and its
        // notice would be missed.
        request->OnCompleted.Add(Forever(), [&outcome](const AssetBundlePtr&) { outcome.clear(); });
        request->OnFailed.Add(Forever(), [&outcome](const std::string& message) { outcome = message; });
        request->Send();
        EXPECT_TRUE(RunUntil([&outcome] { return outcome != "pending"; }, 20));
        return outcome;
    }

    /// Asks the agent and runs frames until the query ends; cancelled at once when asked to.
    static SizeAnswer AskSize(IAssetDeliveryAgent& agent, const std::string& bundle, bool cancel = false) {
        // Held jointly with the callbacks: if the wait below runs out, one of them may still fire
        // after this function has returned.
        auto answer = std::make_shared<SizeAnswer>();
        CancellationSource cancellation;
        agent.GetSize(bundle, cancellation, {Forever(), [answer](int64_t got) { answer->size = got; }},
                      {Forever(), [answer](const std::string& why) { answer->error = why; }});
        // Had the answer come within `GetSize` itself, cancelling would prove nothing, so the
        // query must still be open here.
        if (cancel) {
            EXPECT_FALSE(answer->Ended()) << bundle << ": cancelled before the answer";
            cancellation.Cancel();
        }
        EXPECT_TRUE(RunUntil([&answer] { return answer->Ended(); }, 5)) << bundle;
        return *answer;
    }

    // A fresh folder for each test, so that one test's damaged or removed packs do not reach the
    // next.
    std::string store = files::MakeTemporaryFolder();
};

// Follows one on-demand pack from absent to delivered to cleared, with an install-time pack beside
// it that is there from the start and survives the clearing.
TEST_F(AgentsTest, TheStoreDeliversOnDemandPacksAndClearingRemovesOnlyThose) {
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY);
    EXPECT_FALSE(AssetHandler::IsAssetDownloaded("ts_suv_006"));
    EXPECT_TRUE(AssetHandler::Agent().IsDownloaded("car_shared4")) << "the store has its install-time packs at once";
    // Ready once the store has handed every install-time pack over into the handler's memory.
    std::optional<bool> ready;
    AssetHandler::Agent().Initialise({Forever(), [&ready](bool got) { ready = got; }});
    ASSERT_TRUE(RunUntil([&ready] { return ready.has_value(); }, 10));
    EXPECT_TRUE(*ready);
    EXPECT_TRUE(AssetHandler::IsBundleCached("car_shared4"));
    // A start value that is no size, since 0 can be a real answer.
    int64_t size = -2;
    BundlePackRequest::Queue queue;
    queue.EnqueueWithoutDuplicates("ts_suv_006", 1);
    std::make_shared<BundlePackRequest>(queue)->GetSize({}, {Forever(), [&size](int64_t got) { size = got; }});
    ASSERT_TRUE(RunUntil([&size] { return size != -2; }, 5));
    EXPECT_EQ(size, files::Size(store + "/ts_suv_006"));

    // An empty outcome means completed. Afterwards the store and the handler must agree that the
    // pack is there.
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    EXPECT_TRUE(AssetPackStore::IsDelivered("ts_suv_006"));
    EXPECT_TRUE(AssetHandler::IsAssetDownloaded("ts_suv_006"));

    AssetHandler::Agent().ClearCache();
    EXPECT_FALSE(AssetPackStore::IsDelivered("ts_suv_006"));
    EXPECT_TRUE(AssetPackStore::IsDelivered("car_shared4")) << "install-time packs are never removed";
    // What the store hands out is kept in memory, also when the caller asked otherwise.
    for (const char* bundle : {"ts_suv_006", "car_shared4"})
        EXPECT_TRUE(AssetHandler::Agent().GetBundleRequest(bundle, false, false)->IsBundleCaching()) << bundle;
}

// Stopping a batch download must leave its failure callback alone, while a pack that the store
// cannot find must call it.
TEST_F(AgentsTest, AStoppedStoreFetchIsAStopAndAMissingPackAFailure) {
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY);
    int failed = 0;
    const Action onFailed{Forever(), [&failed] { ++failed; }};
    const auto pack = AssetHandler::LoadAssetPackRequest({"ts_suv_006"});
    BundleRequestProcessor().ProcessBatchDownloadRequest(pack, {}, onFailed);
    // Two frames give the fetch time to get going before the stop; the three after it give a wrong
    // failure notice time to show up.
    RunFrames(2);
    pack->Stop();
    RunFrames(3);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(AssetPackStore::IsDelivered("ts_suv_006"));

    // The store reads from this folder, so removing the file makes the pack unknown to it.
    files::Remove(store + "/ua_mus_001");
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ua_mus_001")), "BundleUnavailable");
    // `Await` listens with callbacks of its own, so `failed` is still 0 here and reaches 1 only
    // through the processor's report.
    BundleRequestProcessor().ProcessBatchDownloadRequest(AssetHandler::LoadAssetPackRequest({"ua_mus_001"}), {},
                                                         onFailed);
    EXPECT_TRUE(RunUntil([&failed] { return failed == 1; }, 5));
}

// Half a file is delivered but cannot be opened. Unless that delivered copy is dropped, the next
// request would meet the same damaged file although the source has been mended.
TEST_F(AgentsTest, ADamagedPackIsRemovedSoThatTheStoreDeliversItAgain) {
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY);
    const std::string good = files::Read(store + "/ts_suv_006").value();
    files::Write(store + "/ts_suv_006", good.substr(0, good.size() / 2));
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "InvalidBundle");
    EXPECT_FALSE(AssetPackStore::IsDelivered("ts_suv_006"));
    files::Write(store + "/ts_suv_006", good);
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
}

// A bundle listed in a package gets that package's delivery kind. A name in no package gets the
// combined kind, which means that no single source is known for it.
TEST_F(AgentsTest, TheCombinedAgentRoutesByPackageAndKnowsNothingOfStrangers) {
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::COMBINE_DELIVERY);
    EXPECT_EQ(AssetHandler::GetDeliveryAgentType("ts_suv_006"), AssetDeliveryAgentTypes::CONTENT_DELIVERY);
    EXPECT_EQ(AssetHandler::GetDeliveryAgentType("car_shared4"), AssetDeliveryAgentTypes::CONTENT_DELIVERY);
    EXPECT_EQ(AssetHandler::GetDeliveryAgentType("stranger"), AssetDeliveryAgentTypes::COMBINE_DELIVERY);
    EXPECT_FALSE(AssetHandler::Agent().IsDownloaded("stranger"));
    // The content agent answers from the download index alone; the handler itself knows what ships with the app.
    EXPECT_FALSE(AssetHandler::Agent().IsDownloaded("car_shared4"));
    EXPECT_TRUE(AssetHandler::isBundleDownloaded("car_shared4"));
    // A stranger goes to the store, which does not have it.
    const auto request = AssetHandler::Agent().GetBundleRequest("stranger", false, true);
    std::string error;
    request->OnFailed.Add(Forever(), [&error](const std::string& message) { error = message; });
    request->Send();
    ASSERT_TRUE(RunUntil([&error] { return !error.empty(); }, 5));
    EXPECT_EQ(error, "BundleUnavailable");
}

// The last name has a file of that name inside the folder, but its path leads out of it, so it
// must count as absent.
TEST_F(AgentsTest, TheLocalAgentReadsOnlyItsFolder) {
    LocalDeliveryAgent local(store);
    EXPECT_TRUE(local.IsDownloaded("ts_suv_006"));
    EXPECT_FALSE(local.IsDownloaded("missing"));
    EXPECT_FALSE(local.IsDownloaded("../ts_suv_006"));
}

// A query must end in exactly one of two ways, size or error. The table covers single agents; the
// steps after it cover the content agent before and after its initialisation, and the sum that the
// combined agent makes.
TEST_F(AgentsTest, ASizeQueryEndsWithTheSizeOrWithAnErrorWhenItCannotBeHadOrIsCancelled) {
    LocalDeliveryAgent local(store);
    // The first list names install-time packs, which `Initialise` loads; the second names those
    // delivered on demand.
    PlayAssetDeliveryAgent shop({}, {"ts_suv_006"});
    const int64_t packed = files::Size(store + "/ts_suv_006");
    struct Case {
        const char* what;
        IAssetDeliveryAgent* agent;
        const char* bundle;
        bool cancel;
        std::optional<int64_t> size;  ///< None: ends with an error.
    };
    // The two kinds differ on a missing bundle: the local agent ends with an error, the store with
    // a size of 0.
    const Case cases[] = {
        {"a local file", &local, "ts_suv_006", false, packed},
        {"a missing local file", &local, "missing", false, std::nullopt},
        {"a local name that climbs out", &local, "../ts_suv_006", false, std::nullopt},
        {"a store pack", &shop, "ts_suv_006", false, packed},
        {"a pack the store lacks answers 0", &shop, "missing", false, int64_t{0}},
        {"a cancelled store query", &shop, "ts_suv_006", true, std::nullopt},
    };
    for (const Case& test : cases) {
        const SizeAnswer answer = AskSize(*test.agent, test.bundle, test.cancel);
        EXPECT_EQ(answer.size, test.size) << test.what;
        // An error is expected exactly where no size is. For the pack the store lacks, the size
        // must be 0 and the error absent.
        EXPECT_EQ(answer.error.has_value(), !test.size.has_value()) << test.what;
    }

    // Before the downloader has read its configuration the content agent has nothing to ask with, and a pack over
    // its bundles then ends its size query without an answer.
    const std::shared_ptr<IAssetDeliveryAgent> content = AssetHandler::GetContentDeliveryAgent("");
    EXPECT_EQ(AskSize(*content, "ts_suv_006").error, "Download Manager not initialized");
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::CONTENT_DELIVERY);
    BundlePackRequest::Queue queue;
    queue.EnqueueWithoutDuplicates("ts_suv_006", 1);
    // Shows whether the callback ran at all; a second of frames must pass without it.
    bool called = false;
    std::make_shared<BundlePackRequest>(queue)->GetSize({}, {Forever(), [&called](int64_t) { called = true; }});
    RunFor(1);
    EXPECT_FALSE(called);

    // A bundle of no package costs the store's size plus the content server's: an error of either ends the whole
    // query with it.
    ASSERT_TRUE(files::Write(store + "/stranger", std::string(300, 's')));
    // Shares `content` with the test, so initialising that pointer further down changes what the
    // same combined agent answers.
    CombineAssetDeliveryAgent both(
        content, std::make_shared<PlayAssetDeliveryAgent>(std::vector<std::string>{}, std::vector<std::string>{}));
    // The store could answer 300 here, yet the content side's error decides, so no partial sum is
    // reported.
    EXPECT_EQ(AskSize(both, "stranger").error, "Download Manager not initialized");
    bool ready = false;
    content->Initialise({Forever(), [&ready](bool got) { ready = got; }});
    ASSERT_TRUE(RunUntil([&ready] { return ready; }, 5));
    // The download index knows the file's length, so the server is not asked.
    VNL::Downloader::DownloadManager::Instance().GetContentSize("stranger")->DownloadLength(200);
    EXPECT_EQ(AskSize(both, "stranger").size, 500) << "the store's 300 bytes and the index's 200";
    EXPECT_TRUE(AskSize(both, "stranger", true).error) << "cancelled";
}

TEST_F(AgentsTest, TheCombinedAgentIsReadyOnlyWhenBothSourcesAreAndClearsByKind) {
    // The store's install-time packs load first; a missing one fails the store, while the downloader still starts.
    const auto ready = [](IAssetDeliveryAgent& agent) {
        // Empty until the callback comes, so that "not ready" and "no answer yet" stay apart;
        // without an answer the wait fails and the result is false.
        std::optional<bool> answer;
        agent.Initialise({Forever(), [&answer](bool got) { answer = got; }});
        EXPECT_TRUE(RunUntil([&answer] { return answer.has_value(); }, 5));
        return answer.value_or(false);
    };
    CombineAssetDeliveryAgent both(
        AssetHandler::GetContentDeliveryAgent(""),
        std::make_unique<PlayAssetDeliveryAgent>(std::vector<std::string>{}, std::vector<std::string>{"ts_suv_006"}));
    // No install-time packs are listed, so the store has nothing to load first and readiness does
    // not wait for the on-demand pack.
    EXPECT_TRUE(ready(both));
    CombineAssetDeliveryAgent broken(
        AssetHandler::GetContentDeliveryAgent(""),
        std::make_unique<PlayAssetDeliveryAgent>(std::vector<std::string>{"../outside"}, std::vector<std::string>{}));
    EXPECT_FALSE(ready(broken));
    EXPECT_TRUE(VNL::Downloader::DownloadManager::Instance().IsInitialized());

    // Clearing by the content kind leaves the store's packs; the combined kind clears both.
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY);
    // Fetched through the handler's store agent, yet `both` can clear it, because the record of
    // delivered packs is common to the agents.
    ASSERT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    both.ClearCache(AssetDeliveryAgentTypes::CONTENT_DELIVERY);
    EXPECT_TRUE(AssetPackStore::IsDelivered("ts_suv_006"));
    both.ClearCache(AssetDeliveryAgentTypes::COMBINE_DELIVERY);
    EXPECT_FALSE(AssetPackStore::IsDelivered("ts_suv_006"));
}

}  // namespace
