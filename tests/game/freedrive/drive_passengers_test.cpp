/*
 * Checks what the ride and lesson buttons of free drive report and change. The fixture builds the
 * ride screens in an empty scene and sets the mode, the map and the two source strings that the
 * reports quote. The tests then press the buttons through the screens' static instances and read
 * the last event sent under a name.
 */
#include <gmock/gmock.h>

#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/analytics/play_sources.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/freedrive/rides/ride_screens.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/screens/confirmation_popup.h"
#include "support/services_test.h"

namespace {

using namespace VNLGameConstants;

class DrivePassengersTest : public ServicesTest {
protected:
    // The launch comes first and the run state is written after the scene has loaded, so neither
    // step can overwrite the values that the reports are checked against.
    void SetUp() override {
        LaunchToEmptyScene();
        LoadScene([](Object& root) { BuildRideScreens(root); });
        curMode = ChapterMode::FREE;
        LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::LA;
        levelFromSource = "ingame";
        openworldEventsLevelSource = "events_button";
    }
};

TEST_F(DrivePassengersTest, TheFirstDriveIsReportedAsTheFirstTimeAndTheNextAsUsualWithoutTouchingAPendingEvent) {
    // Reported whole and at once: an event still gathering its parameters is neither sent nor joined.
    VNLFirebaseHelper::LogFireBaseEvent("open_garage", "source", "interim_screen");
    DrivePassengerEventUI::instance->StartDrivePassengers();
    RunFrames(3);
    EXPECT_EQ(LastSent("display_ftue_event_icon"),
              "content_name='free_drive' button_name='drive_passenegrs_button' city_name='LA' action='tap' "
              "source='ingame'");
    // The first start leaves this stored mark at 1. The second start then goes out as the usual
    // event, which carries a source type in place of the city.
    EXPECT_EQ(hud_prefs::closedEventList.Get(), 1);

    DrivePassengerEventUI::instance->StartDrivePassengers();
    RunFrames(3);
    EXPECT_EQ(LastSent("display_event_icon"),
              "content_name='free_drive' button_name='drive_passenegrs_button' action='tap' "
              "source_type='events_button' source='ingame'");
    EXPECT_EQ(CountSent("display_ftue_event_icon"), 1u);
    // LastSent answers "never sent" for an event that has not gone out, so the garage event begun
    // above is still pending after both drives.
    EXPECT_EQ(LastSent("open_garage"), "never sent");
}

TEST_F(DrivePassengersTest, OfflineTheLessonBeyondTheGracePlaysIsRefusedAndFreeDriveGoesOnAsItWas) {
    // Writes the unlock keys that end in Level_1_2 to Level_1_4 before the connection is dropped,
    // so that the lesson asked for lies beyond the plays allowed offline.
    for (int level = 2; level <= 4; ++level) prefs::SetBool(Format("{0}Level_1_{1}", KEY_ISLEVELUNLOCKED, level), true);
    network::SetConnected(false);
    MissionUIManager& hub = *MissionUIManager::instance;
    hub.OpenScolvarChapter();
    EXPECT_TRUE(hub.exitConfirmation->dialog->IsActive());
    EXPECT_THAT(LastSent("display_abandon_level"), testing::HasSubstr("source='levelend' action='show'"));

    // The frames give a scene load time to begin. The refusal shows in what stays the same: the
    // mode and the source keep their values, nothing is loading, and the dialog has closed.
    hub.LearnRoadSigns();
    RunFrames(3);
    EXPECT_EQ(curMode, ChapterMode::FREE);
    EXPECT_EQ(levelFromSource, "ingame");
    EXPECT_FALSE(hub.exitConfirmation->dialog->IsActive());
    EXPECT_FALSE(scenes::IsLoading());
}

}  // namespace
