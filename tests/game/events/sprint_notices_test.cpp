/*
 * Shows the notices of a speed run over the HUD of a free-drive street and checks their texts,
 * their timing and which gives way to which. SetUp fills the registry's speed event data, then
 * loads a course built by BuildSpeedRun next to the level; the tests call the notices directly,
 * with no run being driven. Notices() reads a static instance, so it is valid only while that
 * course is loaded.
 */
#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/analytics/screen_triggers.h"
#include "game/events/courses/speed_run_layout.h"
#include "game/events/speed/sprint_ui_manager.h"
#include "game/level/hud/hud_test.h"
#include "game/level/session/targets/main_parker.h"
#include "game/level/session/targets/park_check.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_state.h"

namespace {

/// The run's notices over a free-drive HUD on a street.
class SprintNoticesTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        VNLGameConstants::isPlayingFreeDrive = true;
        StartLesson(1, ChapterMode::FREE);
        Object& registry = Object::Create("EventHandler");
        // The intro takes its 60 MPH from this data, so it is filled in before the course loads.
        registry.Add<EventHandler>().speedControlEventData.targetSpeedLimit = 60;
        registry.Get<EventHandler>()->speedControlEventData.timerToReachSpeedLimit = 10;
        scenes::Register("TestSprintNotices", [](Object& root) {
            Object& gate = root.AddChild("Gate");
            gate.AddChild("CheckPoint").Add<ParkCheck>();
            BuildSpeedRun(root, gate.Add<MainParker>());
        });
        // Additive, so that the street and its HUD stay loaded under the notices.
        scenes::Load("TestSprintNotices", scenes::Mode::Additive);
        RunFrames(2);
    }
    static SprintUIManager& Notices() { return *SprintUIManager::instance; }
};

TEST_F(SprintNoticesTest, TheNoticesReadOverTheHudWithoutCoveringItsControls) {
    EXPECT_EQ(Notices().showIntroNotificationText->text,
              "REACH A SPEED OF <color=yellow>60 MPH</color> AND MAINTAIN IT TILL THE DESTINATION.");
    EXPECT_TRUE(FindObject("introNotification"));
    RunFor(7);
    EXPECT_FALSE(FindObject("introNotification")) << "the intro makes way after its moment";

    // The 8.6 seconds read as 8 in the text, because the fraction is cut off.
    Notices().showTimerNotification(60, 8.6f);
    EXPECT_EQ(Notices().getBacktothespeedNotificationText->text,
              "GET TO THE SPEED OF <color=yellow>60 MPH</color> IN 8 SECS!");
    Notices().showMainTimer(75.25f);
    EXPECT_EQ(Notices().TimerText->text, "1:15");
    RunFor(0.5f);
    ExpectTidy();
    EXPECT_TRUE(ui::FindTappable("gas") && ui::FindTappable("brake")) << "the pedals stay free";
    Screenshot("/tmp/e12_sprint_notices.png");

    // Closes the first notice, so that the next call takes the later panel; the first is used once
    // only.
    Notices().disableTimerNotification();
    Notices().showTimerNotification(60, 3.2f);
    EXPECT_TRUE(Notices().ShowTimer_SpeedNotification->IsActive()) << "after the first, the later notice";
    Notices().showSprintFail();
    RunFor(0.5f);
    ExpectTidy();
    Screenshot("/tmp/e12_sprint_status.png");
}

TEST_F(SprintNoticesTest, ACheckpointsMessageShowsOnceIsReportedAndMakesWay) {
    // Lets the intro notice go first, as it would otherwise still be on the screen.
    RunFor(7);
    ParkCheck& checkpoint = Object::Create("Checkpoint").Add<ParkCheck>();
    checkpoint.speedControlMessage = "Events.SpeedControlEvent.Hint";
    // Even with this set, the second entry at the end of the test shows nothing.
    checkpoint.forceTriggerMessage = true;
    // Raised directly, standing in for a car that drives into the checkpoint.
    ParkCheck::speedCheckpointEntered(checkpoint);
    RunFrames(2);
    EXPECT_TRUE(Notices().parkcheckNotification->IsActive());
    EXPECT_EQ(Notices().parkCheckText->text, Tr("Events.SpeedControlEvent.Hint"));
    ASSERT_TRUE(Notices().parkCheckNoticeReporter);
    EXPECT_EQ(Notices().parkCheckNoticeReporter->localisableKey, "Events.SpeedControlEvent.Hint");
    const std::string report = LastSent("display_ingame_notification_popup");
    EXPECT_NE(report.find("popup_name='speed_checkpoint'"), std::string::npos) << report;
    // A timer notice asked for while the message shows is not put up.
    Notices().showTimerNotification(60, 5);
    EXPECT_FALSE(Notices().getBacktothespeedNotification->IsActive()) << "the message has the floor while it shows";
    // The message has closed by itself by now; nothing in the test hides it.
    RunFor(3.5f);
    EXPECT_FALSE(Notices().parkcheckNotification->IsActive());
    ParkCheck::speedCheckpointEntered(checkpoint);  // The same checkpoint again: its message was handled.
    RunFrames(2);
    EXPECT_FALSE(Notices().parkcheckNotification->IsActive());
}

}  // namespace
