/*
 * Checks how reports travel from the game's calls to the analytics back end and the attribution
 * log. Calls made before the launch are queued and go out some frames after it; later ones can be
 * read back at once, unless they are left waiting for a closing call. Attribution records are
 * spaced out in time and written to a file of JSON lines, so the tests let the clock run before
 * they read it. Much of what a report says comes from global state such as the mode, the level and
 * the session counter, which the tests set directly.
 */
#include "game/analytics/analytics.h"

#include "engine/storage/files.h"
#include "engine/ui/controls.h"
#include "game/analytics/adjust_event_handler.h"
#include "game/analytics/date_master.h"
#include "game/analytics/minimap_reports.h"
#include "game/analytics/screen_triggers.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/navigation/minimap/minimap_links.h"
#include "game/openworld/event_handler.h"
#include "services/backends/attribution_log.h"
#include "services/backends/json_lines_file.h"
#include "services/services.h"
#include "support/services_test.h"

using namespace VNLFirebaseEventsManager;
using namespace VNLGameConstants;
using VNLFirebaseHelper::LogFireBaseEvent;

namespace {

class AnalyticsTest : public ServicesTest {
protected:
    /// Lets the queue drain, and returns the records of the events in the attribution log.
    static std::vector<Json> Attributed() {
        RunFor(4);
        std::vector<Json> events;
        // A file that does not exist reads as empty text. Lines that do not parse, and records
        // without a token such as the install's attribution, are passed over.
        for (const std::string& line : Split(files::Read(files::DataPath("attribution.jsonl")).value_or(""), '\n')) {
            if (const auto record = Json::Parse(line); record && record->Has("token")) events.push_back(*record);
        }
        return events;
    }
};

TEST_F(AnalyticsTest, CallsAreHeldUntilTheBackEndIsReadyAndKeepTheirGrouping) {
    LogFireBaseEvent("a", "x", "1");
    LogFireBaseEvent("a", "y", 2);
    // The closing true completes the event "a", which gathers the three calls made under that
    // name. A repeated parameter is neither merged nor overwritten: x appears twice, in the order
    // of the calls.
    LogFireBaseEvent("a", "x", 3.5f, true);
    LogFireBaseEvent("open", "p", 1);
    Launch();
    EXPECT_TRUE(services::Analytics().Sent().empty());
    RunFrames(3);
    EXPECT_EQ(services::Analytics().Sent().at(0).name, "a");
    EXPECT_EQ(LastSent("a"), "x='1' y=2 x=3.5");
}

TEST_F(AnalyticsTest, AnUnmarkedEventWaitsForTheNextBuiltOneAndDirectEventsOvertakeIt) {
    LaunchToEmptyScene();
    // Nothing marks this event as complete, so it stays back until DisplayLevelIntro builds the
    // next one. Its bool parameter does not survive: only kept=1 is sent.
    LogFireBaseEvent("open", {{"kept", 1}, {"dropped", true}});
    // The direct route trims the name, turns it to lower case with underscores and sends each
    // value as text, so the number 7 becomes '7'.
    VNLFirebaseHelper::LogFirebaseEvent(" Direct Event ", {{"Top Speed", 0.1f}, {"n", 7}});
    EXPECT_EQ(LastSent("direct_event"), "top_speed='0.1' n='7'");
    EXPECT_EQ(LastSent("open"), "never sent");

    DisplayLevelIntro("shown");
    // The second call repeats display_level_intro but not the first-time event, which is sent
    // once.
    DisplayLevelIntro("tap");
    EXPECT_EQ(LastSent("open"), "kept=1");
    EXPECT_EQ(CountSent("display_ftue_level_intro"), 1u);
    EXPECT_EQ(CountSent("display_level_intro"), 2u);
}

TEST_F(AnalyticsTest, AnEventSaysWhereThePlayerIs) {
    LaunchToEmptyScene();
    lastPlayedLevel = "7";
    FTUETutorialEvent("tap");
    EXPECT_EQ(LastSent("first_time_tutorial_screen"), "content_name='scolvar' level=7 action='tap'");

    curMode = ChapterMode::FREE;
    LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::LA;
    Object& city = Object::Create("City");
    // In free drive the level gives way to the active event: its eventId goes out as
    // event_level_no, its kind as event_name, and the last played map as city_name. The handler
    // and the active event are static, so they are set by hand.
    EventHandler::instance = city.Add<EventHandler>();
    EventHandler::_activeEvent = city.Add<ValetParkingEvent>();
    EventHandler::Registered()->_eventData.eventId = 4;
    FTUETutorialEvent("tap");
    EXPECT_EQ(LastSent("first_time_tutorial_screen"),
              "content_name='free_drive' event_level_no=4 event_name='valet_parking' city_name='LA' action='tap'");
}

TEST_F(AnalyticsTest, AnUnlockReportsOnlyWhatAppliesAndIsAttributedHalfASecondApart) {
    LaunchToEmptyScene();
    UnlockItemFirebaseEvent({.item_type = "decal",
                             .curruncy_spent_type = CurruncySpentTypeForEvents::COINS,
                             .curruncy_spent = "500",
                             .customise_option_type = CustomiseOptionsForEvent::POLICE_DECAL,
                             .customise_option_no = "2",
                             .tagName = CustomOptionType::HOT});
    EXPECT_TRUE(LastSent("unlock_item")
                    .starts_with("item_type='decal' coins_spent='500' decal_no='2' decal_tag='HOT' session_count="));

    AdjustEventHandler::TrackEvent("not_in_the_table");
    UnlockItemFirebaseEvent({.item_type = "car", .action = "video"});
    const std::vector<Json> events = Attributed();
    // An assertion that stops the test, because the lines below index up to events[3]. The single
    // car unlock by video accounts for the last two records, the general token first and the one
    // for videos after it.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2]["token"].String(), AdjustEventHandler::GetEventToken("car_unlock"));
    EXPECT_EQ(events[3]["token"].String(), AdjustEventHandler::GetEventToken("car_unlocked_by_video"));
    EXPECT_NEAR(events[3]["time"].Double() - events[2]["time"].Double(), 500, 40);
}

// The install is attributed at its first session only, and the attribution client listens for it as for the
// sessions and the events.
TEST_F(AnalyticsTest, AnInstallIsAttributedAtItsFirstSessionOnly) {
    LaunchToEmptyScene();
    services::AttributionLog& backEnd = services::Attribution();
    EXPECT_TRUE(backEnd.attributionChanged.HasListeners());
    const auto attributions = [] {
        int count = 0;
        for (const std::string& line : Split(files::Read(files::DataPath("attribution.jsonl")).value_or(""), '\n')) {
            if (const auto record = Json::Parse(line); record && record->Has("attribution")) ++count;
        }
        return count;
    };
    EXPECT_EQ(attributions(), 1);
    std::vector<std::string> heard;
    Object& listener = Object::Create("listener");
    backEnd.attributionChanged.Add(listener, [&heard](const std::string& details) { heard.push_back(details); });
    // The listener is added before this second start, so an attribution sent again would be heard
    // as well as written to the log.
    backEnd.Start({.appToken = "again"});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(attributions(), 1);
    // The handler refers to the local vector heard, so it must be gone before that vector is.
    backEnd.attributionChanged.Remove(listener);
}

TEST_F(AnalyticsTest, VideosAreCountedForTheInstallAlsoWithoutALevelSlot) {
    LaunchToEmptyScene();
    // None of these names one of the levels 1 to 100, so no slot is written and no levelwise event
    // is sent. The four videos still count towards the install's total.
    for (const char* level : {"0", "free_drive", "101", "-3"}) {
        VideoLevelwiseLastLevel = level;
        GetVideoLevelWiseFirebaseEvent();
    }
    EXPECT_EQ(CountSent("get_video_levelwise"), 0u);

    VideoLevelwiseLastLevel = "4";
    VideoLevelwiseLastMode = "SCOLVAR";
    prefs::SetString("ADCountSCOLVAR", "000999000");
    GetVideoLevelWiseFirebaseEvent();
    // The text holds three digits for each of 100 levels, 300 in all. Level 4 owns digits 10 to
    // 12, so a text of nine digits is padded with zeros and that slot becomes 001, while level 2
    // keeps its 999. With the four videos above, this is the fifth.
    EXPECT_EQ(prefs::GetString("ADCountSCOLVAR"), "000999000001" + std::string(288, '0'));
    EXPECT_EQ(LastSent("ads_watched_5"), "rewarded_video=5 rv_to_intersttials_ads=0 interstitial=0");
    EXPECT_EQ(Attributed().back()["token"].String(), AdjustEventHandler::GetEventToken("watch_rewarded_video_5"));
}

TEST_F(AnalyticsTest, PlayDaysCountCalendarDaysAndInstallDaysWholeDays) {
    LaunchToEmptyScene();
    const auto restart = [] { Object::Create("Restart").Add<DayTrackEventHandler>(); };
    restart();
    EXPECT_EQ(CountSent("get_user_day_1"), 0u);
    EXPECT_EQ(DateMaster::DayNumber(), 1);

    clocks::Skip(5 * 86'400);
    // Five days pass but the player returns once, so the play-day count moves by one to day_1, and
    // a second restart on the same day adds nothing. The install's day number counts the gap too:
    // 1 + 5 = 6.
    restart();
    restart();
    EXPECT_EQ(LastSent("get_user_day_1"), "action='day_1'");
    EXPECT_EQ(CountSent("get_user_day_2"), 0u);
    RunFrames(1);
    EXPECT_EQ(DateMaster::DayNumber(), 6);
}

TEST_F(AnalyticsTest, ANoticeWithoutAChallengeSendsNoLevelAndItsTextUnformatted) {
    LaunchToEmptyScene();
    SessionCounter = 3;
    // Created inactive so that the trigger's fields are filled in before it is first enabled. The
    // two activations below make counter=2.
    Object& notice = Object::Create("Notice").SetActive(false);
    auto& trigger = notice.Add<OnEnabletriggerNotificationEvent>();
    trigger.onEnable = true;
    trigger.localisableKey = "LevelScreens.OutOf";
    trigger.popup_name = "speed_notice";
    notice.SetActive(true);
    notice.SetActive(false);
    notice.SetActive(true);
    EXPECT_EQ(LastSent("display_ingame_notification_popup"),
              "content_name='scolvar' event_name='speed_control' source='automatic' action='shown' "
              "popup_shown_text='{0} of {1}' popup_name='speed_notice' count_session=3 counter=2");
}

TEST_F(AnalyticsTest, AControlReportsWhatItsPlacerAskedFor) {
    LaunchToEmptyScene();
    using Source = VNLGameConstants::SourceForScreenButtonTap;
    Object& abs = Object::Create("Abs");
    auto& toggle = abs.Add<ui::Toggle>();
    abs.Add<FirebaseEventForButton>(Source::setting_screen, "abs");
    Object& music = Object::Create("Music");
    auto& mute = music.Add<ui::Toggle>();
    music.Add<FirebaseEventForButton>(Source::setting_screen, "music").isToggle = false;
    Object& volume = Object::Create("Volume");
    auto& slider = volume.Add<ui::Slider>();
    volume.Add<FirebaseEventForButton>(Source::setting_screen, "volume");
    RunFrames();

    // Returns the latest report even when the change sent none, which is why the muted toggle is
    // checked by the count instead.
    const auto sent = [](auto change) {
        change();
        return LastSent("screen_button_tap");
    };
    EXPECT_EQ(sent([&] { toggle.SetOn(true); }),
              "content_name='scolvar' level=1 source='setting_screen' button_name='abs_on'");
    EXPECT_EQ(sent([&] { slider.SetValue(0.5f); }),
              "content_name='scolvar' level=1 source='setting_screen' button_name='volume_0.5'");
    mute.SetOn(true);
    EXPECT_EQ(CountSent("screen_button_tap"), 2u);
}

TEST_F(AnalyticsTest, ALogNeverOutgrowsItsCap) {
    const services::JsonLinesFile log("log");
    // About two million characters are written. The cap holds for the log and for log.old
    // separately, so the pair may take up to twice kMaxBytes.
    for (int i = 0; i < 200; ++i) log.Append(Json::Object({{"text", std::string(10'000, 'x')}}));
    EXPECT_LE(files::Size(files::DataPath("log")), services::JsonLinesFile::kMaxBytes);
    EXPECT_LE(files::Size(files::DataPath("log.old")), services::JsonLinesFile::kMaxBytes);
}

}  // namespace

namespace {

TEST_F(AnalyticsTest, TheMinimapsReportsAreSentOnceEachInTheirOrder) {
    LaunchToEmptyScene();
    JoinMinimapReports();
    JoinMinimapReports();  // Again: still sent once.
    minimap::reported.Raise({"display_minimap", {{"action", "tap"}, {"button_name", "clear"}}});
    EXPECT_EQ(CountSent("display_minimap"), 1u);
    EXPECT_EQ(LastSent("display_minimap"), "action='tap' button_name='clear'");
}

}  // namespace
