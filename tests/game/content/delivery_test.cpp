#include "engine/net/network.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/ui/dialog.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/bundle_request_processor.h"
#include "game/content/dialogs/download_popup_handler.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/handler/asset_handler.h"
#include "game/content/handler/bundle_requests.h"
#include "game/content/register.h"
#include "game/content/show_download_car_popup.h"
#include "services/server/game_server.h"
#include "support/engine_test.h"

using namespace VNL::AssetBundleHandler;
using VNL::Downloader::CacheManager;

namespace {

/// The shipped configuration and manifest, with bundles served from a folder of the test's own.
class DeliveryTest : public EngineTest {
protected:
    DeliveryTest() {
        files::MakeFolders(root + "/content/Android");
        Serve("ts_suv_006");
        Serve("ua_mus_001");
        server = std::make_unique<services::GameServer>(services::ServerSettings{.root = root});
        Initialise();
    }

    void Initialise() {
        AssetHandler::Reset();
        std::string error;
        ASSERT_TRUE(AssetHandler::Load(error)) << error;
        AssetHandler::Initialize(server ? server->BaseUrl() + "/content/" : "http://127.0.0.1:9/content/");
        RunFrames(2);
        ASSERT_TRUE(AssetHandler::IsInitialised());
    }

    /// Puts the packed bundle of that name on the server, or other bytes in its place.
    void Serve(const std::string& bundle, std::optional<std::string> bytes = std::nullopt) {
        const std::string packed = assets::Folder() + "/server/content/QMZRT/android/1_1/live/Android/" + bundle;
        ASSERT_TRUE(files::Write(root + "/content/Android/" + bundle, bytes ? *bytes : files::Read(packed).value()));
    }

    /// Sends the request and runs frames until it ends; the failure message, or empty on success.
    template <class Request>
    std::string Await(const std::shared_ptr<Request>& request) {
        std::string outcome = "pending";
        request->OnCompleted.Add(Forever(), [&outcome](const auto&) { outcome.clear(); });
        request->OnFailed.Add(Forever(), [&outcome](const std::string& message) { outcome = message; });
        request->Send();
        EXPECT_TRUE(RunUntil([&outcome] { return outcome != "pending"; }, 20));
        return outcome;
    }

    std::string root = files::MakeTemporaryFolder();
    std::unique_ptr<services::GameServer> server;
};

TEST_F(DeliveryTest, ACarDownloadsOnceAndThenLoadsFromTheDeviceWithoutTheServer) {
    EXPECT_FALSE(AssetHandler::IsAssetDownloaded("ts_suv_006"));
    EXPECT_EQ(AssetHandler::GetBundleNamesRequired("TS_SUV_006"),
              (std::vector<std::string>{"ts_suv_006", "car_shared4"}));
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    EXPECT_TRUE(AssetHandler::IsAssetDownloaded("ts_suv_006"));
    ASSERT_TRUE(AssetHandler::CachedBundle("ts_suv_006"));
    EXPECT_TRUE(AssetHandler::CachedBundle("ts_suv_006")->Find("ts_suv_006_Image", "sprite"));
    EXPECT_TRUE(AssetHandler::IsBundleCached("TS_SUV_006"));

    // A restart without the server: the index and the file are enough.
    server.reset();
    Initialise();
    EXPECT_FALSE(AssetHandler::IsBundleCached("ts_suv_006"));
    EXPECT_TRUE(AssetHandler::IsAssetDownloaded("ts_suv_006"));
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ua_mus_001")).find("Aborted"), std::string::npos);
}

TEST_F(DeliveryTest, ACorruptDownloadFailsLeavesNothingBehindAndTheRetryFetchesItAgain) {
    const std::string good = files::Read(root + "/content/Android/ts_suv_006").value();
    const std::pair<std::string, std::string> damaged[] = {
        {"truncated", good.substr(0, good.size() / 3)},
        {"text", "<html>not found</html>"},
        {"another bundle", files::Read(root + "/content/Android/ua_mus_001").value()},
    };
    for (const auto& [label, bytes] : damaged) {
        Serve("ts_suv_006", bytes);
        const std::string error = Await(AssetHandler::LoadAssetRequest("ts_suv_006"));
        EXPECT_NE(error.find("bundle not Loaded"), std::string::npos) << label << ": " << error;
        EXPECT_FALSE(AssetHandler::IsAssetDownloaded("ts_suv_006")) << label;
        EXPECT_FALSE(files::Exists(CacheManager::CacheFilePath("ts_suv_006"))) << label;
        EXPECT_FALSE(AssetHandler::IsBundleCached("ts_suv_006")) << label;
    }
    Serve("ts_suv_006", good);
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    EXPECT_TRUE(AssetHandler::IsAssetDownloaded("ts_suv_006"));
}

TEST_F(DeliveryTest, AMissingBundleOrAnUnknownAssetFailsAsAnErrorNotAStop) {
    files::Remove(root + "/content/Android/ua_mus_001");
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ua_mus_001")), "NoConnectionToServer");
    EXPECT_FALSE(CacheManager::HasEntity("/content/Android/ua_mus_001"));
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("no_such_car")), "Manifest Not Loaded");
}

TEST_F(DeliveryTest, TwoPacksAskingForOneBundleInOneFrameShareItAndBothEnd) {
    const auto first = AssetHandler::LoadAssetPackRequest({"ts_suv_006"});
    const auto second = AssetHandler::LoadAssetPackRequest({"ts_suv_006", "ua_mus_001"});
    int completed = 0;
    for (const auto& pack : {first, second}) {
        pack->OnCompleted.Add(Forever(), [&completed](const auto&) { ++completed; });
        pack->Send();
    }
    RunFrames(2);
    EXPECT_LE(AssetHandler::ActiveBundleRequests(), 2);
    EXPECT_TRUE(RunUntil([&completed] { return completed == 2; }, 20));
    EXPECT_EQ(second->Progress(), 1);
}

TEST_F(DeliveryTest, AStoppedPackFailsOnceWithAbortedWhetherOrNotItHadStarted) {
    network::SetThrottle(20000);
    for (const int framesBeforeStop : {0, 1, 8}) {
        const auto pack = AssetHandler::LoadBundlePackRequest("DLC_CARS");
        std::vector<std::string> failures;
        bool completed = false;
        pack->OnFailed.Add(Forever(), [&failures](const std::string& message) { failures.push_back(message); });
        pack->OnCompleted.Add(Forever(), [&completed](const auto&) { completed = true; });
        if (framesBeforeStop > 0) pack->Send();
        RunFrames(framesBeforeStop);
        pack->Stop();
        pack->Stop();
        RunFor(1);
        EXPECT_EQ(failures, std::vector<std::string>{"Aborted"}) << framesBeforeStop;
        EXPECT_FALSE(completed);
        EXPECT_EQ(pack->Status, VNL::Processes::RequestBase::State::ABORTED);
    }
}

TEST_F(DeliveryTest, TheProcessorTellsAStopFromAFailure) {
    network::SetThrottle(20000);
    int failed = 0;
    const Action onFailed{Forever(), [&failed] { ++failed; }};
    const auto stopped = AssetHandler::LoadAssetPackRequest({"ts_suv_006"});
    BundleRequestProcessor().ProcessBatchDownloadRequest(stopped, {}, onFailed);
    RunFrames(5);
    stopped->Stop();
    RunFor(1);
    EXPECT_EQ(failed, 0);

    network::SetThrottle(0);
    files::Remove(root + "/content/Android/ts_suv_006");
    BundleRequestProcessor().ProcessBatchDownloadRequest(AssetHandler::LoadAssetPackRequest({"ts_suv_006"}), {},
                                                         onFailed);
    EXPECT_TRUE(RunUntil([&failed] { return failed == 1; }, 20));
}

TEST_F(DeliveryTest, TheDialogComesUpOnlyWhenATransferBeginsAndClosesAfterTheCallerHears) {
    RegisterContent();  // The dialogs' templates.
    const auto download = [this](bool& succeeded) {
        ui::Dialog* dialog = ui::Dialog::Create("DownloadCarPopup");
        const Ref<ShowDownloadWallPopup> popup = dialog->Self().Get<ShowDownloadCarPopup>();
        const auto handler = std::make_shared<DownloadPopupHandler>(popup.Get());
        BundleRequestProcessor(handler).ProcessBatchDownloadRequest(
            AssetHandler::LoadAssetPackRequest({"ts_suv_006"}),
            {Forever(),
             [&succeeded, popup](const auto&) {
                 succeeded = true;
                 EXPECT_TRUE(popup) << "the caller hears before the dialog closes";
             }},
            {});
        return popup;
    };
    network::SetThrottle(20000);
    bool first = false;
    const Ref<ShowDownloadWallPopup> shown = download(first);
    EXPECT_TRUE(RunUntil([&shown] { return shown && shown->IsShowing(); }, 5));
    // Without a known total the dialog shows the pack's share, so the bar moves as bytes arrive.
    EXPECT_TRUE(RunUntil([&shown, &first] { return !first && shown && shown->progressText->text != "0%"; }, 10))
        << (shown ? shown->progressText->text : "gone");
    network::SetThrottle(0);
    EXPECT_TRUE(RunUntil([&first] { return first; }, 20));
    EXPECT_TRUE(RunUntil([&shown] { return !shown; }, 5));

    // On the device already: nothing is transferred, so nothing comes up.
    AssetHandler::UnloadEveryBundle();
    bool second = false;
    const Ref<ShowDownloadWallPopup> quiet = download(second);
    EXPECT_TRUE(RunUntil([&second] { return second; }, 5));
    EXPECT_EQ(ui::Dialog::ShownCount(), 0);
}

TEST_F(DeliveryTest, GoingOfflineMidwayFailsTheTransferAndKeepsNoPartialFile) {
    network::SetThrottle(20000);
    const auto request = AssetHandler::LoadAssetRequest("ts_suv_006");
    std::string outcome = "pending";
    request->OnFailed.Add(Forever(), [&outcome](const std::string& message) { outcome = message; });
    request->Send();
    RunFor(1);
    network::SetConnected(false);
    EXPECT_TRUE(RunUntil([&outcome] { return outcome != "pending"; }, 20));
    EXPECT_EQ(outcome, "NetworkError");
    EXPECT_FALSE(files::Exists(CacheManager::CacheFilePath("ts_suv_006")));
    network::SetConnected(true);
}

TEST_F(DeliveryTest, ThePackSizeComesFromTheServerAndCountsOnlyWhatIsMissing) {
    const auto size = [](const std::vector<std::string>& assets) {
        int64_t got = -2;
        AssetHandler::LoadAssetPackRequest(assets)->GetSize({}, {Forever(), [&got](int64_t bytes) { got = bytes; }});
        EXPECT_TRUE(RunUntil([&got] { return got != -2; }, 10));
        return got;
    };
    const int64_t suv = files::Size(root + "/content/Android/ts_suv_006");
    EXPECT_EQ(size({"ts_suv_006"}), suv);  // The shared bundle ships with the app.
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    EXPECT_EQ(size({"ts_suv_006"}), 0);
    files::Remove(root + "/content/Android/ua_mus_001");
    EXPECT_EQ(size({"ts_suv_006", "ua_mus_001"}), -1);
}

TEST_F(DeliveryTest, ABundleLeavesMemoryWithItsLastHoldAndTakesItsDependenciesOnlyThen) {
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    AssetBundlePtr served;
    AssetHandler::LoadBundleAsync("ts_suv_006", {Forever(), [&served](const AssetBundlePtr& got) { served = got; }});
    ASSERT_TRUE(served) << "from memory, at once";
    EXPECT_TRUE(AssetHandler::IsAssetPackCached(std::vector<std::string>{"ts_suv_006"}));
    EXPECT_TRUE(AssetHandler::IsAssetPackCached(std::vector<std::string>{}));
    EXPECT_FALSE(AssetHandler::IsAssetPackCached("NO_SUCH_PACKAGE"));
    EXPECT_TRUE(AssetHandler::IsAssetPackDownloaded({"ts_suv_006"}));

    AssetHandler::UnloadAllBundles("NO_SUCH_PACKAGE", true);
    AssetHandler::UnloadBundle("ts_suv_006", false, true);
    EXPECT_TRUE(AssetHandler::IsBundleCached("ts_suv_006")) << "it was loaded twice";
    EXPECT_TRUE(AssetHandler::IsBundleCached("car_shared4")) << "a release that only lowers the count keeps them";
    AssetHandler::UnloadBundle("ts_suv_006", false, true);
    EXPECT_FALSE(AssetHandler::IsBundleCached("ts_suv_006"));
    EXPECT_FALSE(AssetHandler::IsBundleCached("car_shared4"));
    EXPECT_TRUE(AssetHandler::IsAssetDownloaded("ts_suv_006")) << "still on the device";

    served = nullptr;
    AssetHandler::LoadBundleAsync("ts_suv_006", {Forever(), [&served](const AssetBundlePtr& got) { served = got; }});
    ASSERT_TRUE(RunUntil([&served] { return served != nullptr; }, 10)) << "loaded again from the device";
    AssetHandler::LoadBundleAsync("ts_suv_006", {Forever(), [](const AssetBundlePtr&) {}});
    AssetHandler::UnloadBundle("ts_suv_006", false, true, false);
    EXPECT_FALSE(AssetHandler::IsBundleCached("ts_suv_006")) << "a forced release";
}

TEST_F(DeliveryTest, AnAssetLoadBringsItsBundlesFirstAndHoldsItsOwnBundleTwice) {
    std::optional<BundleAssetPtr> model;
    AssetHandler::LoadAssetAsync("TS_SUV_006", "car",
                                 {Forever(), [&model](const BundleAssetPtr& got) { model = got; }});
    ASSERT_TRUE(RunUntil([&model] { return model.has_value(); }, 20));
    ASSERT_TRUE(*model);
    EXPECT_EQ((*model)->type, "car");
    EXPECT_TRUE(AssetHandler::IsBundleCached("car_shared4")) << "the dependency came first";

    AssetHandler::UnloadBundle("ts_suv_006");
    EXPECT_TRUE(AssetHandler::IsBundleCached("ts_suv_006")) << "one load, two holds";
    AssetHandler::UnloadBundle("ts_suv_006");
    EXPECT_FALSE(AssetHandler::IsBundleCached("ts_suv_006"));
    EXPECT_TRUE((*model)->bytes.size() > 0) << "a held asset outlives its bundle's release";
    AssetHandler::UnloadBundle("car_shared4");
    EXPECT_FALSE(AssetHandler::IsBundleCached("car_shared4")) << "a dependency is held once";

    // Authored references, of the right type or not, and an asset its bundle lacks.
    Json data = Json::Object();
    data.Set("BundleName", Json("ts_suv_006"));
    const std::pair<std::string, bool> cases[] = {{"ts_suv_006_Image", true}, {"ts_suv_006", false}, {"nope", false}};
    for (const auto& [asset, found] : cases) {
        SpriteBundleReference picture;
        data.Set("AssetName", Json(asset));
        picture.Read(data);
        std::optional<BundleAssetPtr> got;
        picture.LoadAssetFromBundle({Forever(), [&got](const BundleAssetPtr& sprite) { got = sprite; }});
        ASSERT_TRUE(RunUntil([&got] { return got.has_value(); }, 20)) << asset;
        EXPECT_EQ(*got != nullptr, found) << asset;
        BundleAssetPtr direct;
        AssetHandler::LoadAssetFromBundle(AssetHandler::CachedBundle("ts_suv_006"), asset, "sprite",
                                          {Forever(), [&direct](const BundleAssetPtr& sprite) { direct = sprite; }});
        EXPECT_EQ(direct != nullptr, found) << asset;
    }
}

TEST_F(DeliveryTest, AnAssetLoadBeforeInitialisationWaitsOneFrameThenFails) {
    AssetHandler::Reset();
    std::optional<BundleAssetPtr> model;
    AssetHandler::LoadAssetAsync("ts_suv_006", "ts_suv_006", "car",
                                 {Forever(), [&model](const BundleAssetPtr& got) { model = got; }});
    EXPECT_FALSE(model.has_value());
    RunFrames(2);
    ASSERT_TRUE(model.has_value());
    EXPECT_FALSE(*model);
    EXPECT_EQ(AssetHandler::ActiveBundleRequests(), 0);
}

TEST_F(DeliveryTest, BundlesForAnAssetLoadWithoutTheAsset) {
    bool done = false;
    AssetHandler::LoadBundlesForAssetAsync("ts_suv_006", {Forever(), [&done] { done = true; }});
    ASSERT_TRUE(RunUntil([&done] { return done; }, 20));
    EXPECT_TRUE(AssetHandler::IsAssetCached("ts_suv_006"));
}

TEST_F(DeliveryTest, PacksJoinPackagesAndAPackageCanBePutFirst) {
    const auto all = AssetHandler::LoadAllBundlePackRequest()->BundleNames();
    const auto cars = AssetHandler::LoadBundlePackRequest("DLC_CARS")->BundleNames();
    const auto joined = AssetHandler::LoadMultipleBundlePackRequest({"NO_SUCH_PACKAGE", "DLC_CARS", "WASHINGTON"});
    EXPECT_EQ(std::ranges::count(all, "washington"), 1);
    EXPECT_EQ(std::ranges::count(all, "car_shared4"), 1) << "a shared bundle once";
    EXPECT_EQ(std::vector(joined->BundleNames().begin(), joined->BundleNames().begin() + std::ssize(cars)), cars);
    EXPECT_EQ(joined->BundleNames().back(), "washington");

    AssetHandlerConfig config = AssetHandler::Config();
    const std::string last = config.bundlePackagePriority.back();
    config.SetHighPriority(last);
    EXPECT_EQ(config.GetPriority(last), 1);
    config.SetHighPriority("NO_SUCH_PACKAGE");
    EXPECT_EQ(config.bundlePackagePriority.front(), last);
    EXPECT_EQ(config.bundlePackagePriority.size(), AssetHandler::Config().bundlePackagePriority.size());
}

TEST_F(DeliveryTest, ClearingEverythingForgetsTheDownloadsAndAsksForANewStart) {
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    AssetBundleDownloadManager::DeleteAssetBundleCache();
    RunFrames(1);
    EXPECT_FALSE(AssetHandler::IsBundleCached("ts_suv_006"));
    EXPECT_FALSE(AssetHandler::IsAssetDownloaded("ts_suv_006"));

    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    AssetHandler::ClearAllCacheandData();
    EXPECT_FALSE(AssetHandler::IsInitialised());
    RunFrames(2);  // The cache is cleared on a worker.
    EXPECT_FALSE(files::Exists(CacheManager::CacheFilePath("ts_suv_006")));
    Initialise();
    EXPECT_FALSE(AssetHandler::IsAssetDownloaded("ts_suv_006"));
}

TEST_F(DeliveryTest, ABundleSpoiltOnTheDeviceIsFetchedAgainAndAnOfflineOneFailsCleanly) {
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    const std::string cached = CacheManager::CacheFilePath("ts_suv_006");
    for (const bool online : {true, false}) {
        AssetHandler::UnloadEveryBundle();
        std::string bytes = files::Read(cached).value_or(files::Read(root + "/content/Android/ts_suv_006").value());
        for (size_t i = 64; i < bytes.size(); i += 61) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
        ASSERT_TRUE(files::Write(cached, bytes));
        ASSERT_TRUE(AssetHandler::IsAssetDownloaded("ts_suv_006")) << "the index still counts it";
        network::SetConnected(online);
        const std::string error = Await(AssetHandler::LoadAssetRequest("ts_suv_006"));
        network::SetConnected(true);
        if (online) {
            EXPECT_EQ(error, "") << "fetched anew from the server";
            EXPECT_TRUE(AssetHandler::IsBundleCached("ts_suv_006"));
        } else {
            EXPECT_NE(error, "");
            EXPECT_FALSE(AssetHandler::IsAssetDownloaded("ts_suv_006")) << "the spoilt file is gone";
        }
    }
}

TEST_F(DeliveryTest, PacksQueueDependenciesFirstAndEachBundleOnce) {
    const auto names = AssetHandler::GetBundleNamesRequired(std::vector<std::string>{"ts_suv_006", "TS_SUV_006"});
    EXPECT_EQ(names, (std::vector<std::string>{"ts_suv_006", "car_shared4", "ts_suv_006"}))
        << "the list repeats a bundle but not a dependency";
    EXPECT_EQ(AssetHandler::GetBundlePriorityQueue(names).value(),
              (std::vector<std::string>{"car_shared4", "ts_suv_006"}));
    // A package download leaves out what is on the device already.
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    EXPECT_EQ(AssetHandler::GetBundlePriorityQueue({"ts_suv_006", "ua_mus_001"}, false).value(),
              (std::vector<std::string>{"car_shared4", "ua_mus_001"}));
}

TEST_F(DeliveryTest, InitialisingLoadsTheConfigurationOverFramesAndASecondCallJoinsTheFirst) {
    AssetHandler::Reset();
    int done = 0, failed = 0;
    AssetHandler::OnInitialized.Add(Forever(), [&done] { ++done; });
    AssetHandler::OnInitializationFailed.Add(Forever(), [&failed](const std::string&) { ++failed; });
    AssetHandler::Initialize(server->BaseUrl() + "/content/");
    AssetHandler::Initialize(server->BaseUrl() + "/content/");
    EXPECT_EQ(AssetHandler::GetBundleName("ts_suv_006"), "") << "the packages are not loaded yet";
    ASSERT_TRUE(RunUntil([&done] { return done > 0; }, 5));
    RunFrames(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(AssetHandler::GetBundleName("ts_suv_006"), "ts_suv_006");
    AssetHandler::Initialize(server->BaseUrl() + "/content/");
    ASSERT_TRUE(RunUntil([&done] { return done == 2; }, 5)) << "a later call initialises again";
}

}  // namespace
