#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "game/events/speed/sprint_ui_manager.h"
#include "game/level/hud/hud_test.h"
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
        registry.Add<EventHandler>().speedControlEventData.targetSpeedLimit = 60;
        registry.Get<EventHandler>()->speedControlEventData.timerToReachSpeedLimit = 10;
        scenes::Register("TestSprintNotices", [](Object& root) { BuildSprintNotices(root); });
        scenes::Load("TestSprintNotices", scenes::Mode::Additive);
        RunFrames(2);
    }
    static SprintUIManager& Notices() { return *SprintUIManager::instance; }
};

TEST_F(SprintNoticesTest, TheNoticesReadOverTheHudWithoutCoveringItsControls) {
    EXPECT_EQ(Notices().showIntroNotificationText->text,
              "REACH A SPEED OF <color=yellow>60 MPH</color> AND MAINTAIN IT TILL THE DESTINATION.");
    EXPECT_TRUE(Notices().introPanel->IsActive());
    RunFor(7);
    EXPECT_FALSE(Notices().introPanel->IsActive()) << "the intro makes way after its moment";

    Notices().showTimerNotification(60, 8.6f);
    EXPECT_EQ(Notices().getBacktothespeedNotificationText->text,
              "GET TO THE SPEED OF <color=yellow>60 MPH</color> IN 8 SECS!");
    Notices().showMainTimer(75.25f);
    EXPECT_EQ(Notices().TimerText->text, "1:15");
    RunFor(0.5f);
    ExpectTidy();
    EXPECT_TRUE(ui::FindTappable("gas") && ui::FindTappable("brake")) << "the pedals stay free";
    Screenshot("/tmp/e12_sprint_notices.png");

    Notices().disableTimerNotification();
    Notices().showTimerNotification(60, 3.2f);
    EXPECT_TRUE(Notices().ShowTimer_SpeedNotification->IsActive()) << "after the first, the later notice";
    Notices().showSprintFail();
    RunFor(0.5f);
    ExpectTidy();
    Screenshot("/tmp/e12_sprint_status.png");
}

}  // namespace
