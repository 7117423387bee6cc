/*
 * Exercises single bundle requests, local, store and content, and the handler's registry that
 * hands them out. A request is built or obtained, given listeners through `Listen`, and then sent;
 * frames run until the record says it has ended, though some requests end inside `Send`. The tests
 * compare the order of notices, the final status and the bundle or message that came with them.
 * Bundles recorded in the handler's memory are reused by later requests, so tests choose their
 * bundle names and unload with that in mind.
 */
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/content/agents/asset_pack_store.h"
#include "game/content/agents/delivery_agents.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/downloader/download_manager.h"
#include "game/content/handler/asset_delivery_requests.h"
#include "game/content/handler/asset_handler.h"
#include "support/engine_test.h"

using namespace VNL::AssetBundleHandler;
using namespace VNL::AssetBundleHandler::AssetDeliveryRequests;
namespace Store = VNL::AssetBundleHandler::AssetPackStore;

namespace {

/// The shipped configuration, with the store's packs served from a folder of the test's own.
class BundleRequestTest : public EngineTest {
protected:
    // The store's state belongs to no single test, so it is reset before this test's folder
    // becomes its source. `packed` and `store` are already initialised when this body runs.
    BundleRequestTest() {
        Store::Reset();
        // Only this pack is put in the store; a test that needs another one copies it in itself.
        files::Write(store + "/ts_suv_006", files::Read(packed + "ts_suv_006").value());
        Store::SetSource(store);
        std::string error;
        EXPECT_TRUE(AssetHandler::Load(error)) << error;
    }

    /// What a sent request reported, in order.
    struct Heard {
        std::vector<std::string> events;
        AssetBundlePtr bundle;
        std::string failure;
        // Set by completion and by failure but not by the started notice, so it is what the waits
        // look at.
        bool ended = false;
    };

    // Must be called before `Send`, or the notices of a request that ends at once are lost. The
    // callbacks share ownership of the record, so it stays valid for as long as the request can
    // still report.
    static std::shared_ptr<Heard> Listen(BundleRequest& request) {
        auto heard = std::make_shared<Heard>();
        request.OnStarted.Add(Forever(), [heard] { heard->events.push_back("started"); });
        request.OnCompleted.Add(Forever(), [heard](const AssetBundlePtr& bundle) {
            heard->events.push_back("completed");
            heard->bundle = bundle;
            heard->ended = true;
        });
        request.OnFailed.Add(Forever(), [heard](const std::string& message) {
            heard->events.push_back("failed");
            heard->failure = message;
            heard->ended = true;
        });
        return heard;
    }

    const std::string packed = assets::Folder() + "/server/content/QMZRT/android/1_1/live/Android/";
    std::string store = files::MakeTemporaryFolder();
};

// No frame runs between `Send` and the checks, so both ends must have come within the call.
TEST_F(BundleRequestTest, AnEmptyNameFailsAtOnceAndABundleInMemoryCompletesAtOnceWithoutStarting) {
    const auto empty = std::make_shared<LocalBundleRequest>("", packed, false, true);
    const auto heardEmpty = Listen(*empty);
    empty->Send();
    EXPECT_EQ(heardEmpty->failure, " not present");
    EXPECT_EQ(empty->Status, BundleRequest::State::ERROR);

    std::string error;
    const AssetBundlePtr held = AssetBundle::Open(packed + "ts_suv_006", error);
    ASSERT_TRUE(held) << error;
    // Puts the bundle into the handler's memory, where the store request for the same name finds
    // it.
    AssetHandler::BundleDownloaded("ts_suv_006", held);
    const auto request = std::make_shared<PlayAssetDeliveryBundleRequest>("ts_suv_006", false, true);
    const auto heard = Listen(*request);
    request->Send();
    EXPECT_EQ(heard->events, std::vector<std::string>{"completed"});
    // The very object recorded above, not a second one opened from the file.
    EXPECT_EQ(heard->bundle, held);
    EXPECT_EQ(request->Progress(), 1);
    EXPECT_FALSE(Store::IsDelivered("ts_suv_006")) << "the store was not asked";
}

TEST_F(BundleRequestTest, ALocalRequestOpensTheFileOrFailsNamingTheBundle) {
    // An empty expected message stands for success, and then a bundle must come with it; otherwise
    // there must be none.
    for (const auto& [name, expected] : std::vector<std::pair<std::string, std::string>>{
             {"ts_suv_006", ""},
             {"missing", "File not found on local: missing"},
             {"../ts_suv_006", "File not found on local: ../ts_suv_006"}}) {
        const auto request = std::make_shared<LocalBundleRequest>(name, store, false, true);
        const auto heard = Listen(*request);
        request->Send();
        ASSERT_TRUE(RunUntil([heard] { return heard->ended; }, 5)) << name;
        EXPECT_EQ(heard->events.front(), "started") << name;
        EXPECT_EQ(heard->failure, expected) << name;
        EXPECT_EQ(heard->bundle != nullptr, expected.empty()) << name;
        // The awaited form ends the same way.
        std::optional<AssetBundlePtr> awaited;
        // The outer optional tells whether an answer came, the pointer inside whether it was a
        // bundle. A failed request thus answers with null instead of leaving the caller waiting.
        std::make_shared<LocalBundleRequest>(name, store, false, true)
            ->GetBundleAsync({Forever(), [&awaited](const AssetBundlePtr& got) { awaited = got; }});
        ASSERT_TRUE(RunUntil([&awaited] { return awaited.has_value(); }, 5)) << name;
        EXPECT_EQ(*awaited != nullptr, expected.empty()) << name;
    }
}

TEST_F(BundleRequestTest, AContentRequestForABundleOfTheAppPackageGoesThroughTheDownloader) {
    // The downloader resolves the app's own bundles: it completes at once, with no started notice, and keeps an entry
    // under the file's client address.
    std::optional<bool> ready;
    AssetHandler::GetContentDeliveryAgent("")->Initialise({Forever(), [&ready](bool got) { ready = got; }});
    ASSERT_TRUE(RunUntil([&ready] { return ready.has_value(); }, 5));
    const std::string address = VNL::Downloader::DownloadManager::Instance().AddressOf("car_shared4", true);
    // No entry may exist yet, or finding one later would not show that the request made it.
    ASSERT_FALSE(VNL::Downloader::Cache::CacheManager::HasEntity(address));

    const auto sent = std::make_shared<ContentDeliveryBundleRequest>("car_shared4", true, true);
    const auto heard = Listen(*sent);
    sent->Send();
    // The status is settled inside `Send`, whereas the listeners' notice is allowed some frames
    // more.
    EXPECT_EQ(sent->Status, BundleRequest::State::COMPLETED) << "the downloader finds the file before Send returns";
    ASSERT_TRUE(RunUntil([heard] { return heard->ended; }, 5));
    EXPECT_EQ(heard->events, std::vector<std::string>{"completed"});
    ASSERT_TRUE(heard->bundle);
    EXPECT_EQ(heard->bundle->Name(), "car_shared4");
    EXPECT_TRUE(VNL::Downloader::Cache::CacheManager::HasEntity(address));

    std::optional<AssetBundlePtr> awaited;
    // By now the entry for this file exists, so this covers the awaited form on a bundle that the
    // downloader already knows.
    std::make_shared<ContentDeliveryBundleRequest>("car_shared4", true, false)
        ->GetBundleAsync({Forever(), [&awaited](const AssetBundlePtr& got) { awaited = got; }});
    ASSERT_TRUE(RunUntil([&awaited] { return awaited.has_value(); }, 5));
    EXPECT_TRUE(*awaited);
}

// A refusal does not end the request: it stays open, asks again after about a second, and delivers
// once a question is answered with yes.
TEST_F(BundleRequestTest, OverMobileDataTheStoreAsksAgainAfterARefusalAndGoesOnOnceAllowed) {
    Store::SetOnMobileData(true);
    std::vector<std::shared_ptr<Store::ConfirmationOperation>> asked;
    // Collects the questions without answering them, so the test decides when and how each is
    // answered.
    Store::SetConfirmationShower([&asked](const auto& operation) { asked.push_back(operation); });
    const auto request = std::make_shared<PlayAssetDeliveryBundleRequest>("ts_suv_006", false, true);
    const auto heard = Listen(*request);
    request->Send();
    ASSERT_TRUE(RunUntil([&asked] { return asked.size() == 1; }, 2));
    EXPECT_EQ(request->DeliveryStatus(), Store::AssetDeliveryStatus::WaitingForWifi);
    asked.back()->Answer(false);
    // Half a second is well short of the pause between questions, so the count must still be 1.
    RunFor(0.5f);
    EXPECT_EQ(asked.size(), 1u) << "the next question waits about a second";
    ASSERT_TRUE(RunUntil([&asked] { return asked.size() == 2; }, 2));
    EXPECT_FALSE(Store::IsDelivered("ts_suv_006"));
    asked.back()->Answer(true);
    ASSERT_TRUE(RunUntil([heard] { return heard->ended; }, 10));
    EXPECT_EQ(heard->events.front(), "started");
    EXPECT_EQ(heard->failure, "");
    ASSERT_TRUE(heard->bundle);
    EXPECT_EQ(heard->bundle->Name(), "ts_suv_006");
    // One refused and one allowed question; after the yes, no third may follow.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(Store::IsDelivered("ts_suv_006"));
}

// A stopped store request still ends, as a failure with its own message, so whoever waits for it
// is released. A local request ignores the stop and completes.
TEST_F(BundleRequestTest, StoppingAStoreRequestFailsItWithCanceledAndStoppingALocalOneDoesNothing) {
    const auto request = std::make_shared<PlayAssetDeliveryBundleRequest>("ts_suv_006", false, true);
    const auto heard = Listen(*request);
    request->Send();
    RunFrames(2);
    request->Stop();
    ASSERT_TRUE(RunUntil([heard] { return heard->ended; }, 5));
    EXPECT_EQ(heard->failure, "Canceled");
    EXPECT_EQ(request->Status, BundleRequest::State::ERROR);

    const auto local = std::make_shared<LocalBundleRequest>("ts_suv_006", store, false, true);
    const auto heardLocal = Listen(*local);
    local->Send();
    // Stopped before any frame has run, the earliest moment after sending, and the bundle still
    // opens.
    local->Stop();
    ASSERT_TRUE(RunUntil([heardLocal] { return heardLocal->ended; }, 5));
    EXPECT_EQ(heardLocal->failure, "");
}

// The answer of a query goes both to the callback and into `BundleSize`, and a cancelled query
// must touch neither.
TEST_F(BundleRequestTest, GetSizeKeepsTheAgentsAnswerUnlessItWasCalledOff) {
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY);
    const auto request = AssetHandler::Agent().GetBundleRequest("ts_suv_006", false, true);
    EXPECT_EQ(request->BundleSize(), 0);
    CancellationSource cancelled;
    // Cancelled before the query is even made, so there is no moment at which an answer could slip
    // through.
    cancelled.Cancel();
    // Not a possible size, so a changed value means that the callback ran.
    int64_t size = -2;
    request->GetSize(cancelled, {Forever(), [&size](int64_t got) { size = got; }});
    RunFrames(3);
    EXPECT_EQ(size, -2);
    EXPECT_EQ(request->BundleSize(), 0);

    request->GetSize({}, {Forever(), [&size](int64_t got) { size = got; }});
    ASSERT_TRUE(RunUntil([&size] { return size != -2; }, 2));
    EXPECT_EQ(size, files::Size(store + "/ts_suv_006"));
    EXPECT_EQ(request->BundleSize(), size);
}

// Three parts in sequence: a stop that has no effect, a stop that works after loading, and the
// counting of holds on a recorded bundle.
TEST_F(BundleRequestTest, TheHandlerStopsItsRequestsOnlyOnceInitialisedAndARecordedBundleRecordedAgainGainsAHold) {
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY);
    // Takes back the initialisation done by the fixture's `Load`, so the stop below meets a
    // handler that is not initialised.
    AssetHandler::ClearAllCacheandData();
    const auto unstopped = AssetHandler::LoadBundleRequest("ts_suv_006");
    const auto heardUnstopped = Listen(*unstopped);
    unstopped->Send();
    RunFrames(2);
    AssetHandler::StopDownload();
    ASSERT_TRUE(RunUntil([heard = heardUnstopped] { return heard->ended; }, 10));
    EXPECT_EQ(heardUnstopped->failure, "") << "nothing is stopped before the handler is initialised";
    bool waited = false;
    // The flag is passed as a parameter because parameters are copied into the coroutine's frame,
    // while captures would live in the temporary lambda and be gone if the routine resumed later.
    StartRoutine(Forever(), [](bool* waited) -> Routine {
        co_await AssetHandler::WaitForDownloadToStop();
        *waited = true;
    }(&waited));
    EXPECT_TRUE(waited) << "an empty registry is waited for at once";

    std::string error;
    ASSERT_TRUE(AssetHandler::Load(error)) << error;
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY);
    // Another bundle than before: the first one is now in memory, so a request for it would
    // complete at once and leave nothing to stop.
    ASSERT_TRUE(files::Write(store + "/ua_mus_001", files::Read(packed + "ua_mus_001").value()));
    const auto stopped = AssetHandler::LoadBundleRequest("ua_mus_001");
    const auto heardStopped = Listen(*stopped);
    stopped->Send();
    RunFrames(2);
    AssetHandler::StopDownload();
    ASSERT_TRUE(RunUntil([heard = heardStopped] { return heard->ended; }, 10));
    EXPECT_EQ(heardStopped->failure, "Canceled");
    EXPECT_EQ(AssetHandler::activeBundleRequestCount(), 0) << "a stopped request leaves the registry as it fails";

    // The first request left its bundle in memory; emptying that makes the holds below count from
    // zero.
    AssetHandler::UnloadEveryBundle();
    const AssetBundlePtr held = AssetBundle::Open(packed + "ts_suv_006", error);
    ASSERT_TRUE(held) << error;
    AssetHandler::BundleDownloaded("ts_suv_006", held);
    // The second record raises the holds from 1 to 2. The first unload brings them to 1 and the
    // bundle stays; the second brings them to 0 and it goes.
    AssetHandler::BundleDownloaded("ts_suv_006", held);
    AssetHandler::UnloadBundle("ts_suv_006");
    EXPECT_TRUE(AssetHandler::IsBundleCached("ts_suv_006")) << "two records, two holds";
    AssetHandler::UnloadBundle("ts_suv_006");
    EXPECT_FALSE(AssetHandler::IsBundleCached("ts_suv_006"));
}

// While a request is registered, asking for its bundle again returns the same object with its
// earlier listeners dropped. Whoever asked last is therefore the one that hears how it ends.
TEST_F(BundleRequestTest, TheRegistryHandsASecondRequesterTheSameRequestWithoutTheFirstOnesCallbacks) {
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY);
    const auto first = AssetHandler::LoadBundleRequest("ts_suv_006");
    const auto heardFirst = Listen(*first);
    const auto second = AssetHandler::LoadBundleRequest("ts_suv_006");
    EXPECT_EQ(first, second);
    const auto heardSecond = Listen(*second);
    second->Send();
    ASSERT_TRUE(RunUntil([heardSecond] { return heardSecond->ended; }, 10));
    // Its listeners were attached before the second call, which removed them, so not even the
    // started notice arrives.
    EXPECT_TRUE(heardFirst->events.empty());
    EXPECT_TRUE(AssetHandler::IsBundleCached("ts_suv_006")) << "a caching request records its bundle";
    // A request that has completed leaves the registry, as a stopped one does.
    EXPECT_EQ(AssetHandler::activeBundleRequestCount(), 0);
}

}  // namespace
