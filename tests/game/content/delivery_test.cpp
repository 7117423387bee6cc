#include "engine/net/network.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/ui/dialog.h"
#include "game/content/agents/delivery_agents.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/bundle_request_processor.h"
#include "game/content/dialogs/download_popup_handler.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/handler/asset_handler.h"
#include "game/content/handler/bundle_request.h"
#include "game/content/handler/bundle_requests.h"
#include "game/content/register.h"
#include "game/content/show_download_car_popup.h"
#include "services/server/game_server.h"
#include "support/engine_test.h"

using namespace VNL::AssetBundleHandler;
using VNL::Downloader::DownloadManager;
using VNL::Downloader::Cache::CacheManager;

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
        ASSERT_TRUE(RunUntil([] { return !AssetHandler::IsInitialising(); }, 5));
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
    EXPECT_LE(AssetHandler::activeBundleRequestCount(), 2);
    EXPECT_TRUE(RunUntil([&completed] { return completed == 2; }, 20));
    EXPECT_EQ(second->Progress(), 1);
}

TEST_F(DeliveryTest, AStopFailsARunningPackWithTheStopMessageAndEndsAWaitingOneWithWhatItHas) {
    network::SetThrottle(20000);
    const auto pack = AssetHandler::LoadBundlePackRequest("DLC_CARS");
    std::vector<std::string> failures;
    pack->OnFailed.Add(Forever(), [&failures](const std::string& message) { failures.push_back(message); });
    pack->Send();
    ASSERT_TRUE(RunUntil([&pack] { return pack->IsInProgress(); }, 10));
    const std::string status = pack->PackDownloadStatus();
    pack->Stop();
    RunFor(1);
    EXPECT_EQ(failures, std::vector<std::string>{"Aborted"});
    EXPECT_EQ(pack->Status, VNL::Processes::RequestBase::State::ERROR);
    EXPECT_EQ(pack->PackDownloadStatus(), status) << "nothing more is tried";
    EXPECT_EQ(AssetHandler::activeBundleRequestCount(), 0);

    // A pack still waiting for another's bundle to end has started none of its own: it ends complete, with none.
    const auto running = AssetHandler::LoadAssetRequest("ua_mus_001");
    running->Send();
    const auto waiting = AssetHandler::LoadAssetPackRequest({"ts_suv_006"});
    std::optional<size_t> loaded;
    waiting->OnCompleted.Add(Forever(), [&loaded](const auto& bundles) { loaded = bundles.size(); });
    waiting->Send();
    RunFrames(3);
    ASSERT_GT(AssetHandler::activeBundleRequestCount(), 0);
    waiting->Stop();
    ASSERT_TRUE(RunUntil([&loaded] { return loaded.has_value(); }, 10));
    EXPECT_EQ(*loaded, 0u);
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

TEST_F(DeliveryTest, APackMeasuresEveryQueuedBundleAndAnyUnknownSizeMakesTheWholeUnknown) {
    const auto measure = [](const std::vector<std::string>& bundles) {
        BundlePackRequest::Queue queue;
        for (const std::string& bundle : bundles) queue.EnqueueWithoutDuplicates(bundle, 1);
        std::vector<float> shares;
        int64_t got = -2;
        std::make_shared<BundlePackRequest>(queue)->GetSize(
            {Forever(), [&shares](float share) { shares.push_back(share); }},
            {Forever(), [&got](int64_t bytes) { got = bytes; }});
        EXPECT_TRUE(RunUntil([&got] { return got != -2; }, 10));
        return std::pair{got, shares};
    };
    const int64_t suv = files::Size(root + "/content/Android/ts_suv_006");
    const int64_t mus = files::Size(root + "/content/Android/ua_mus_001");
    EXPECT_EQ(measure({"ts_suv_006", "ua_mus_001"}), std::pair(suv + mus, std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    EXPECT_EQ(measure({"ts_suv_006"}).first, suv) << "a bundle on the device is measured as well";
    EXPECT_EQ(measure({"ts_suv_006", "not_on_the_server"}).first, -1);

    int64_t none = -2;
    std::make_shared<BundlePackRequest>(std::nullopt)->GetSize({}, {Forever(), [&none](int64_t got) { none = got; }});
    EXPECT_EQ(none, -1) << "no queue, no size";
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
        std::optional<BundleAssetPtr> direct;
        AssetHandler::LoadAssetFromBundle(AssetHandler::CachedBundle("ts_suv_006"), asset, "sprite",
                                          {Forever(), [&direct](const BundleAssetPtr& sprite) { direct = sprite; }});
        EXPECT_FALSE(direct.has_value()) << "the load takes its frame";
        RunFrames(1);
        ASSERT_TRUE(direct.has_value()) << asset;
        EXPECT_EQ(*direct != nullptr, found) << asset;
    }
}

TEST_F(DeliveryTest, AnAssetLoadOfAHandlerNotInitialisedWaitsOneFrameThenGoesOnAndFailsOnlyWithoutAManifest) {
    AssetHandler::Reset();
    std::optional<BundleAssetPtr> model;
    AssetHandler::LoadAssetAsync("ts_suv_006", "ts_suv_006", "car",
                                 {Forever(), [&model](const BundleAssetPtr& got) { model = got; }});
    EXPECT_FALSE(model.has_value());
    RunFrames(2);
    ASSERT_TRUE(model.has_value());
    EXPECT_FALSE(*model);
    EXPECT_EQ(AssetHandler::activeBundleRequestCount(), 0);

    // Marked not initialised by a clear, it still has its manifest: the load goes on after its frame.
    Initialise();
    AssetHandler::ClearAllCacheandData();
    ASSERT_FALSE(AssetHandler::IsInitialised());
    model.reset();
    AssetHandler::LoadAssetAsync("ts_suv_006", "ts_suv_006", "car",
                                 {Forever(), [&model](const BundleAssetPtr& got) { model = got; }});
    ASSERT_TRUE(RunUntil([&model] { return model.has_value(); }, 20));
    EXPECT_TRUE(*model);
}

TEST_F(DeliveryTest, BundlesForAnAssetLoadWithoutTheAsset) {
    bool done = false;
    AssetHandler::LoadBundlesForAssetAsync("ts_suv_006", {Forever(), [&done] { done = true; }});
    ASSERT_TRUE(RunUntil([&done] { return done; }, 20));
    EXPECT_TRUE(AssetHandler::IsAssetCached("ts_suv_006"));
}

TEST_F(DeliveryTest, PacksJoinPackagesAndAPackageCanBePutFirst) {
    const auto names = [](const std::shared_ptr<BundlePackRequest>& pack) {
        return pack->BundlePriorityQueue().value().Items();
    };
    const auto all = names(AssetHandler::LoadAllBundlePackRequest());
    const auto cars = names(AssetHandler::LoadBundlePackRequest("DLC_CARS"));
    const auto joined =
        names(AssetHandler::LoadMultipleBundlePackRequest({"NO_SUCH_PACKAGE", "DLC_CARS", "WASHINGTON"}));
    EXPECT_EQ(std::ranges::count(all, "washington"), 1);
    EXPECT_EQ(std::ranges::count(all, "car_shared4"), 1) << "a shared bundle once";
    EXPECT_EQ(std::vector(joined.begin(), joined.begin() + std::ssize(cars)), cars);
    EXPECT_EQ(joined.back(), "washington");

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

TEST_F(DeliveryTest, ACarsPictureIsHandedOverOnlyWhenItsBundleHoldsOne) {
    // The facade makes the pictures that a bundle carries usable by name as the bundle loads.
    LoadScene([](Object& root) { root.AddChild("content").Add<AssetBundleDownloadManager>(); });
    // One car's bundle as packed, another's without its pictures.
    const std::string packed = root + "/content/Android/ua_mus_001";
    std::string error;
    const AssetBundlePtr whole = AssetBundle::Open(packed, error);
    ASSERT_TRUE(whole) << error;
    std::vector<BundleAsset> models;
    std::ranges::copy_if(whole->Assets(), std::back_inserter(models),
                         [](const BundleAsset& asset) { return asset.type == "car"; });
    ASSERT_TRUE(AssetBundle::Write(packed, "ua_mus_001", models));

    std::vector<std::string> handed;
    int failed = 0;
    for (const char* car : {"ts_suv_006", "ua_mus_001"}) {
        AssetBundleDownloadManager::LoadCarImage(
            car, {Forever(), [&handed](const std::string& path) { handed.push_back(path); }},
            {Forever(), [&failed] { ++failed; }});
    }
    RunFor(5);
    EXPECT_EQ(handed, std::vector<std::string>{"CarsImage/ts_suv_006_Image"});
    EXPECT_EQ(failed, 0) << "both bundles came: nothing failed";
    EXPECT_TRUE(AssetHandler::IsBundleCached("ua_mus_001"));
}

TEST_F(DeliveryTest, TheSharedCarBundleComesFromWhereTheManifestLiesAndIsNotKeptInMemory) {
    for (const char* bundle : {"Android", "car_shared4"}) {
        ASSERT_TRUE(files::Write(root + "/content/Android/" + bundle,
                                 files::Read(AssetHandler::ClientFolder() + "/" + bundle).value()));
    }
    for (const Locations manifest : {Locations::CLIENT, Locations::REMOTE}) {
        AssetHandlerConfig config = AssetHandler::Config();
        config.manifestLocation = manifest;
        assets::Register<AssetHandlerConfig>("Android/Configs/AssetHandlerConfig", [config] { return config; });
        Initialise();
        int loaded = 0;
        AssetHandler::BundleLoaded.Add(Forever(), [&loaded](const AssetBundle&) { ++loaded; });
        AssetBundleDownloadManager::LoadSharedCarBundle("car_shared4");
        const bool fetched = RunUntil([] { return DownloadManager::Instance().IsFileDownloaded("car_shared4"); }, 10);
        EXPECT_EQ(fetched, manifest == Locations::REMOTE) << EnumName(manifest) << ": into the download cache";
        RunFrames(5);
        EXPECT_FALSE(AssetHandler::IsBundleCached("car_shared4")) << EnumName(manifest);
        EXPECT_EQ(loaded, 0) << "nothing is made of it";
        AssetHandler::BundleLoaded.Clear();
    }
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

    // A direct load awaits its request: it fetches a spoilt file anew as well.
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    AssetHandler::UnloadEveryBundle();
    std::string bytes = files::Read(cached).value();
    for (size_t i = 64; i < bytes.size(); i += 61) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    ASSERT_TRUE(files::Write(cached, bytes));
    std::optional<AssetBundlePtr> direct;
    AssetHandler::LoadBundleAsync("ts_suv_006", {Forever(), [&direct](const AssetBundlePtr& got) { direct = got; }});
    ASSERT_TRUE(RunUntil([&direct] { return direct.has_value(); }, 20));
    EXPECT_TRUE(*direct);
    EXPECT_TRUE(AssetHandler::IsBundleCached("ts_suv_006"));
}

TEST_F(DeliveryTest, PacksQueueDependenciesFirstAndEachBundleOnce) {
    const auto names = AssetHandler::GetBundleNamesRequired(std::vector<std::string>{"ts_suv_006", "TS_SUV_006"});
    EXPECT_EQ(names, (std::vector<std::string>{"ts_suv_006", "car_shared4", "ts_suv_006"}))
        << "the list repeats a bundle but not a dependency";
    EXPECT_EQ(AssetHandler::GetBundlePriorityQueue(names).value().Items(),
              (std::vector<std::string>{"car_shared4", "ts_suv_006"}));
    // A package download leaves out what is on the device already.
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    EXPECT_EQ(AssetHandler::GetBundlePriorityQueue({"ts_suv_006", "ua_mus_001"}, false).value().Items(),
              (std::vector<std::string>{"car_shared4", "ua_mus_001"}));
}

TEST_F(DeliveryTest, AContentRequestStartsOnlyForATransferOpensAFileAlreadyOnTheDeviceAndHandsABundleOnlyWhenCaching) {
    struct Heard {
        std::vector<std::string> events;
        AssetBundlePtr bundle;
    };
    const auto send = [](bool caching) {
        const std::shared_ptr<BundleRequest> request =
            AssetHandler::Agent().GetBundleRequest("ts_suv_006", false, caching);
        auto heard = std::make_shared<Heard>();
        request->OnStarted.Add(Forever(), [heard] { heard->events.push_back("started"); });
        request->OnCompleted.Add(Forever(), [heard](const AssetBundlePtr& bundle) {
            heard->events.push_back("completed");
            heard->bundle = bundle;
        });
        request->OnFailed.Add(Forever(), [heard](const std::string& message) { heard->events.push_back(message); });
        request->Send();
        return std::pair(request, heard);
    };
    const auto [fetched, heardFetch] = send(true);
    ASSERT_TRUE(RunUntil([heard = heardFetch] { return heard->events.size() == 2; }, 20));
    EXPECT_EQ(heardFetch->events, (std::vector<std::string>{"started", "completed"}));
    EXPECT_TRUE(heardFetch->bundle);

    // On the device now: no transfer, so no started, and the file is opened all the same.
    server.reset();
    const auto [onDevice, heardDevice] = send(true);
    ASSERT_TRUE(RunUntil([heard = heardDevice] { return !heard->events.empty(); }, 20));
    EXPECT_EQ(onDevice->Status, BundleRequest::State::COMPLETED);
    EXPECT_EQ(heardDevice->events, std::vector<std::string>{"completed"});
    EXPECT_TRUE(heardDevice->bundle);
    EXPECT_EQ(onDevice->Progress(), 1);

    const auto [notCaching, heardNotCaching] = send(false);
    ASSERT_TRUE(RunUntil([heard = heardNotCaching] { return !heard->events.empty(); }, 20));
    EXPECT_EQ(heardNotCaching->events, std::vector<std::string>{"completed"});
    EXPECT_FALSE(heardNotCaching->bundle) << "it only makes sure the file is there";
}

TEST_F(DeliveryTest, LookupsFollowThePackagesInOrderAndAnswerMissesWithTheirDefaults) {
    using Pair = BundlePackageConfig::AssetNameBundleRef;
    const BundlePackageConfig first{
        .packageName = "zz_first",
        .downloadLocation = Locations::REMOTE,
        .agentType = AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY,
        .bundleNames = {"zz_one"},
        .assetNameBundleNamePair = {Pair{"Zz_Asset", "zz_one"}, Pair{"zz_other", "zz_one"}}};
    const BundlePackageConfig second{
        .packageName = "zz_second",
        .downloadLocation = Locations::CLIENT,
        .agentType = AssetDeliveryAgentTypes::CONTENT_DELIVERY,
        .bundleNames = {"zz_one", "zz_two", "zz_unranked"},
        .assetNameBundleNamePair = {Pair{"zz_asset", "zz_two"}, Pair{"ZZ_ASSET", "zz_one"}}};
    assets::Register<BundlePackageConfig>("Android/Configs/BundlePackages/zz_first", [first] { return first; });
    assets::Register<BundlePackageConfig>("Android/Configs/BundlePackages/zz_second", [second] { return second; });
    // Bundle names become file names: one that could leave its folder, or that the in-memory lookup would not find
    // again, is refused.
    const BundlePackageConfig third{.packageName = "zz_third",
                                    .downloadLocation = Locations::NONE,
                                    .bundleNames = {"../zz_evil", "ZZ_Upper", "zz_fine"},
                                    .assetNameBundleNamePair = {Pair{"zz_bad", "../zz_evil"}}};
    assets::Register<BundlePackageConfig>("Android/Configs/BundlePackages/zz_third", [third] { return third; });
    AssetHandlerConfig config = AssetHandler::Config();
    config.bundlePackagePriority = {"zz_second", "zz_first"};
    assets::Register<AssetHandlerConfig>("Android/Configs/AssetHandlerConfig", [config] { return config; });
    std::string error;
    ASSERT_TRUE(AssetHandler::Load(error)) << error;

    // The later package overrides the earlier, by the first of its own pairs, whatever the asset's letter case.
    EXPECT_EQ(AssetHandler::GetBundleName("ZZ_asset"), "zz_two");
    EXPECT_EQ(AssetHandler::GetBundleName("zz_other"), "zz_one");
    EXPECT_EQ(AssetHandler::GetBundleName("nothing"), "");
    EXPECT_EQ(AssetHandler::GetBundleName("zz_bad"), "");
    ASSERT_TRUE(AssetHandler::Package("zz_third"));
    EXPECT_EQ(AssetHandler::Package("zz_third")->bundleNames, std::vector<std::string>{"zz_fine"});
    EXPECT_TRUE(AssetHandler::IsInAssetBundle("zz_asset"));
    // The first package that lists a bundle decides where it lives and who delivers it; bundle names keep their case.
    const struct {
        const char* bundle;
        Locations location;
        AssetDeliveryAgentTypes kind;
        int priority;
    } cases[] = {
        {"zz_one", Locations::REMOTE, AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY, 2},
        {"zz_two", Locations::CLIENT, AssetDeliveryAgentTypes::CONTENT_DELIVERY, 1},
        {"ZZ_TWO", Locations::REMOTE, AssetDeliveryAgentTypes::COMBINE_DELIVERY, 0},
        {"stranger", Locations::REMOTE, AssetDeliveryAgentTypes::COMBINE_DELIVERY, 0},
        {"ts_suv_006", Locations::REMOTE, AssetDeliveryAgentTypes::CONTENT_DELIVERY, 0},  // Its package is unranked.
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AssetHandler::GetBundleLocation(c.bundle), c.location) << c.bundle;
        EXPECT_EQ(AssetHandler::GetDeliveryAgentType(c.bundle), c.kind) << c.bundle;
        EXPECT_EQ(AssetHandler::GetBundlePriority(c.bundle), c.priority) << c.bundle;
    }
    EXPECT_TRUE(AssetHandler::IsBundleInClient("zz_two"));
    EXPECT_EQ(AssetHandler::Package("ZZ_FIRST"), nullptr) << "package names keep their case";
    EXPECT_FALSE(AssetHandler::IsAssetPackCached("ZZ_FIRST"));
    EXPECT_TRUE(AssetHandler::IsAssetPackCached(std::vector<std::string>{}));
    const std::vector<std::string> installTime = AssetHandler::AssetPackNames(Locations::CLIENT);
    EXPECT_EQ(std::vector(installTime.end() - 3, installTime.end()), second.bundleNames);
    EXPECT_EQ(AssetHandler::AssetPackNames(Locations::REMOTE).back(), "zz_one");
}

TEST_F(DeliveryTest, InitialisingLoadsTheConfigurationOverFramesAndASecondCallJoinsTheFirst) {
    AssetHandler::Reset();
    int done = 0, failed = 0;
    AssetHandler::OnInitialized.Add(Forever(), [&done] { ++done; });
    AssetHandler::OnInitializationFailed.Add(Forever(), [&failed] { ++failed; });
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

TEST_F(DeliveryTest, TheStoreAndCombinedKindsReadTheManifestThenInitialiseTheirAgentAndFailWithoutIt) {
    const struct {
        AssetDeliveryAgentTypes kind;
        const char* clientFolder;
        bool succeeds;
    } cases[] = {
        {AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY, "AssetBundles", true},
        {AssetDeliveryAgentTypes::COMBINE_DELIVERY, "AssetBundles", true},
        {AssetDeliveryAgentTypes::COMBINE_DELIVERY, "NoBundles", false},
    };
    for (const auto& c : cases) {
        AssetHandlerConfig config = AssetHandler::Config();
        config.assetDeliveryAgentType = c.kind;
        config.clientFolderName = c.clientFolder;
        assets::Register<AssetHandlerConfig>("Android/Configs/AssetHandlerConfig", [config] { return config; });
        AssetHandler::Reset();
        int done = 0, failed = 0;
        const Owner listener;
        AssetHandler::OnInitialized.Add(listener, [&done] { ++done; });
        AssetHandler::OnInitializationFailed.Add(listener, [&failed] { ++failed; });
        AssetHandler::Initialize(server->BaseUrl() + "/content/");
        ASSERT_TRUE(RunUntil([&] { return done + failed > 0; }, 10)) << EnumName(c.kind);
        EXPECT_EQ(done, c.succeeds ? 1 : 0) << EnumName(c.kind);
        EXPECT_EQ(AssetHandler::IsInitialised(), c.succeeds) << EnumName(c.kind);
        // Ready only once the store's install-time packs are in memory.
        EXPECT_EQ(AssetHandler::IsBundleCached("car_shared4"), c.succeeds) << EnumName(c.kind);
    }
}

TEST_F(DeliveryTest, AHandlerThatGoesAwaySavesTheIndexAsItQuitsItsAgent) {
    EXPECT_EQ(Await(AssetHandler::LoadAssetRequest("ts_suv_006")), "");
    RunFrames(3);
    ASSERT_FALSE(CacheManager::InSaveThread());
    // An entry that no finished transfer has saved yet.
    files::Write(CacheManager::CacheFilePath("late"), "1");
    CacheManager::Store("http://127.0.0.1/late", "late").FileDownloaded(true);
    AssetHandler::Instance().Self().SetActive(false);
    // No frame runs after the handler has gone, as at quit.
    std::map<std::string, VNL::Downloader::Cache::CacheInfo> read;
    ASSERT_TRUE(CacheManager::Decode(files::Read(CacheManager::CacheInfoPath()).value_or(""), read));
    EXPECT_TRUE(read.contains("http://127.0.0.1/late"));
    EXPECT_TRUE(std::ranges::any_of(read, [](const auto& entry) { return entry.second.filePath == "ts_suv_006"; }));
}

}  // namespace

namespace {

using State = VNL::Processes::RequestBase::State;

BundlePackRequest::Queue QueueOf(const std::vector<std::string>& bundles) {
    BundlePackRequest::Queue queue;
    for (const std::string& bundle : bundles) queue.EnqueueWithoutDuplicates(bundle, 1);
    return queue;
}

TEST(StablePriorityQueueTest, LowerFirstEqualInArrivalOrderAndEachItemOnce) {
    StablePriorityQueue<std::string> queue;
    for (const auto& [name, priority] :
         std::vector<std::pair<std::string, int>>{{"a", 2}, {"d", 0}, {"b", 1}, {"e", 0}, {"d", 5}, {"c", 1}}) {
        queue.EnqueueWithoutDuplicates(name, priority);
    }
    EXPECT_EQ(queue.Items(), (std::vector<std::string>{"d", "e", "b", "c", "a"}));
    EXPECT_EQ(queue.Dequeue(), "d");
    EXPECT_EQ(queue.Head(), "e");
    EXPECT_EQ(queue.Count(), 4);
}

}  // namespace

TEST_F(DeliveryTest, APackLoadsItsQueueInOrderAndStopsAtTheFirstFailureKeepingWhatLoaded) {
    const auto pack = std::make_shared<BundlePackRequest>(
        QueueOf({"ts_suv_006", "ua_mus_001", "not_on_the_server", "hm_mus_004", "ts_mus_003"}));
    EXPECT_EQ(pack->PackDownloadStatus(), "0/5");
    std::vector<std::string> order;
    int started = 0;
    pack->OnStarted.Add(Forever(), [&started] { ++started; });
    AssetHandler::BundleLoaded.Add(Forever(), [&order](const AssetBundle& bundle) { order.push_back(bundle.Name()); });
    EXPECT_EQ(Await(pack), "NoConnectionToServer");
    EXPECT_EQ(order, (std::vector<std::string>{"ts_suv_006", "ua_mus_001"}));
    EXPECT_EQ(started, 1) << "once, with its first transfer";
    EXPECT_EQ(pack->Status, State::ERROR);
    EXPECT_EQ(pack->PackDownloadStatus(), "2/5");
    EXPECT_FLOAT_EQ(pack->Progress(), 0.4f);
    EXPECT_EQ(pack->BundlePriorityQueue()->Items(), (std::vector<std::string>{"hm_mus_004", "ts_mus_003"}))
        << "the rest is not tried";
    EXPECT_TRUE(AssetHandler::IsBundleCached("ts_suv_006") && AssetHandler::IsBundleCached("ua_mus_001"))
        << "nothing is rolled back";
}

TEST_F(DeliveryTest, AnEmptyPackCompletesOnceTheRunningDownloadsEndAndOneWithoutAQueueFails) {
    const auto running = AssetHandler::LoadAssetRequest("ua_mus_001");
    running->Send();
    RunFrames(2);
    ASSERT_GT(AssetHandler::activeBundleRequestCount(), 0);
    const auto empty = std::make_shared<BundlePackRequest>(BundlePackRequest::Queue{});
    int completions = 0;
    empty->OnCompleted.Add(Forever(), [&completions](const std::vector<AssetBundlePtr>& bundles) {
        EXPECT_TRUE(bundles.empty());
        ++completions;
    });
    empty->Send();
    RunFrames(1);
    EXPECT_EQ(completions, 0) << "it waits for the download under way";
    ASSERT_TRUE(RunUntil([&completions] { return completions > 0; }, 20));
    EXPECT_EQ(AssetHandler::activeBundleRequestCount(), 0);
    EXPECT_EQ(empty->Status, State::COMPLETED);
    empty->Send();
    RunFrames(3);
    EXPECT_EQ(completions, 1) << "a second send only logs";

    const auto none = std::make_shared<BundlePackRequest>(std::nullopt);
    std::string failure;
    none->OnFailed.Add(Forever(), [&failure](const std::string& message) { failure = message; });
    none->Send();
    EXPECT_EQ(failure, "Error");
    EXPECT_EQ(none->Status, State::ERROR);
    EXPECT_EQ(none->PackDownloadStatus(), "0/1");
}

TEST_F(DeliveryTest, AssetRequestsFollowTheirPackAndKeepNoStateOfTheirOwn) {
    const auto request = AssetHandler::LoadAssetRequest("ts_suv_006");
    EXPECT_EQ(request->BundleName(), "ts_suv_006");
    EXPECT_EQ(request->BundlesRequired(), (std::vector<std::string>{"ts_suv_006", "car_shared4"}));
    AssetBundlePtr own;
    request->OnCompleted.Add(Forever(), [&own](const AssetBundlePtr& bundle) { own = bundle; });
    EXPECT_EQ(Await(request), "");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Name(), "ts_suv_006") << "the asset's own bundle, not its dependency";
    EXPECT_EQ(request->Status, State::READY);
    EXPECT_EQ(request->AssetDownloadStatus(), "2/2");

    // In memory with its dependency: complete within the send. In no package: failed within it.
    const auto cached = AssetHandler::LoadAssetRequest("ts_suv_006");
    bool completed = false;
    cached->OnCompleted.Add(Forever(), [&completed](const AssetBundlePtr&) { completed = true; });
    cached->Send();
    EXPECT_TRUE(completed);
    const auto unknown = AssetHandler::LoadAssetRequest("no_such_car");
    std::string failure;
    unknown->OnFailed.Add(Forever(), [&failure](const std::string& message) { failure = message; });
    unknown->Send();
    EXPECT_EQ(failure, "Manifest Not Loaded");
    EXPECT_EQ(unknown->Status, State::READY);

    // Several assets: each bundle with its dependencies once, the whole list at the end.
    const auto pack = AssetHandler::LoadAssetPackRequest({"ts_suv_006", "ua_mus_001"});
    EXPECT_EQ(pack->BundlesRequired(), (std::vector<std::string>{"ts_suv_006", "car_shared4", "ua_mus_001"}));
    std::vector<std::string> names;
    pack->OnCompleted.Add(Forever(), [&names](const std::vector<AssetBundlePtr>& bundles) {
        for (const AssetBundlePtr& bundle : bundles) names.push_back(bundle->Name());
    });
    EXPECT_EQ(Await(pack), "");
    EXPECT_EQ(names, (std::vector<std::string>{"car_shared4", "ts_suv_006", "ua_mus_001"}));
    EXPECT_EQ(pack->Status, State::READY);
    EXPECT_EQ(pack->PackDownloadStatus(), "3/3");
    EXPECT_EQ(pack->DownloadedBundleSize(), 0) << "an asset pack keeps the base's value";
}
