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

/// The shipped configuration, with the store's packs served from a folder of the test's own.
class AgentsTest : public EngineTest {
protected:
    AgentsTest() {
        const std::string packed = assets::Folder() + "/server/content/QMZRT/android/1_1/live/Android/";
        for (const char* pack : {"ts_suv_006", "ua_mus_001"})
            files::Write(store + "/" + pack, files::Read(packed + pack).value());
        AssetPackStore::SetSource(store);
        std::string error;
        EXPECT_TRUE(AssetHandler::Load(error)) << error;
    }

    static std::string Await(const std::shared_ptr<AssetRequest>& request) {
        std::string outcome = "pending";
        request->OnCompleted.Add(Forever(), [&outcome](const AssetBundlePtr&) { outcome.clear(); });
        request->OnFailed.Add(Forever(), [&outcome](const std::string& message) { outcome = message; });
        request->Send();
        EXPECT_TRUE(RunUntil([&outcome] { return outcome != "pending"; }, 20));
        return outcome;
    }

    std::string store = files::MakeTemporaryFolder();
};

TEST_F(AgentsTest, TheStoreDeliversOnDemandPacksAndClearingRemovesOnlyThose) {
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY);
    EXPECT_FALSE(AssetHandler::IsAssetDownloaded("ts_suv_006"));
    EXPECT_TRUE(AssetHandler::isBundleDownloaded("car_shared4")) << "an install-time pack is there from the start";
    int64_t size = -2;
    BundlePackRequest::Queue queue;
    queue.EnqueueWithoutDuplicates("ts_suv_006", 1);
    std::make_shared<BundlePackRequest>(queue)->GetSize({}, {Forever(), [&size](int64_t got) { size = got; }});
    ASSERT_TRUE(RunUntil([&size] { return size != -2; }, 5));
    EXPECT_EQ(size, files::Size(store + "/ts_suv_006"));

    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    EXPECT_TRUE(AssetPackStore::IsDelivered("ts_suv_006"));
    EXPECT_TRUE(AssetHandler::IsAssetDownloaded("ts_suv_006"));

    AssetHandler::Agent().ClearCache();
    EXPECT_FALSE(AssetPackStore::IsDelivered("ts_suv_006"));
    EXPECT_TRUE(AssetHandler::isBundleDownloaded("car_shared4"));
    // What the store hands out is kept in memory, also when the caller asked otherwise.
    for (const char* bundle : {"ts_suv_006", "car_shared4"})
        EXPECT_TRUE(AssetHandler::Agent().GetBundleRequest(bundle, false, false)->IsBundleCaching()) << bundle;
}

TEST_F(AgentsTest, AStoppedStoreFetchIsAStopAndAMissingPackAFailure) {
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY);
    int failed = 0;
    const Action onFailed{Forever(), [&failed] { ++failed; }};
    const auto pack = AssetHandler::LoadAssetPackRequest({"ts_suv_006"});
    BundleRequestProcessor().ProcessBatchDownloadRequest(pack, {}, onFailed);
    RunFrames(2);
    pack->Stop();
    RunFrames(3);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(AssetPackStore::IsDelivered("ts_suv_006"));

    files::Remove(store + "/ua_mus_001");
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ua_mus_001")), "BundleUnavailable");
    BundleRequestProcessor().ProcessBatchDownloadRequest(AssetHandler::LoadAssetPackRequest({"ua_mus_001"}), {},
                                                         onFailed);
    EXPECT_TRUE(RunUntil([&failed] { return failed == 1; }, 5));
}

TEST_F(AgentsTest, ADamagedPackIsRemovedSoThatTheStoreDeliversItAgain) {
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY);
    const std::string good = files::Read(store + "/ts_suv_006").value();
    files::Write(store + "/ts_suv_006", good.substr(0, good.size() / 2));
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "InvalidBundle");
    EXPECT_FALSE(AssetPackStore::IsDelivered("ts_suv_006"));
    files::Write(store + "/ts_suv_006", good);
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
}

TEST_F(AgentsTest, TheCombinedAgentRoutesByPackageAndKnowsNothingOfStrangers) {
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::COMBINE_DELIVERY);
    EXPECT_EQ(AssetHandler::GetDeliveryAgentType("ts_suv_006"), AssetDeliveryAgentTypes::CONTENT_DELIVERY);
    EXPECT_EQ(AssetHandler::GetDeliveryAgentType("car_shared4"), AssetDeliveryAgentTypes::CONTENT_DELIVERY);
    EXPECT_EQ(AssetHandler::GetDeliveryAgentType("stranger"), AssetDeliveryAgentTypes::COMBINE_DELIVERY);
    EXPECT_FALSE(AssetHandler::Agent().IsDownloaded("stranger"));
    EXPECT_TRUE(AssetHandler::Agent().IsDownloaded("car_shared4"));
    // A stranger goes to the store, which does not have it.
    const auto request = AssetHandler::Agent().GetBundleRequest("stranger", false, true);
    std::string error;
    request->OnFailed.Add(Forever(), [&error](const std::string& message) { error = message; });
    request->Send();
    ASSERT_TRUE(RunUntil([&error] { return !error.empty(); }, 5));
    EXPECT_EQ(error, "BundleUnavailable");
}

TEST_F(AgentsTest, TheLocalAgentReadsOnlyItsFolder) {
    LocalDeliveryAgent local(store);
    EXPECT_TRUE(local.IsDownloaded("ts_suv_006"));
    EXPECT_FALSE(local.IsDownloaded("missing"));
    EXPECT_FALSE(local.IsDownloaded("../ts_suv_006"));
    int64_t size = -2;
    local.GetSize("missing", {Forever(), [&size](int64_t got) { size = got; }});
    EXPECT_EQ(size, -1);
}

TEST_F(AgentsTest, TheCombinedAgentIsReadyOnlyWhenBothSourcesAreAndClearsByKind) {
    // The store's install-time packs load first; a missing one fails the store, while the downloader still starts.
    const auto ready = [](IAssetDeliveryAgent& agent) {
        std::optional<bool> answer;
        agent.Initialise({Forever(), [&answer](bool got) { answer = got; }});
        EXPECT_TRUE(RunUntil([&answer] { return answer.has_value(); }, 5));
        return answer.value_or(false);
    };
    CombineAssetDeliveryAgent both(
        std::make_unique<ContentDeliveryAgent>(),
        std::make_unique<PlayAssetDeliveryAgent>(std::vector<std::string>{}, std::vector<std::string>{"ts_suv_006"}));
    EXPECT_TRUE(ready(both));
    CombineAssetDeliveryAgent broken(
        std::make_unique<ContentDeliveryAgent>(),
        std::make_unique<PlayAssetDeliveryAgent>(std::vector<std::string>{"../outside"}, std::vector<std::string>{}));
    EXPECT_FALSE(ready(broken));
    EXPECT_TRUE(VNL::Downloader::DownloadManager::Instance().IsInitialized());

    // Clearing by the content kind leaves the store's packs; the combined kind clears both.
    AssetHandler::SetDeliveryAgent(AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY);
    ASSERT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    both.ClearCache(AssetDeliveryAgentTypes::CONTENT_DELIVERY);
    EXPECT_TRUE(AssetPackStore::IsDelivered("ts_suv_006"));
    both.ClearCache(AssetDeliveryAgentTypes::COMBINE_DELIVERY);
    EXPECT_FALSE(AssetPackStore::IsDelivered("ts_suv_006"));
}

}  // namespace
