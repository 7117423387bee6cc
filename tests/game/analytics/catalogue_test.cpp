/*
 * Pins the exact name, parameter order and parameter types of the game's reports. Most of the work
 * is done by a table whose rows hold a call, the event it should send and the parameters as text;
 * one test puts the global state back to a known start before each row, runs the call and compares
 * the last event of that name. The mode, level, map and sources that a report does not take as
 * arguments come from that global state. Two further tests cover calls that must send nothing and
 * reports that are sent at certain counts.
 */
#include "game/analytics/analytics.h"

#include <fmt/format.h>

#include "engine/storage/files.h"
#include "game/analytics/adjust_event_handler.h"
#include "game/analytics/play_sources.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/weather/config_presets.h"
#include "services/backends/json_lines_file.h"
#include "support/services_test.h"

using namespace VNLFirebaseEventsManager;
using namespace VNLGameConstants;
using namespace event_words;
using VNL::WaToD::ConfigPresets;

namespace {

/// A player in lesson level 3 of their second session, or in free drive on the first city.
class CatalogueTest : public ServicesTest {
protected:
    // The level and the session counter are set after the launch, so whatever the launch leaves in
    // them is replaced. They are the level=3 and session_count=2 that run through the expected
    // texts.
    void SetUp() override {
        ServicesTest::SetUp();
        LaunchToEmptyScene();
        lastPlayedLevel = "3";
        SessionCounter = 2;
    }

    // Sets the state that free-drive reports read: the map gives city_name='LA' and
    // levelFromSource gives source='home'. The last played level is a text here, not a number.
    // Nothing is restored, so the caller has to set the mode and the level again before a lesson's
    // report.
    static void InFreeDrive() {
        curMode = ChapterMode::FREE;
        LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::LA;
        levelFromSource = "home";
        lastPlayedLevel = "free_drive_dusk";
    }
};

// One row of the table. The texts are plain pointers to literals, which live as long as the
// program, and the call is kept as a function so that it runs when the test reaches the row, not
// when the table is built.
struct Report {
    // Names the row in a failure message.
    const char* what;
    // Whether the free-drive state is set before the call; otherwise the row runs in lesson level
    // 3.
    bool isFreeDrive;
    std::function<void()> send;
    // The name under which the result is looked up, so other events sent by the same call do not
    // disturb the comparison.
    const char* event;
    const char* parameters;  ///< Texts in quotes; whole numbers and decimals bare.
};

// Shared by the ride rows. The lambdas can use it without a capture because it has static storage.
// Its fare of 120 comes back as maximum_earn_coins in the intros and as count_coins_earned on the
// end screen.
const RideReport kRide{.startPlace = "Pier", .endPlace = "Mall", .fareValue = 120, .passenger = "Ava"};

// Rows run from top to bottom in one launched game, so whatever the game counts for itself carries
// over from row to row. The two tap_modes_tray rows depend on this: the first expects counter=1
// and the second counter=2, so another call to TapModesTray ahead of them would shift both. Quotes
// in the expected text are part of the check: level=3 is a number, while level='3' is a text.
const Report kReports[] = {
    {"a locked colour with its paint finish", false,
     [] { SelectCustomisation("car_7", "SPORTS", 4, CustomiseOptions::COLORS, 2, true, CarPaintFinish::Type::MATTE); },
     "select_customisation",
     "item_name='car_7' item_category='SPORTS' item_no=4 type_no=2 item_type='colors' type_name='matte' action='tap' "
     "state='locked'"},
    {"rims, which have no paint finish", false,
     [] { SelectCustomisation("car_7", "SPORTS", 4, CustomiseOptions::RIMS, 1, false); }, "select_customisation",
     "item_name='car_7' item_category='SPORTS' item_no=4 type_no=1 item_type='rims' action='tap' state='unlocked'"},
    {"one option cleared", false, [] { ResetCustomisation("car_7", "rims", 3); }, "tap_clear",
     "action='tap' item_name='car_7' type='rims' type_no=3"},
    {"every option cleared", false, [] { ResetAllCustomisation("car_7"); }, "tap_clear_all",
     "action='tap' item_name='car_7'"},
    {"the colour range popup", false,
     [] {
         // The currency's name and the amount become one parameter, count_coins=500. This report
         // writes its content name as 'Scolvar', with a capital, unlike the lower-case 'scolvar'
         // of most other rows.
         DisplayCustomisationPopup("car_7", 4, "SPORTS", CustomisationPopup::color_spectrum, "coins", 500, "shown", "");
     },
     "display_customization_popup",
     "content_name='Scolvar' level=3 item_category='SPORTS' item_name='car_7' item_no=4 type='color_spectrum' "
     "source='catalog' count_coins=500 action='shown'"},
    {"a rim video", false, [] { VideoButtonTapFirebaseEvents(VideoButton::rim_video, "catalog"); }, "tap_video_button",
     "content_name='scolvar' level=3 source='catalog' button_name='rim_video'"},
    {"a glossy colour by video", false,
     [] {
         // Paying by video leaves no spent parameter, although an amount of "1" is given. The
         // option type decides the prefix in color_no and color_tag, and the BASIC1 tag of a
         // colour also yields type_name='glossy'. An attempt carries no session_count, unlike the
         // unlock itself.
         UnlockItemAttemptFirebaseEvent({.item_type = "color",
                                         .source = "catalog",
                                         .popup = "no_ads",
                                         .curruncy_spent_type = CurruncySpentTypeForEvents::VIDEO,
                                         .curruncy_spent = "1",
                                         .customise_option_type = CustomiseOptionsForEvent::COLORS,
                                         .customise_option_no = "5",
                                         .action = "video",
                                         .tagName = CustomOptionType::BASIC1});
     },
     "unlock_item_attempt",
     "item_type='color' source='catalog' popup='no_ads' color_no='5' type_name='glossy' color_tag='BASIC1' "
     "action='video' level=3 content_name='scolvar'"},
    {"a neon bought with keys", false,
     [] {
         // The amount spent is handed over as text and stays quoted, whereas the actual amount of
         // 6 is a number and goes out bare as actual_count_key. The currency shapes both names:
         // KEY gives key_spent here, where COINS gives coins_spent.
         UnlockItemFirebaseEvent({.item_type = "neon",
                                  .curruncy_spent_type = CurruncySpentTypeForEvents::KEY,
                                  .curruncy_spent = "4",
                                  .customise_option_type = CustomiseOptionsForEvent::NEONS,
                                  .customise_option_no = "2",
                                  .tagName = CustomOptionType::HOT,
                                  .discount_spend_actual_amount = 6});
     },
     "unlock_item",
     "item_type='neon' key_spent='4' actual_count_key=6 neon_no='2' neon_tag='HOT' session_count=2 level=3 "
     "content_name='scolvar'"},
    {"a crate's coins", false,
     [] {
         // Earned currency is reported as count_coins, a number, and not as an amount spent. The
         // two video counts are set to 0 on purpose: a zero that was set is sent, while the neon
         // row above, which leaves these fields alone, has neither parameter.
         UnlockItemFirebaseEvent({.item_type = "crate",
                                  .source = "vip_crate",
                                  .action = "claim",
                                  .curruncy_earned_type = CurruncySpentTypeForEvents::COINS,
                                  .curruncy_earned = 250,
                                  .count_rv = 0,
                                  .count_rv_to_interstitals_ads = 0});
     },
     "unlock_item",
     "item_type='crate' source='vip_crate' count_coins=250 action='claim' count_rv=0 count_rv_to_interstitals_ads=0 "
     "session_count=2 level=3 content_name='scolvar'"},
    {"a level left from the pause screen for the hub", false,
     [] { GetEndLevelControlsFirebaseEvent(EndReason::abondon_pause_home); }, "get_end_level_controls",
     "end_reason='abondon_pause_home' controls='steering' manual='off' abs='on' music='on' flip='off' "
     "auto_parking='on' sfx='on' level='3' event_name='' content_name='scolvar'"},
    {"a chapter chosen from a promotion", false,
     [] { SelectChapter("free_drive", false, "tap", FeaturePromoSource(PromotedFeature::valet_parking)); },
     "select_chapter",
     "content_name='free_drive' chapter_state='locked' action='tap' source='featurepromo_ow_valet_parking' level=3"},
    {"the entry pass's drive button", false, [] { ScreenButtonTap("drive", EntryPassSource); }, "screen_button_tap",
     "content_name='scolvar' level=3 button_name='drive' source='entrypass'"},
    {"no video for the free crate", false, [] { DisplayNoAdsEvent("reset_timer_free"); }, "display_no_ads",
     "popup='no_ads' type='reset_timer_free' content_name='scolvar' level=3"},
    {"a doubled mission reward", false,
     [] { WatchRewardedVideoFirebaseEvent({.content_name = "scolvar", .type = "mission", .mission_number = 0}); },
     "watch_rewarded_video",
     "type='mission' count_video=0 count_bp=0 count_key=0 mission_no=0 action='video' content_name='scolvar'"},
    {"a ride accepted", true, [] { DisplayMissionLevelIntro(kRide, EnumName(RideAnswer::lets_go)); },
     "display_level_intro",
     "content_name='free_drive' action='lets_go' event_name='passenger' maximum_earn_coins=120 type_mission='regular' "
     "start_target_point='Pier' end_target_point='Mall' passenger='Ava' city_name='LA' source_type='automatic' "
     "source='home'"},
    {"a ride declined", true, [] { DisplayMissionLevelIntro(kRide, "tap", EnumName(RideAnswer::not_interested)); },
     "display_level_intro",
     "content_name='free_drive' action='tap' event_name='passenger' maximum_earn_coins=120 type_mission='regular' "
     "start_target_point='Pier' end_target_point='Mall' passenger='Ava' city_name='LA' source_type='automatic' "
     "source='home' button_name='not_interested'"},
    {"the next passenger from the reward screen", true,
     [] {
         // The figures agree with the ride's fare: 120 less the penalties of 10 and 20 leaves 90.
         // The fare goes out as count_coins_earned and the remainder as
         // count_coins_total_earnings, so the two must not be swapped.
         DisplayMissionEndScreen(kRide,
                                 {.damages = 1,
                                  .damagePenalty = 10,
                                  .rulesBroken = 2,
                                  .rulesPenalty = 20,
                                  .totalEarned = 90,
                                  .passengerRating = 3},
                                 "tap", EnumName(RideAnswer::next_passenger));
     },
     "display_level_win_screen",
     "content_name='free_drive' action='tap' count_coins_earned=120 city_name='LA' damages=1 count_coins_damages=10 "
     "rules_broken=2 count_coins_rules_broken=20 count_coins_total_earnings=90 end_reason='win' "
     "event_name='passenger' passenger='Ava' passenger_rating=3 closing_coin_balance=300 type_mission='regular' "
     "start_target_point='Pier' end_target_point='Mall' session_count=2 source_type='automatic' source='home' "
     "button_name='next_passenger'"},
    {"a ride's fare doubled by video", true,
     [] {
         // The caller does the doubling, 2 x 120 = 240, and the report passes it on as count. The
         // last argument becomes item_no=1, while item_name and source are supplied by the report
         // itself.
         UnlockItemMission(kRide,
                           {.countOrCoins = 240,
                            .itemType = "coins",
                            .itemCategory = "passenger",
                            .type = EnumName(VideoButton::passenger_double_coins_video)},
                           1);
     },
     "unlock_item",
     "content_name='free_drive' event_name='' type_mission='regular' start_target_point='Pier' "
     "end_target_point='Mall' item_name='passenger_rewards' item_type='coins' item_category='passenger' item_no=1 "
     "action='video' source='passenger_mission' type='passenger_double_coins_video' type_old='' city_name='LA' "
     "count=240 passenger='Ava'"},
    {"a test drive offered at a marker", true,
     [] {
         // The cars are joined by a comma without a space. MarkerSource puts ingame_marker_ in
         // front of the word it is given.
         OpenWorldTestDrivePopupEvent({"car_1", "car_2"}, "shown", "", MarkerSource("testdrive"));
     },
     "display_car_testdrive_upsell_ow",
     "content_name='free_drive' car_list='car_1,car_2' city_name='LA' source='ingame_marker_testdrive' "
     "action='shown'"},
    {"a speed-control challenge accepted", true,
     [] {
         // The first argument selects the event's name and the second becomes the level. The
         // amount of 150 is given twice and also sent twice, as count_reward_coins and as
         // reward_value. The timer is a decimal field, so the whole number 8 is written as 8.0.
         // The source is the one given here, not the "home" of the free-drive state.
         StartlevelOpenWorldEvents(SpeedControlLevelStart, 2, 150,
                                   {.eventName = "speed_control",
                                    .itemName = "car_3",
                                    .itemNo = 3,
                                    .itemCategory = "sedan",
                                    .markerName = "Bridge",
                                    .markerNo = 4,
                                    .reward_value = 150,
                                    .scene_to_load = "SpeedControl",
                                    .source = "marker",
                                    .target_speed_limit = 60.5f,
                                    .timer_to_reach_speed_limit = 8,
                                    .damage_penalty_amount = 20});
     },
     "start_level_SpeedControl",
     "content_name='free_drive' level=2 city_name='LA' event_name='speed_control' item_name='car_3' item_no=3 "
     "item_category='sedan' count_reward_coins=150 marker_no=4 marker_name='Bridge' target_speed_limit=60.5 "
     "timer_to_reach_speed_limit=8.0 reward_value=150 damage_penalty_amount=20 scene_to_load='SpeedControl' "
     "source='marker'"},
    {"a change of light in the tray", true,
     [] { TapModesTray(EnumName(ConfigPresets::DAY), EnumName(ConfigPresets::DAY_NIGHT_CYCLE), 30); }, "tap_modes_tray",
     "action='tap' default_mode='day' changed_mode='24_hour' count_mode_time=30 session_count=2 counter=1 "
     "city_name='LA'"},
    {"weather, which counts as day", true,
     [] { TapModesTray(EnumName(ConfigPresets::NIGHT), EnumName(ConfigPresets::HEAVY_RAIN), 5); }, "tap_modes_tray",
     "action='tap' default_mode='night' changed_mode='day' count_mode_time=5 session_count=2 counter=2 "
     "city_name='LA'"},
    {"free drive going on after an ad break", true,
     [] {
         // Parameters handed in by the caller are added after the standard ones, so
         // level_session_count comes last.
         StartLevelEventCustom({{"level_session_count", 2}});
     },
     "start_level",
     "session_count=2 content_name='free_drive' level=2 city_name='LA' opening_coin_balance=300 "
     "opening_bp_balance=3 opening_key_balance=3 source_type='automatic' source='home' level_session_count=2"},
    {"the second city's download, in free drive", true,
     [] { CityDownLoadEvent("levelend", "", "free_drive", "tap", "start"); }, "display_new_city_download_popup",
     "content_name='free_drive' city_name='WASHINGTON' status='start' action='tap' sessions=2 "
     "item_name='Ford_Mustang' item_category='MUSCLE' item_no=0 source='levelend'"},
    {"the second city's download, from a lesson", false,
     [] { CityDownLoadEvent("levelend", "promo", "scolvar", "shown", "start"); }, "display_new_city_download_popup",
     "content_name='scolvar' status='start' action='shown' sessions=2 source_type='promo' "
     "item_name='Ford_Mustang' item_category='MUSCLE' item_no=0 source='levelend'"},
    {"free drive entered from the pause screen", true,
     [] {
         // Changes the global source from within the row, after the test has set it to
         // "automatic"; the report turns it into source='pause'. The later ride rows expect
         // source_type='automatic' again and rely on the test to reset it before each row.
         openworldEventsLevelSource = "pause_back_to_openworld_ingame";
         SelectChapterFromEntryPass("free_drive", true, "tap", "drive");
     },
     "select_chapter",
     "content_name='SCOLVAR' item_name='free_drive' chapter_state='unlocked' level=2 button_name='drive' "
     "action='tap' source='pause'"},
    {"the VIP crate claimed on the level-won screen", false,
     [] { DisplayInterimRightPanelFirebaseEvent("tap", "crate_vip", "claim", 0, ""); }, "display_interim_right_panel",
     "action='tap' button_name='claim' panel_right='crate_vip' level=3 content_name='scolvar'"},
    {"a feature promotion at the level end", false, [] { DisplayFeaturePromoPopup(2, "Park it", "valet_parking"); },
     "display_feature_promo_popup_2",
     "content_name='scolvar' popup_name='valet_parking' source='levelend' level=3 action='shown'"},
    {"a ride accepted, as a mission", true, [] { StartPassengerMission(kRide); }, "start_mission",
     "content_name='free_drive' maximum_earn_coins=120 city_name='LA' type_mission='regular' "
     "start_target_point='Pier' end_target_point='Mall' passenger='Ava' session_count=2 source_type='automatic' "
     "source='home'"},
    {"the controls at a ride's end", true, [] { GetMissionEndLevelControls(kRide); }, "get_mission_end_level_controls",
     "content_name='free_drive' type_mission='regular' start_target_point='Pier' end_target_point='Mall' "
     "closing_coin_balance=300 end_reason='win' controls='steering' manual='off' abs='on' music='on' flip='off' "
     "sfx='on'"},
    {"a valet-parking intro, every value a text", true,
     [] {
         // Unlike in the other reports, numbers are turned into text here, so 7 becomes '7' and
         // 40.5 becomes '40.5'. The order is the report's own and not that of the fields: the
         // marker, the damage and the reward come before the item. The session count of '2' is
         // read from the global counter, while counter='1' is the value given here.
         DisplayLevelIntroOpenWorldEventsMenuValetParking({.eventName = "valet_parking",
                                                           .event_level_no = 7,
                                                           .itemName = "car_3",
                                                           .itemNo = 3,
                                                           .itemCategory = "sedan",
                                                           .counter = 1,
                                                           .action = "shown",
                                                           .markerName = "Mall",
                                                           .markerNo = 2,
                                                           .reward_value = 200,
                                                           .scene_to_load = "Valet",
                                                           .source_type = "menu",
                                                           .source = "events_menu",
                                                           .maxDamage = 40.5f,
                                                           .roadSignPenalty = 15});
     },
     "display_level_intro",
     "content_name='free_drive' event_name='valet_parking' event_level_no='7' city_name='LA' marker_no='2' "
     "marker_name='Mall' max_damage='40.5' reward_value='200' road_sign_penalty='15' scene_to_load='Valet' "
     "item_name='car_3' item_no='3' item_category='sedan' count_session_gameplay='2' count_session_openworld='0' "
     "counter='1' action='shown' source_type='menu' source='events_menu'"},
};

TEST_F(CatalogueTest, EachReportCarriesItsNamesAndTypedParametersInOrder) {
    for (const Report& report : kReports) {
        // Adds the row's description to a failure. The comparison below does not stop the test, so
        // one run shows the whole list of rows that differ.
        SCOPED_TRACE(report.what);
        // Rows leave the global state changed, so it is put back before each one. This must come
        // before InFreeDrive, which replaces the mode and the level again; the other way round,
        // free-drive rows would run as lesson level 3.
        curMode = ChapterMode::SCOLVAR;
        lastPlayedLevel = "3";
        openworldEventsLevelSource = "automatic";
        if (report.isFreeDrive) InFreeDrive();
        report.send();
        // Read without running a frame in between, so a report has to be sent by the time its call
        // returns. Several rows share an event name, and a row that sent nothing would be compared
        // with an earlier row's event or with "never sent".
        EXPECT_EQ(LastSent(report.event), report.parameters);
    }
}

TEST_F(CatalogueTest, AReportWithNothingToSayIsNotSent) {
    DisplayNoAdsEvent("");
    DisplayNoInternetPopupEvent("");
    UnlockItemEventCustom({{"type", "skip"}}, 3);
    // Building and sending another event releases one that was left waiting, so a report that had
    // been started but not completed would show up in the counts below.
    AnalyticsEvent("next").Add("n", 1).Send();
    // Counts cannot be negative, so a sum of zero means that neither event was sent.
    EXPECT_EQ(CountSent("display_no_ads") + CountSent("display_no_internet"), 0u);
    EXPECT_EQ(CountSent("unlock_item") + CountSent("unlock_item_attempt"), 0u);
}

TEST_F(CatalogueTest, MilestonesComeOnlyAtTheirCounts) {
    std::vector<int> starts, days;
    for (int start = 1; start <= 120; ++start) {
        // Takes no argument: the game keeps the number of starts itself, and the loop variable
        // merely follows it to form the name to look for.
        GetStartLevelEvent();
        if (CountSent(fmt::format("gameplay_{}", start)) > 0) starts.push_back(start);
    }
    // Here the day is passed in, so the loop can begin at 0 and show that day 0 is no milestone.
    for (int day = 0; day <= 120; ++day) {
        DaysTrack(day);
        if (CountSent(fmt::format("get_user_day_{}", day)) > 0) days.push_back(day);
    }
    EXPECT_EQ(starts, (std::vector{5, 10, 15, 20, 25, 50, 100}));
    EXPECT_EQ(LastSent("gameplay_50"), "action='start_level'");
    EXPECT_EQ(days, (std::vector{1, 2, 3, 7, 14, 21, 28, 45, 90}));
    EXPECT_EQ(LastSent("get_user_day_7"), "action='day_7'");
    // Seven starts and nine days make 16 events in total. This catches what the loops cannot see,
    // such as a milestone sent twice or an event under another name.
    EXPECT_EQ(services::Analytics().Sent().size(), starts.size() + days.size());
}

}  // namespace
