#include "engine/ui/dialog.h"
#include "game/ads/ad_state.h"
#include "game/core/constants/scene_names.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/level/hud/revive_popup.h"
#include "game/level/property_link.h"
#include "game/openworld/free_drive_state.h"
#include "game/vehicle/vehicle_control.h"
#include "hud_test.h"
#include "services/backends/ad_network.h"

using namespace VNLGameConstants;

namespace {

class FreeDriveHudTest : public HudTest {
protected:
    /// A city drive, with the challenge screens' hub and its event list when `withEvents`.
    static void StartFreeDrive(bool withEvents) {
        isPlayingFreeDrive = true;
        StartLesson(1, ChapterMode::FREE);
        if (!withEvents) return;
        Object& hub = Object::Create("EventScreens");
        auto& screens = hub.Add<OpenWorldEventsUIManager>();
        OpenWorldEventsUIManager::instance = screens;
        screens.eventsListParentPanel = hub.AddChild("list", {100, 50, 0}).SetActive(false);
        screens.eventsButtonAnimPoint = hub.AddChild("button", {600, 300, 0});
        Hud().ShowOnScreenUI();
        RunFrames(2);
    }
    static Object& List() { return *OpenWorldEventsUIManager::instance->eventsListParentPanel; }
};

// The older start button puts a free-drive HUD in its own place and starts play from there.
TEST_F(FreeDriveHudTest, TheOlderStartButtonSwapsInTheFreeDriveHud) {
    StartFreeDrive(false);
    Level().addedNewHud = false;
    Level().currentGameState = GameManager::AllGameStates::WAITING;
    const Ref<UIManager> first = UIManager::ui();
    first->StartGame();
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::INGAME);
    RunFrames(3);
    EXPECT_TRUE(scenes::IsLoaded(UIManager::kFreeDriveScene));
    EXPECT_FALSE(first);
    ASSERT_TRUE(UIManager::ui());
    Hud().ShowOnScreenUI();
    RunFrames(2);
    EXPECT_TRUE(ui::FindTappable("gas") && ui::FindTappable("garage"));

    UIManager::ui()->StartGame();  // Once swapped, the button only starts play.
    RunFrames(2);
    EXPECT_TRUE(UIManager::ui());
}

TEST_F(FreeDriveHudTest, WithoutTheChallengeScreensTheEventButtonStaysAway) {
    StartFreeDrive(false);
    EXPECT_FALSE(ui::FindTappable("events"));
    EXPECT_FALSE(ui::FindTappable("engine"));  // The horn takes its place.
    EXPECT_TRUE(ui::FindTappable("garage") && ui::FindTappable("horn"));
    ExpectTidy();
    Screenshot("/tmp/hud_free_drive.png");
    Tap("garage");
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded(sceneNameGarage); }, 5));
}

TEST_F(FreeDriveHudTest, TheEventListStopsTheCarAndShrinksAwayOnlyOnce) {
    StartFreeDrive(true);
    Tap("events");
    EXPECT_TRUE(List().IsActive());
    EXPECT_FALSE(Level().myCar->active);
    EXPECT_FALSE(Hud().onScreenUIPanel->IsActive());

    // The back key closes it; a second close while it shrinks is used up.
    EXPECT_TRUE(Hud().HandleBackButton());
    RunFor(0.4f);
    EXPECT_TRUE(Hud().HandleBackButton());
    EXPECT_FALSE(scenes::IsLoaded(sceneNamePause));
    RunFor(1);
    EXPECT_FALSE(List().IsActive());
    EXPECT_TRUE(Level().myCar->active);
    EXPECT_TRUE(Hud().onScreenUIPanel->IsActive());

    Tap("events");
    RunFrames(2);
    EXPECT_EQ(List().LocalScale(), Vec3(1));
    EXPECT_EQ(List().LocalPosition(), Vec3(100, 50, 0));
}

TEST_F(FreeDriveHudTest, TheRevivePopupOffersTheCityWaysOut) {
    StartFreeDrive(false);
    Level().currentGameState = GameManager::AllGameStates::REVIVE;
    Hud().ShowRevivePanel(true);
    clocks::SetTimeScale(1);  // As the level controller does in every frame of REVIVE: the city runs on behind.
    RunFor(0.5f);
    EXPECT_TRUE(ui::FindTappable("open_world") && ui::FindTappable("continue") && ui::FindTappable("garage"));
    EXPECT_FALSE(ui::FindTappable("skip"));
    // The garage stands just left of the continue offer.
    const float garage = ui::FindTappable("garage")->point.x;
    EXPECT_LT(garage, ui::FindTappable("continue")->point.x);
    EXPECT_GT(garage, ui::FindTappable("open_world")->point.x);
    ExpectTidy();
    Screenshot("/tmp/revive_free_drive.png");
    // Continuing by video: a video that is closed unpaid hands the video source back; once one has paid, the
    // popup leaves the source to the restarted drive.
    Tap("continue");
    EXPECT_EQ(isWatchVideoSource, IsWatchVideoSource::Revive);
    Tap("ad_skip");
    RunFrames(3);
    EXPECT_EQ(isWatchVideoSource, IsWatchVideoSource::None);
    Tap("continue");
    RunFor(services::AdNetwork::kVideoSeconds + 1);
    Tap("close");
    RunFrames(1);
    EXPECT_EQ(isWatchVideoSource, IsWatchVideoSource::Revive);
}

TEST_F(FreeDriveHudTest, TheWayBackToTheCityDrivesOn) {
    StartFreeDrive(false);
    Level().currentGameState = GameManager::AllGameStates::REVIVE;
    Hud().ShowRevivePanel(true);
    clocks::SetTimeScale(1);
    RunFor(0.5f);
    Tap("open_world");
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::INGAME);
    EXPECT_FALSE(ShowRevivePopup::Instance->PopUp->IsShown());
    EXPECT_EQ(clocks::TimeScale(), 1);
    EXPECT_FALSE(ShowRevivePopup::Instance->Self().FindDescendant("CarUpsellStage")->IsActive());
}

// A replay from the popup restarts the city drive as it would any level: by its number, into play at once.
TEST_F(FreeDriveHudTest, AReplayRestartsTheDriveAsALevel) {
    StartFreeDrive(false);
    Level().currentGameState = GameManager::AllGameStates::REVIVE;
    Hud().ShowRevivePanel(true);
    clocks::SetTimeScale(1);
    RunFor(0.5f);
    gameState = GameStates::CHAPTER_SELECT;
    Tap("replay");
    EXPECT_EQ(gameState, GameStates::GAME_PLAY);
}

// The property's windows handle the app's leaving themselves: over either, a lost focus pauses nothing.
TEST_F(FreeDriveHudTest, LosingFocusOverAPropertyWindowLeavesTheDriveAlone) {
    const struct {
        const char* window;
        const Answer<bool>* open;
    } cases[] = {{"investment", &LevelProperty::investing}, {"share", &LevelProperty::sharing}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.window);
        StartFreeDrive(false);
        one.open->Join([] { return true; });
        platform::SetFocus(false);
        RunFrames(3);
        EXPECT_FALSE(scenes::IsLoaded("Pause"));
        EXPECT_EQ(clocks::TimeScale(), 1);
        one.open->Join([] { return false; });
        platform::SetFocus(true);
        RunFrames(2);
    }
}

}  // namespace
