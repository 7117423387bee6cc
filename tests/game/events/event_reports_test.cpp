/*
 * Opens, accepts and declines events from a marker or from the list, then compares the last report
 * sent under a name with the expected text or order of parameters. The fixture fixes the sources
 * and counters that the reports read from global state, so the expected strings can spell them
 * out. Values that depend on the current car are left out of the literal comparisons. Where only
 * the order matters, NamesIn reduces a report to its parameter names.
 */
#include <regex>

#include "engine/base/enum_names.h"
#include "event_test.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/progress.h"

namespace {

class EventReportsTest : public EventTest {
protected:
    // The three counters differ so that a mix-up shows: 3 appears as count_session_gameplay, 2 as
    // count_session_openworld and 5 as counter. The two sources differ for the same reason, since
    // one report can carry both.
    void SetUp() override {
        EventTest::SetUp();
        LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::LA;
        VNLGameConstants::openworldEventsLevelSource = "speed_control_marker_ingame";
        VNLGameConstants::levelFromSource = "event_list";
        VNLGameConstants::SessionCounter = 3;
        VNLGameConstants::OpenWorldSessionCounter = 2;
        EventScreens::EventsintroPopupCounter = 5;
    }

    // Penalty and scene are not set here, so the 20 and 'TestEventCourse' in the reports do not
    // come from this record's assignments.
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
    // The text is matched from both ends because the item parameters in between follow the current
    // car.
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
    // The start report writes numbers bare, as marker_no=2, where the intro report quotes them, as
    // marker_no='2'.
    EXPECT_NE(LastSent("start_level_SpeedControl").find("marker_no=2 marker_name='Pier'"), std::string::npos);

    // The second argument marks the event as started from the list. Its start report then gives a
    // reward of 0, although the record holds 150.
    Open<SpeedControlEvent>(Speed(), true).Accepted();
    const std::string start = LastSent("start_level_SpeedControl");
    // This also rules out the marker source as a value, because 'speed_control_marker_ingame'
    // contains the searched text.
    EXPECT_EQ(start.find("marker_"), std::string::npos) << start;
    EXPECT_TRUE(
        start.ends_with("reward_value=0 damage_penalty_amount=20 scene_to_load='TestEventCourse' "
                        "source='event_list'"))
        << start;
    const std::string accepted = LastSent("display_level_intro");
    EXPECT_TRUE(accepted.starts_with("content_name='free_drive' level='6' event_name='speed_control'")) << accepted;
    EXPECT_NE(accepted.find("item_category='"), std::string::npos);
    // The two differ here: source_type still comes from the marker source set in the fixture,
    // while source follows the way the event was started.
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

/// The names of a sent report's parameters, in order.
std::vector<std::string> NamesIn(const std::string& report) {
    // A run of word characters before an equals sign counts as a name, which fits quoted and bare
    // values alike. A value that itself held such text would be counted too. The iterators point
    // at the expression, so it has to outlive the loop.
    static const std::regex name(R"((\w+)=)");
    std::vector<std::string> names;
    for (auto match = std::sregex_iterator(report.begin(), report.end(), name); match != std::sregex_iterator();
         ++match) {
        names.push_back((*match)[1]);
    }
    return names;
}

/// Each kind's intro reports name their parameters in the order of their kind: stunts name the level and the car as
/// stored, and tap before the button; valet leaves the rule count out of the showing and names "later" before the
/// counters.
TEST_F(EventReportsTest, EachKindsIntroReportsKeepTheirOrder) {
    using Names = std::vector<std::string>;
    const Names stuntShown{"content_name",
                           "level",
                           "event_name",
                           "event_level_no",
                           "city_name",
                           "marker_no",
                           "marker_name",
                           "reward_value",
                           "damage_penalty_amount",
                           "scene_to_load",
                           "item_name",
                           "item_no",
                           "item_category",
                           "count_session_gameplay",
                           "count_session_openworld",
                           "counter",
                           "action",
                           "source_type",
                           "source"};
    StuntEventData stunt;
    stunt.eventId = 3;
    StuntEvent& stuntEvent = Open<StuntEvent>(stunt);
    const std::string shown = LastSent("display_level_intro");
    EXPECT_EQ(NamesIn(shown), stuntShown) << shown;
    EXPECT_NE(
        shown.find("item_category='" +
                   std::string(EnumName(CarDynamicData::Find(VNLGameConstants::CurrentCar.Get())->_CarCategory)) + "'"),
        std::string::npos)
        << "stunts name the category as declared: " << shown;
    stuntEvent.Accepted();
    Names tapped = stuntShown;
    // Two places before the end is the gap between action and source_type, so the expected tail
    // reads action, button_name, source_type, source.
    tapped.insert(tapped.end() - 2, "button_name");
    EXPECT_EQ(NamesIn(LastSent("display_level_intro")), tapped) << "the tap comes before the button";

    // The rule count is left at its default, as only the presence and place of its name are
    // checked.
    ValetParkingEventdata valet;
    valet.eventId = 11;
    ValetParkingEvent& valetEvent = Open<ValetParkingEvent>(valet);
    const Names valetShown = NamesIn(LastSent("display_level_intro"));
    EXPECT_EQ(std::ranges::count(valetShown, "total_rules"), 0) << "the showing has no rule count";
    EXPECT_EQ(valetShown.at(6), "max_damage");
    valetEvent.Rejected();
    const Names later = NamesIn(LastSent("display_level_intro"));
    // A missing name gives the length of the list. The two comparisons therefore also prove that
    // total_rules and button_name are present, since neither could then be smaller than what
    // follows it.
    const auto at = [&](const char* name) { return std::ranges::find(later, name) - later.begin(); };
    EXPECT_LT(at("total_rules"), at("button_name"));
    EXPECT_LT(at("button_name"), at("count_session_gameplay")) << "declined, the button comes before the counters";
}

}  // namespace
