#include "engine/net/network.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/inspect.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/score_manager.h"
#include "game/core/startup/intro.h"
#include "services/server/game_server.h"
#include "services/services.h"
#include "support/game_test.h"

using namespace VNLGameConstants;

namespace {

class StartUp : public GameTest {
protected:
    /// Runs the boot step at once and lets the intro start.
    static void Boot() {
        scenes::Load("MainScene");
        ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("Intro"); }));
        RunFrames(2);
    }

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

TEST_F(StartUp, TheFirstWalletIsGrantedOnceEvenIfTheConnectionComesLater) {
    Launch({.offline = true});
    Boot();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 300);
    ScoreManager::UpdateCoinBalance(-300, ConsumableChangeType::Spent);
    network::SetConnected(true);
    RunFor(5);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
}

TEST_F(StartUp, LeavingAtThePrivacyPopupIsNotConsent) {
    Launch();
    Boot();
    Boot();
    EXPECT_EQ(VNLConsentShown.Get(), 0);
    RunFor(2);
    EXPECT_TRUE(ui::FindTappable("accept"));
}

TEST_F(StartUp, CountsConsecutiveDays) {
    Launch();
    const std::pair<int, int> gapsAndCounts[] = {{0, 0}, {1, 1}, {0, 1}, {1, 2}, {3, 0}, {1, 1}};
    for (const auto& [gap, count] : gapsAndCounts) {
        clocks::Skip(gap * 86'400);
        Boot();
        EXPECT_EQ(ConsecutiveDay.Get(), count) << "after " << gap << " days";
    }
}

TEST_F(StartUp, MigratesAnOldSaveOnce) {
    for (const char* key : {"YouAreOld", "IsNightUnlocked", "levelstars_Level_1_50", "levelstars_Mission_1_3",
                            "Ford_Mustang_colorUnlocked_2"})
        prefs::SetInt(key, 1);
    prefs::SetInt("Ford_MustangColor Number", 4);
    prefs::SetFloat("currentAppVersion", 2.8f);
    Launch();
    Boot();
    EXPECT_TRUE(ChallengesUnlocked.Get());
    EXPECT_TRUE(prefs::GetBool("islevelunlocked_Level_1_51"));
    EXPECT_FALSE(prefs::Has("levelstars_Mission_1_3"));
    EXPECT_TRUE(prefs::GetBool("Ford_Mustang_colorUnlocked_GLOSSY2"));
    EXPECT_EQ(prefs::GetInt("Ford_Mustang_GLOSSY_Color Number"), 4);
    EXPECT_EQ(prefs::GetFloat("oldAppVersionFor2_1"), 2.8f);

    prefs::SetInt("levelstars_Mission_1_3", 3);
    Boot();
    EXPECT_EQ(prefs::GetInt("levelstars_Mission_1_3"), 3);
}

TEST_F(StartUp, TheExitPanelHoldsTheIntroAndYesQuits) {
    VNLGDPRPopupShown = true;
    Launch();
    Boot();
    PressBack();
    RunFor(5);
    ASSERT_TRUE(Intro::instance);
    PressBack();
    RunFor(2);
    ASSERT_TRUE(Intro::instance);
    PressBack();
    ui::FindTappable("yes").value().control->Click();
    EXPECT_TRUE(platform::IsQuitting());
}

/// A clock of its own, against a server whose time the test chooses.
class ServerClock : public EngineTest {
protected:
    ~ServerClock() override { services::Stop(); }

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

TEST_F(ServerClock, IgnoresTheDeviceClockOnceItHasTheTime) {
    StartWith(1'900'000'000'000);
    clocks::Skip(86'400);
    clock.DoUpdate();
    EXPECT_EQ(ServerTimeManager::NOW(), 1'900'000'000'033);
    EXPECT_TRUE(prefs::Has("DateString"));
}

TEST_F(ServerClock, AnAnswerWithoutATimeFallsBackToTheDevice) {
    StartWith(0);
    EXPECT_TRUE(clock.isErrorConnect);
    EXPECT_NEAR(ServerTimeManager::NOW(), TimeHelper::GetCurrentEpochTime(), 100);
}

}  // namespace
