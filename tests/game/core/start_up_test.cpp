/*
 * Plays the start of the game, from splash and boot step to intro and hub, and checks what it may
 * do once, what it repeats and how the back key leads out again. Preferences outlive a boot within
 * a test, so booting again after changing them or skipping days stands for a later run of the same
 * save. Anything that must be found at the start, such as old keys or the flag for the privacy
 * popup, is therefore set before Launch or Boot. A second fixture drives the server time component
 * against a local server. One test also reads the preferences file itself, which is written
 * outside the frames.
 */
#include <thread>

#include "engine/base/json.h"
#include "engine/net/network.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "engine/ui/inspect.h"
#include "game/analytics/remote/remote_state.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/score_manager.h"
#include "game/device/languages/text_helpers.h"
#include "game/device/settings/settings_state.h"
#include "game/flow/startup/intro.h"
#include "game/loading/loading_multiple_scenes.h"
#include "game/store/store_state.h"
#include "services/server/game_server.h"
#include "services/services.h"
#include "support/game_test.h"

using namespace VNLGameConstants;
using namespace std::chrono_literals;

namespace {

// Tests call Launch themselves, since many need stored values or launch options in place first.
class StartUp : public GameTest {
protected:
    /// Runs the boot step at once and lets the intro start.
    static void Boot() {
        // Loading the boot scene directly spares the wait for the splash and can be repeated. A
        // failed ASSERT here ends this helper and not the calling test.
        scenes::Load("MainScene");
        ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("Intro"); }));
        RunFrames(2);
    }

    // Sends the press and the release with frames between them, so that two calls in a row read as
    // two separate presses.
    static void PressBack() {
        for (bool down : {true, false}) {
            input::PostKey(Key::Escape, down);
            RunFrames();
        }
    }
};

TEST_F(StartUp, TheSplashTakesAboutNineSeconds) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("Intro"); }));
    EXPECT_NEAR(clocks::UnscaledTime(), 9.3, 0.4);
    EXPECT_FALSE(ui::ShowsText("%"));
}

// The grant of 300 must not wait for a connection. The wallet is then emptied, so that a second
// grant on going online would show as 300 instead of 0.
TEST_F(StartUp, TheFirstWalletIsGrantedOnceEvenIfTheConnectionComesLater) {
    Launch({.offline = true});
    Boot();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 300);
    ScoreManager::UpdateCoinBalance(-300, ConsumableChangeType::Spent);
    network::SetConnected(true);
    RunFor(5);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
}

// The second boot stands for a player who left without tapping accept: the consent flag is still 0
// and the popup comes back.
TEST_F(StartUp, LeavingAtThePrivacyPopupIsNotConsent) {
    Launch();
    Boot();
    Boot();
    EXPECT_EQ(VNLConsentShown.Get(), 0);
    RunFor(2);
    EXPECT_TRUE(ui::FindTappable("accept"));
}

// The legal pages open in the browser, and their names on the privacy popup read as web links: underlined end to end.
TEST_F(StartUp, ThePrivacyPopupsLegalLinksAreUnderlinedWhole) {
    Launch();
    Boot();
    RunFor(2);
    for (const char* name : {"terms", "privacy_policy"}) {
        const std::optional<ui::TapTarget> link = ui::FindTappable(name);
        ASSERT_TRUE(link) << name;
        // The underline sits on the first child of the tappable control, not on the control
        // itself.
        const Underline* underline = link->control->Self().Child(0).Get<Underline>();
        ASSERT_TRUE(underline) << name;
        // Compared with the text's natural width, so a line that covers a part of the words or
        // runs past them fails.
        EXPECT_NEAR(underline->line->size.x, underline->text->NaturalWidth(), 0.5f) << name;
        EXPECT_GT(underline->line->size.y, 0) << name;
    }
}

TEST_F(StartUp, CountsConsecutiveDays) {
    Launch();
    // Days skipped before a boot, and the count expected after it. The first boot gives 0, the
    // next day 1, a second boot on that day keeps 1, and one more day makes 2. A gap of three days
    // falls back to 0, from which the next day counts 1 again.
    const std::pair<int, int> gapsAndCounts[] = {{0, 0}, {1, 1}, {0, 1}, {1, 2}, {3, 0}, {1, 1}};
    for (const auto& [gap, count] : gapsAndCounts) {
        clocks::Skip(gap * 86'400);
        Boot();
        EXPECT_EQ(ConsecutiveDay.Get(), count) << "after " << gap << " days";
    }
}

// The old keys are stored before Launch, so the first boot finds them as an earlier build left
// them.
TEST_F(StartUp, MigratesAnOldSaveOnce) {
    for (const char* key : {"YouAreOld", "IsNightUnlocked", "levelstars_Level_1_50", "levelstars_Mission_1_3",
                            "Ford_Mustang_colorUnlocked_2"})
        prefs::SetInt(key, 1);
    prefs::SetInt("Ford_MustangColor Number", 4);
    prefs::SetInt("Ford_Mustang_colorUnlocked_3", 2);
    prefs::SetFloat("currentAppVersion", 2.8f);
    Launch();
    Boot();
    EXPECT_TRUE(ChallengesUnlocked.Get());
    // Stars on level 50 unlock level 51, which has no flag of its own in the old save.
    EXPECT_TRUE(prefs::GetBool("islevelunlocked_Level_1_51"));
    EXPECT_FALSE(prefs::Has("levelstars_Mission_1_3"));
    EXPECT_TRUE(prefs::GetBool("Ford_Mustang_colorUnlocked_GLOSSY2"));
    EXPECT_EQ(prefs::GetInt("Ford_Mustang_colorUnlocked_GLOSSY3"), 0) << "a flag other than 1 moves as false";
    EXPECT_FALSE(prefs::Has("Ford_Mustang_colorUnlocked_3"));
    EXPECT_EQ(prefs::GetInt("Ford_Mustang_GLOSSY_Color Number"), 4);
    EXPECT_EQ(prefs::GetFloat("oldAppVersionFor2_1"), 2.8f);

    // Writes back a key that the first boot removed. It survives the second boot, so the migration
    // does not run again on a save that already had it.
    prefs::SetInt("levelstars_Mission_1_3", 3);
    Boot();
    EXPECT_EQ(prefs::GetInt("levelstars_Mission_1_3"), 3);
}

// Two rules side by side. Levels 51 and 81 are set to 1 whatever they held, so the 2 stored for 51
// is overwritten. The night and mission flags change only from 0: the 2 stays and the 0 becomes 1.
TEST_F(StartUp, RepairsTheUnlocksAfterFormerLastLevelsButOpensNightAndChallengesOnlyWhenLocked) {
    for (const char* key : {"YouAreOld", "levelstars_Level_1_50", "levelstars_Level_1_80", "levelstars_Night_1_25",
                            "levelstars_Mission_1_25"})
        prefs::SetInt(key, 3);
    prefs::SetInt("islevelunlocked_Level_1_51", 2);
    prefs::SetInt("islevelunlocked_Night_1_26", 2);
    prefs::SetInt("islevelunlocked_Mission_1_26", 0);
    Launch();
    Boot();
    EXPECT_EQ(prefs::GetInt("islevelunlocked_Level_1_51"), 1);
    EXPECT_EQ(prefs::GetInt("islevelunlocked_Level_1_81"), 1);
    EXPECT_EQ(prefs::GetInt("islevelunlocked_Night_1_26"), 2) << "another value is left alone";
    EXPECT_EQ(prefs::GetInt("islevelunlocked_Mission_1_26"), 1);

    prefs::Delete("islevelunlocked_Night_1_26");
    Boot();
    EXPECT_EQ(prefs::GetInt("islevelunlocked_Night_1_26"), 1) << "an absent flag reads 0";
}

// The stored value and the one in use are separate: the remote 2 lands in the first, while the
// second stays at the 5 it had when the run began.
TEST_F(StartUp, APoliceStopAllowanceFromRemoteConfigurationCountsFromTheNextLaunch) {
    ASSERT_EQ(copBustingRuleBreakCount.Get(), 5);
    Launch({.remoteOverrides = {{"cop_busting_rule_break_count", "2"}}});
    Boot();
    ASSERT_TRUE(RunUntil([] { return isRemoteConfigDataReady; }));
    EXPECT_EQ(copBustingRuleBreakCount.Get(), 2) << "stored for the next launch";
    EXPECT_EQ(copBustingRuleBreakCountCurrent.Get(), 5) << "this run keeps what it started with";
}

TEST_F(StartUp, TheExitPanelHoldsTheIntroAndYesQuits) {
    // Marks the privacy popup as already shown, so that it does not stand between the test and the
    // panel.
    VNLGDPRPopupShown = true;
    Launch();
    Boot();
    PressBack();
    // Left alone, the intro goes on to the hub; with the panel up it must still be there five
    // seconds later.
    RunFor(5);
    ASSERT_TRUE(Intro::instance);
    PressBack();
    RunFor(2);
    ASSERT_TRUE(Intro::instance);
    // One more press brings the panel up again, so that its yes button can be found; value()
    // throws if it is not there.
    PressBack();
    ui::FindTappable("yes").value().control->Click();
    EXPECT_TRUE(platform::IsQuitting());
}

TEST_F(StartUp, TheBackKeyClosesAPopupThenTheStoreThenStepsBackToTheIntro) {
    VNLGDPRPopupShown = true;
    // Popups of its own, without the special offers' one.
    Launch({.remoteOverrides = {{"special_offer", ""}}});
    Boot();
    ASSERT_TRUE(RunUntil([] { return scenes::Active() == "ChapterSelect"; }));
    RunFor(1);

    // A bare store scene with the canvas that popups need, in place of the real store.
    scenes::Register("Store", [](Object& root) { root.AddChild("Canvas").Add<PopupCanvas>("Store"); });
    scenes::Load("Store", scenes::Mode::Additive);
    // Set by hand, because the scene was loaded directly. The back key has to clear it together
    // with the scene.
    isStoreLoaded = true;
    RunFrames();
    const Builder popup = [](Object& root) { root.Add<Popup>(); };
    PopupManager::Instance->AddPopup(std::make_shared<PopupTemplate>(PopupTemplate{"Offer", popup, false, nullptr}));
    RunFrames();
    ASSERT_TRUE(FindComponent<Popup>());

    // Each press may take one layer only: the popup goes and the store under it stays. The scene
    // lookup also has to tell "Store" from "store".
    PressBack();
    EXPECT_FALSE(FindComponent<Popup>());
    EXPECT_TRUE(SceneManagerExtension::IsSceneLoaded("Store"));
    EXPECT_FALSE(SceneManagerExtension::IsSceneLoaded("store"));
    PressBack();
    RunFrames();
    EXPECT_FALSE(scenes::IsLoaded("Store"));
    EXPECT_FALSE(isStoreLoaded);
    EXPECT_EQ(scenes::Active(), "ChapterSelect");

    // Level select keeps a player who has never won the first lesson.
    scenes::Load("LevelSelect");
    RunFor(1);
    PressBack();
    RunFor(1);
    EXPECT_EQ(scenes::Active(), "LevelSelect");
    // A star on the first lesson is what lets the back key leave level select.
    prefs::SetInt("levelstars_Level_1_1", 1);
    PressBack();
    RunFor(1);
    EXPECT_EQ(scenes::Active(), "ChapterSelect");
    PressBack();
    RunFor(1);
    EXPECT_EQ(scenes::Active(), "Intro");
    EXPECT_EQ(gameState, GameStates::INTRO);
}

// The flag says the settings are open, but no such screen exists. The press must still clear it,
// or the back key would be stuck in the hub for good.
TEST_F(StartUp, ASettingsFlagWithoutItsScreenTakesOnePressOnly) {
    VNLGDPRPopupShown = true;
    Launch({.offline = true});
    Boot();
    ASSERT_TRUE(RunUntil([] { return scenes::Active() == "ChapterSelect"; }));
    RunFor(1);
    SettingsOpen = true;
    PressBack();
    EXPECT_FALSE(SettingsOpen);
    EXPECT_EQ(scenes::Active(), "ChapterSelect");
    PressBack();
    RunFor(1);
    EXPECT_EQ(scenes::Active(), "Intro") << "the hub's own step back comes with the next press";
}

TEST_F(StartUp, TheCountersFollowTheWalletAtOnceAndTheDiskSoonAfter) {
    VNLGDPRPopupShown = true;
    Launch({.offline = true});
    Boot();
    ASSERT_TRUE(RunUntil([] { return scenes::Active() == "ChapterSelect"; }));
    RunFor(1);
    ASSERT_TRUE(ui::ShowsText("300"));

    // The wallet starts with 300 coins and 3 keys, so these changes give 375 and 1.
    ScoreManager::UpdateCoinBalance(75, ConsumableChangeType::EarnedLevel);
    ScoreManager::UpdateKeysBalance(-2, ConsumableChangeType::Spent);
    RunFrames();
    // Counts whole texts and not parts of them, so "1" is not found inside another number.
    const auto shown = [](std::string_view text) {
        return std::ranges::count(ui::VisibleItems(), text, &ui::VisibleItem::text);
    };
    EXPECT_EQ(shown("375"), 1);
    EXPECT_EQ(shown("1"), 1);
    EXPECT_EQ(shown("300"), 0);

    // Nothing waits for a clean quit: the file is whole and current while the game still runs.
    const auto stored = [] {
        // A file that is absent or cannot be parsed becomes an empty Json, so the poll below tries
        // again instead of failing.
        const Json file = Json::Parse(files::Read(files::DataPath("preferences.json")).value_or("")).value_or(Json());
        return std::pair{file["coinbalance"].Int(), file["keybalance"].Int()};
    };
    // Waits up to two seconds of real time and runs no frames meanwhile, so the write has to
    // finish by itself.
    for (int i = 0; i < 200 && stored() != std::pair{375, 1}; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(stored(), (std::pair{375, 1}));
}

/// A clock of its own, against a server whose time the test chooses.
class ServerClock : public EngineTest {
protected:
    // Runs before the members are destroyed, so the services stop while the server they talk to
    // still exists.
    ~ServerClock() override { services::Stop(); }

    // The order matters: the services need the address of a running server, and the clock needs
    // its host component before Init. The server answers with the same time throughout.
    void StartWith(int64_t serverTime) {
        server.emplace(services::ServerSettings{.root = "/nonexistent", .clock = [serverTime] { return serverTime; }});
        services::Start({.serverUrl = server->BaseUrl()});
        LoadScene([this](Object& root) { host = root.AddChild("Host").Add<Component>(); });
        clock.Init(*host);
        ASSERT_TRUE(RunUntil([] { return ServerTimeManager::isInitialized; }, 600));
    }

    std::optional<services::GameServer> server;
    Ref<Component> host;
    ServerTimeManager clock;
};

// The device clock jumps a whole day ahead, yet the time read is only 33 above the server's
// answer.
TEST_F(ServerClock, IgnoresTheDeviceClockOnceItHasTheTime) {
    StartWith(1'900'000'000'000);
    clocks::Skip(86'400);
    clock.DoUpdate();
    EXPECT_EQ(ServerTimeManager::NOW(), 1'900'000'000'033);
    EXPECT_TRUE(prefs::Has("DateString"));
}

// An answer of 0 counts as no time: the error flag goes up, and the clock is still initialised,
// from the device.
TEST_F(ServerClock, AnAnswerWithoutATimeFallsBackToTheDevice) {
    StartWith(0);
    EXPECT_TRUE(clock.isErrorConnect);
    EXPECT_NEAR(ServerTimeManager::NOW(), TimeHelper::GetCurrentEpochTime(), 100);
}

}  // namespace
