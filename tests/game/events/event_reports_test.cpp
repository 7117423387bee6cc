#include "event_test.h"
#include "game/analytics/play_sources.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/progress.h"

namespace {

class EventReportsTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::LA;
        VNLGameConstants::openworldEventsLevelSource = "speed_control_marker_ingame";
        VNLGameConstants::levelFromSource = "event_list";
        VNLGameConstants::SessionCounter = 3;
        VNLGameConstants::OpenWorldSessionCounter = 2;
        EventScreens::EventsintroPopupCounter = 5;
    }

    static SpeedControlEventData Speed() {
        SpeedControlEventData data;
        data.eventId = 6;
        data.rewardValue = 150;
        data.markerNumber = 2;
        data.MarkerName = "Pier";
        data.targetSpeedLimit = 45;
        data.timerToReachSpeedLimit = 8;
        return data;
    }
};

TEST_F(EventReportsTest, ASpeedRunFromTheListNamesNoMarkerAndOneFromAMarkerTakesItsSourceType) {
    SpeedControlEvent& fromMarker = Open<SpeedControlEvent>(Speed());
    const std::string car = LastSent("display_level_intro");
    EXPECT_TRUE(
        car.starts_with("content_name='free_drive' event_name='speed_control' event_level_no='6' "
                        "city_name='LA' marker_no='2' marker_name='Pier' target_speed_limit='45' "
                        "timer_to_reach_speed_limit='8' reward_value='150' damage_penalty_amount='20' "
                        "scene_to_load='TestEventCourse' item_name="))
        << car;
    EXPECT_TRUE(
        car.ends_with("count_session_gameplay='3' count_session_openworld='2' counter='5' action='shown' "
                      "source_type='speed_control_marker_ingame' source='speed_control_marker_ingame'"))
        << car;
    fromMarker.Accepted();
    EXPECT_NE(LastSent("start_level_SpeedControl").find("marker_no=2 marker_name='Pier'"), std::string::npos);

    Open<SpeedControlEvent>(Speed(), true).Accepted();
    const std::string start = LastSent("start_level_SpeedControl");
    EXPECT_EQ(start.find("marker_"), std::string::npos) << start;
    EXPECT_TRUE(
        start.ends_with("reward_value=0 damage_penalty_amount=20 scene_to_load='TestEventCourse' "
                        "source='event_list'"))
        << start;
    const std::string accepted = LastSent("display_level_intro");
    EXPECT_TRUE(accepted.starts_with("content_name='free_drive' level='6' event_name='speed_control'")) << accepted;
    EXPECT_NE(accepted.find("item_category='"), std::string::npos);
    EXPECT_TRUE(accepted.ends_with("action='tap' source_type='speed_control_marker_ingame' source='event_list'"))
        << accepted;
}

TEST_F(EventReportsTest, AValetAcceptFromAMarkerNamesItsButtonAfterTheCounters) {
    ValetParkingEventdata data;
    data.eventId = 11;
    data.totalRules = 4;
    Start<ValetParkingEvent>(data);
    const std::string accepted = LastSent("display_level_intro");
    EXPECT_NE(accepted.find("total_rules='4'"), std::string::npos) << accepted;
    EXPECT_NE(accepted.find("counter='5' button_name='lets_go' action='tap'"), std::string::npos) << accepted;
}

}  // namespace
