/*
 * Drives AssetBundleDownloadManager inside a running game and checks what comes back: callbacks,
 * dialogs on screen, downloaded scenes and cars, and stored preferences. Where an answer may take
 * frames, a test seeds a local with a value no answer uses, passes a callback that overwrites it,
 * and runs frames until it changes or a time limit ends the wait. InstallContentTest finishes
 * initialisation before a test body starts. OfflineStartTest cuts the connection ahead of the
 * launch and leaves the waiting to its test.
 */
#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/scene/templates.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/dialog.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/cars_prefab_container_bundle.h"
#include "game/content/handler/asset_handler.h"
#include "game/core/constants/cars.h"
#include "support/services_test.h"

namespace {

class InstallContentTest : public ServicesTest {
protected:
    InstallContentTest() {
        LaunchToEmptyScene();
        // The flag goes in as a parameter, not a capture: a coroutine copies its parameters into
        // its frame, while captures would die with this temporary lambda at the end of the
        // statement.
        StartRoutine(Forever(), [](bool* ready) -> Routine {
            co_await AssetBundleDownloadManager::WaitForInitialization();
            *ready = true;
        }(&ready));
        // ASSERT macros return from the function and cannot stand in a constructor, so a start
        // that takes too long is recorded as a failure here and the test body still runs.
        EXPECT_TRUE(RunUntil([this] { return ready; }, 10));
    }

    bool ready = false;
};

TEST_F(InstallContentTest, APackageIsMeasuredThenDownloadedBehindItsDialogs) {
    // -2 means no answer yet. 0 would not do as the marker, since it is a real answer for a
    // package with nothing in it.
    int64_t size = -2;
    AssetBundleDownloadManager::GetSizeOfDownloadContent("WASHINGTON",
                                                         {Forever(), [&size](int64_t got) { size = got; }}, {});
    ASSERT_TRUE(RunUntil([&size] { return size != -2; }, 10));
    // The expected size is read from the served bundle itself, so replacing that file does not
    // need a new number here.
    EXPECT_EQ(size, files::Size(assets::Folder() + "/server/content/QMZRT/android/1_1/live/Android/washington"));
    RunFrames(2);
    EXPECT_EQ(ui::Dialog::ShownCount(), 0) << "the size dialog has closed";

    bool done = false;
    // The size measured above is handed on to the download, which is why the query has to be
    // answered first.
    AssetBundleDownloadManager::StartDownloadingContent("WASHINGTON", {Forever(), [&done] { done = true; }}, {}, size);
    ASSERT_TRUE(RunUntil([&done] { return done; }, 10));
    // The package is asked for as WASHINGTON, but whether its map is there is asked by scene name.
    EXPECT_TRUE(AssetBundleDownloadManager::IsMapDownloaded("Washington_Scene"));
}

TEST_F(InstallContentTest, WithTheManifestInTheAppTheFirstStartNeedsNoDownload) {
    // A counter, not a flag, so that a second completion during the two seconds below would show
    // up as 2.
    int completed = 0;
    AssetBundleDownloadManager::AttemptToStartDownloadingContent({Forever(), [&completed] { ++completed; }}, {});
    // No frame has run since the call, so the completion must have come from inside it.
    EXPECT_EQ(completed, 1);
    RunFor(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ui::Dialog::ShownCount(), 0);
}

TEST_F(InstallContentTest, AnUnknownPackageFailsItsSizeQueryNotTheGame) {
    int64_t size = -2;
    // The failure callback is left empty, so the wait below ends only if the unknown package is
    // answered through the size callback.
    AssetBundleDownloadManager::GetSizeOfDownloadContent("NO_SUCH_PACKAGE",
                                                         {Forever(), [&size](int64_t got) { size = got; }}, {});
    ASSERT_TRUE(RunUntil([&size] { return size != -2; }, 10));
    EXPECT_EQ(size, 0) << "an empty package has nothing to download";
}

TEST_F(InstallContentTest, AListOfScenesBringsInTheirBundlesAndAListWithNoneFails) {
    AssetBundleDownloadManager::ISWASINGTON_Cached = true;  // Else the start-up clean-up takes the map away.
    std::string outcome = "pending";
    AssetBundleDownloadManager::LoadScenes({"Washington_Scene", "MiniMapScene_Washington"},
                                           {Forever(), [&outcome] { outcome = "loaded"; }},
                                           {Forever(), [&outcome] { outcome = "failed"; }});
    ASSERT_TRUE(RunUntil([&outcome] { return outcome != "pending"; }, 20));
    EXPECT_EQ(outcome, "loaded");
    EXPECT_TRUE(AssetBundleDownloadManager::IsMapDownloaded("Washington_Scene"));

    // Without this reset the next wait would end at once on the "loaded" of the first list.
    outcome = "pending";
    AssetBundleDownloadManager::LoadScenes({"No_Such_Scene"}, {Forever(), [&outcome] { outcome = "loaded"; }},
                                           {Forever(), [&outcome] { outcome = "failed"; }});
    ASSERT_TRUE(RunUntil([&outcome] { return outcome != "pending"; }, 20));
    EXPECT_EQ(outcome, "failed");
}

TEST_F(InstallContentTest, EveryStartUpInitialiserWaitingOnARunningInitialisationHearsItsOutcome) {
    // A configuration whose folder name could leave the app's folder is no configuration: the next initialisation
    // fails.
    assets::Register<VNL::AssetBundleHandler::AssetHandlerConfig>("Android/Configs/AssetHandlerConfig", [] {
        return VNL::AssetBundleHandler::AssetHandlerConfig{.clientFolderName = "../AssetBundles"};
    });
    ASSERT_EQ(ui::Dialog::ShownCount(), 0);
    for (int call = 0; call < 3; ++call) AssetBundleDownloadManager::Initialise();
    // The flag turning false is the sign that the new initialisation has failed; the frame after
    // it lets the waiting calls put up their dialogs.
    ASSERT_TRUE(RunUntil([] { return !AssetBundleDownloadManager::isInitialised; }, 5));
    RunFrames(1);
    EXPECT_EQ(ui::Dialog::ShownCount(), 3) << "each call reports the failure to its own handler";
}

TEST_F(InstallContentTest, ACarsModelAndPictureAreHandedOverAFrameAfterTheirBundle) {
    std::vector<std::string> handed;
    // Both requests share this callback, so two entries in the list mean that the model and the
    // picture have each arrived.
    const Callback<const std::string&> take{Forever(), [&handed](const std::string& path) { handed.push_back(path); }};
    AssetBundleDownloadManager::LoadCarAsset("ua_mus_001", take);
    AssetBundleDownloadManager::LoadCarImage("ua_mus_001", take);
    ASSERT_TRUE(RunUntil([&handed] { return handed.size() == 2; }, 20));
    std::ranges::sort(handed);
    EXPECT_EQ(handed, (std::vector<std::string>{"CarsImage/ua_mus_001_Image", "CarsPrefab/ua_mus_001"}));
    EXPECT_TRUE(HasTemplate("CarsPrefab/ua_mus_001"));

    // From memory now, yet still a frame later.
    handed.clear();
    AssetBundleDownloadManager::LoadCarAsset("ua_mus_001", take);
    // Checked before any frame runs: a caller may rely on the callback not being run inside its
    // own call, even for a loaded car.
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(RunUntil([&handed] { return handed.size() == 1; }, 1));
}

TEST_F(InstallContentTest, TheFirstScenesCarHolderIsLockedAndOutlivesSceneLoads) {
    ASSERT_TRUE(CarsPrefabContainerBundle::instance);
    EXPECT_TRUE(CarsPrefabContainerBundle::instance->lockedBuild);
    // An empty scene brings no holder of its own, so the one found afterwards can only be the
    // first.
    LoadScene([](Object&) {});
    RunFrames(2);
    ASSERT_TRUE(CarsPrefabContainerBundle::instance) << "kept across the load";
    EXPECT_EQ(FindComponents<CarsPrefabContainerBundle>().size(), 1u);
    // Asks for the key and not its value: a locked holder must leave no entry, not even a 0.
    for (const int level : {0, 1, 49}) EXPECT_FALSE(prefs::Has(Format("islevelunlocked_Level_1_{0}", level))) << level;
}

TEST_F(InstallContentTest, AnUnlockedBuildsCarHolderOpensTheFirstLessonsAtEveryStart) {
    // The lock is set while the scene is being built, and the frames that follow let the new
    // holder act on it.
    const auto start = [](bool locked) {
        LoadScene(
            [locked](Object& root) { root.AddChild("cars").Add<CarsPrefabContainerBundle>().lockedBuild = locked; });
        RunFrames(2);
    };
    // Begins from a stored 0, so a 1 read further down must have been written by a holder during
    // this test.
    for (const int level : {1, 49, 50}) prefs::SetInt(Format("islevelunlocked_Level_1_{0}", level), 0);
    start(true);
    EXPECT_EQ(prefs::GetInt("islevelunlocked_Level_1_49", 0), 0);
    start(false);
    EXPECT_EQ(prefs::GetInt("islevelunlocked_Level_1_49", 0), 0) << "the first holder stays, a later one goes";
    EXPECT_EQ(FindComponents<CarsPrefabContainerBundle>().size(), 1u);

    // The first holder has to go and a frame has to pass, or the next unlocked one would give way
    // to it as before.
    Destroy(CarsPrefabContainerBundle::instance->Self());
    RunFrames(1);
    start(false);
    EXPECT_EQ(prefs::GetInt("islevelunlocked_Level_1_1", 0), 1);
    EXPECT_EQ(prefs::GetInt("islevelunlocked_Level_1_49", 0), 1);
    // Level 50 marks the upper edge: 1 and 49 are opened, 50 keeps its 0.
    EXPECT_EQ(prefs::GetInt("islevelunlocked_Level_1_50", 0), 0);
}

/// A start without a connection, with the manifest that ships with the app.
class OfflineStartTest : public ServicesTest {
protected:
    OfflineStartTest() {
        // Must come before the launch, or the start could reach the server and the test would no
        // longer show what the app holds by itself.
        network::SetConnected(false);
        LaunchToEmptyScene();
    }
};

TEST_F(OfflineStartTest, ContentStartsFromTheAppWithItsCityCarAndNoError) {
    EXPECT_TRUE(RunUntil([] { return AssetBundleDownloadManager::isInitialised; }, 10));
    // Initialisation alone is not enough: an error dialog could follow it, so five more seconds
    // are given for one to appear.
    RunFor(5);
    EXPECT_EQ(ui::Dialog::ShownCount(), 0);
    EXPECT_TRUE(AssetBundleDownloadManager::IsCarDownloaded(VNLGameConstants::WashingtonCar))
        << "it ships with the app";
}

}  // namespace
