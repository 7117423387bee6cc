/*
 * Drives the intro, reward, lose and level selection screens of the free-drive events through
 * their hub and checks what they show, pay, report and leave behind. A test makes an event with
 * `Register`, which also brings up its intro, then calls the hub or a screen, or taps a control,
 * and reads labels, preferences, coins and the analytics lines sent. Much of the state is global:
 * the current car, the source words, the traffic flag and the hooks `loadNextEvent` and
 * `eventIds`. Tests therefore set what they rely on beforehand, compare counters with a value read
 * earlier, and put the hooks back to null when done.
 */
#include "game/events/library/event_screens.h"

#include <list>

#include "engine/net/network.h"
#include "engine/platform/platform.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/score_manager.h"
#include "game/events/links/upsell_link.h"
#include "game/events/screens/event_screens_layout.h"
#include "game/events/screens/open_world_event_level_selection_screen.h"
#include "game/events/screens/open_world_event_lose_screen.h"
#include "game/events/screens/open_world_events_intro_screen.h"
#include "game/events/screens/open_world_events_reward_screen.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/events/screens/screen_steps.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_state.h"
#include "game/rewards/multiplier/open_world_reward_multiplier.h"
#include "game/rewards/results/star_display.h"
#include "game/theme/palette.h"
#include "game/upsell/car_upsell_manager.h"
#include "game/upsell/car_upsell_popup.h"
#include "game/upsell/car_upsell_system.h"
#include "game/vehicle/spawning/instantiate_vehicle.h"
#include "services/backends/ad_network.h"
#include "support/services_test.h"

using namespace VNLGameConstants;

namespace {

/// The event screens of a free-drive city over an event registry. The kinds' own steps stay out: an event only
/// changes its state, so that what is seen is the screens' doing.
class EventScreensTest : public ServicesTest {
protected:
    // Taken from the singleton once the scene is built. `SetUp` asserts it, and a fatal failure
    // there skips the test body, so the tests use it unchecked.
    OpenWorldEventsUIManager* hub = nullptr;

    void SetUp() override {
        LaunchToEmptyScene();
        // The step tables are static and shared by the events of a kind, so they are emptied
        // before any event is made. What the steps would have done, such as bringing up a screen,
        // the tests do by hand.
        SpeedControlEvent::steps = {};
        ValetParkingEvent::steps = {};
        StuntEvent::steps = {};
        LoadScene([](Object& root) {
            root.AddChild("EventHandler").Add<EventHandler>();
            BuildEventScreens(root);
        });
        hub = OpenWorldEventsUIManager::instance.Get();
        ASSERT_TRUE(hub);
        // The mode and the map are globals that later checks read: the win report must name the
        // city LA, and the lessons test expects the mode to be still FREE.
        curMode = ChapterMode::FREE;
        LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::LA;
    }

    /// A record that outlives its event, as its collection's records do.
    template <class Record>
    static Record& Kept(Record record) {
        // One list per record type, never cleared. A list keeps its elements in place as it grows,
        // so a reference handed to an earlier event stays valid when further records are added; a
        // vector could move them.
        static std::list<Record> kept;
        return kept.emplace_back(std::move(record));
    }

    /// A registered event of that kind worth `reward` coins, its intro shown as its kind's `Init` shows it.
    template <class Kind>
    static Kind& Register(int reward = 200, int id = 3) {
        typename Kind::RecordType record;
        record.eventId = id;
        record.rewardValue = reward;
        record.sceneToload = "";
        Kind& event = EventHandler::instance->Create<Kind>(Kept(std::move(record)), false);
        EventHandler::instance->RegisterEvent(event);
        // With the steps emptied `Init` shows nothing, so the intro is shown here. The event is
        // registered by then, and tests that go no further expect to find it in the INIT state.
        EventScreens::showIntro(event);
        event.Init();
        return event;
    }

    OpenWorldEventsIntroScreen& Intro() { return *hub->openWorldEventsIntroScreen; }
    OpenWorldEventsRewardScreen& Reward() { return *hub->openWorldEventsRewardScreen; }
    OpenWorldEventLoseScreen& Lose() { return *hub->openWorldEventLoseScreen; }
    // An empty reference counts as not shown instead of being followed, so a negative check on its
    // own does not tell a hidden object from a missing one.
    static bool Shown(const Ref<Object>& object) { return object && object->IsActive(); }

    /// Nothing cut off or overlapping at the narrowest, the widest and the commonest screen, and the main action
    /// can be tapped.
    static void ExpectTidyAndUp(std::string_view control) {
        // The width to height ratios are about 1.33, 2.17 and 1.78. Frames run after each change
        // of size, before the layout is examined. The common size comes last because it stays set
        // for the tap check below and for the rest of the test.
        for (const Vec2& size : {Vec2(1024, 768), Vec2(2340, 1080), Vec2(1280, 720)}) {
            platform::SetScreenSize(size);
            RunFrames();
            EXPECT_EQ(ui::FindUntidiness(), std::vector<std::string>()) << size.x;
        }
        EXPECT_TRUE(ui::FindTappable(control)) << control;
    }
};

TEST_F(EventScreensTest, AcceptingSpendsBothAnswersAndClearsTheCityOutOfTheEventsWay) {
    // Read first because the check is relative: showing one intro must raise the counter by
    // exactly one, whatever it stood at.
    const int before = OpenWorldEventsIntroScreen::EventsintroPopupCounter();
    SpeedControlEvent& event = Register<SpeedControlEvent>();
    EXPECT_TRUE(Intro().IsShowing());
    EXPECT_EQ(OpenWorldEventsIntroScreen::EventsintroPopupCounter(), before + 1);
    EXPECT_TRUE(Intro().AcceptButton->interactable && Intro().RejectButton->interactable);
    ExpectTidyAndUp("event_accept");

    // A car lent by an earlier event's lose screen is not this event's.
    CurrentCar = "Ford_Mustang";
    SetOpenWorldEventTestCar("Mclaren_MP4");
    Tap("event_accept");
    EXPECT_EQ(event._eventState, BaseEvent::EventState::ACCEPT);
    EXPECT_FALSE(Intro().AcceptButton->interactable || Intro().RejectButton->interactable);
    EXPECT_TRUE(Shown(Intro().loadingPanel));
    // Accepting has replaced the lent car with the current one. The two were set to different
    // names above, otherwise this would hold even if accepting left the lent car alone.
    EXPECT_EQ(GetOpenWorldEventTestCar.Get(), "Ford_Mustang");
    EXPECT_TRUE(event_screens::cityTrafficAway);

    // A second tap finds nothing to answer.
    Intro().AcceptButton->Click();
    EXPECT_EQ(event._eventState, BaseEvent::EventState::ACCEPT);
}

TEST_F(EventScreensTest, DecliningWritesTheSourceOfTheOfferAndBringsBackTheTrafficAnEventTookAway) {
    const struct {
        bool autoOpened;
        std::string extension;
        std::string source;
    } cases[] = {
        {false, "", "later_valet_parking"},
        {true, "", "autoevent_later_valet_parking"},
        {false, "win_next_challenge_", "win_next_challenge_later_valet_parking"},
    };
    // The source word is a prefix, then "later_", then the kind. An offer that opened by itself
    // gets "autoevent_", and a stored extension such as "win_next_challenge_" goes in front as it
    // is. Both inputs serve one answer: `Reject` clears them, so a later offer does not inherit
    // them.
    for (const auto& [autoOpened, extension, source] : cases) {
        Register<ValetParkingEvent>();
        OWEventPanelAutoOpened = autoOpened;
        OWEventSourceTypeExtention = extension;
        Intro().Reject();
        EXPECT_EQ(openworldEventsLevelSource, source);
        EXPECT_TRUE(OWEventSourceTypeExtention.empty());
        EXPECT_FALSE(OWEventPanelAutoOpened);
        EXPECT_FALSE(Intro().IsShowing());
    }

    // An event was played and the next challenge's offer is declined: the city gets its traffic back.
    SpeedControlEvent& played = Register<SpeedControlEvent>();
    // Called on the event itself, not through the button, and this alone marks the traffic as
    // away. The flag outlives the event that set it.
    played.Accepted();
    ASSERT_TRUE(event_screens::cityTrafficAway);
    Register<SpeedControlEvent>();
    // The offer being declined took no traffic away itself. Declining must go by the flag left by
    // the event before it, not by its own event's state.
    Intro().Reject();
    EXPECT_FALSE(event_screens::cityTrafficAway);
}

TEST_F(EventScreensTest, EachKindDressesItsOwnLayout) {
    const struct {
        EventIntro::Layout layout;
        bool speedPicture, valetPicture, stuntPicture, stuntPanel;
    } cases[] = {
        {EventIntro::Layout::SpeedControl, true, false, false, false},
        {EventIntro::Layout::ValetParking, false, true, false, false},
        {EventIntro::Layout::Stunts, false, false, true, true},
    };
    for (const auto& [layout, speedPicture, valetPicture, stuntPicture, stuntPanel] : cases) {
        // The registered event is of the speed-control kind in every round, so the pictures can
        // follow only from the layout passed to `dressIntro`. The rounds share one screen, so a
        // picture left on by the round before fails the checks too.
        Register<SpeedControlEvent>();
        EventScreens::dressIntro(
            EventIntro{.layout = layout, .title = "Title", .description = "Drive", .reward = 2500});
        EXPECT_EQ(Shown(Intro().eventImage->Self()), speedPicture);
        EXPECT_EQ(Shown(Intro().valetParkingEventImage->Self()), valetPicture);
        EXPECT_EQ(Shown(Intro().stuntEventImage->Self()), stuntPicture);
        EXPECT_EQ(Shown(Intro().stuntsPanel), stuntPanel);
        EXPECT_EQ(Shown(Intro().nonStuntsPanel), !stuntPanel);
        // The stunt layout has a reward label of its own; the other two layouts share
        // `fareamountText`. The amount is written without a separator.
        EXPECT_EQ((stuntPanel ? Intro().stuntsFareText : Intro().fareamountText)->text, "2500");
        EXPECT_FALSE(Shown(Intro().levelNumber->Self())) << "the level label stays hidden";
        Intro().Reject();
    }

    // A lent car without a picture shows none, not the picture of the lent car before it.
    for (const std::string picture : {"CarsImage/Ford_Mustang_Image", ""}) {
        Register<ValetParkingEvent>();
        EventScreens::dressIntro(
            EventIntro{.layout = EventIntro::Layout::ValetParking, .description = "Park", .carPicture = picture});
        EXPECT_EQ(Intro().valetParkingEventImage->sprite, picture);
        Intro().Reject();
    }
}

TEST_F(EventScreensTest, AWinShowsItsFiguresAndPaysOnce) {
    const int before = ScoreManager::GetCoinBalance();
    SpeedControlEvent& event = Register<SpeedControlEvent>(1200);
    // Together with the three damages below, 20 coins each make the penalty 60, and 1200 - 60
    // leaves the 1140 expected as earnings. The other two figures matter only to the reports.
    event.data.damagePenaltyAmount = 20;
    event.data.targetSpeedLimit = 40;
    event.data.timerToReachSpeedLimit = 12;
    event.result.Damages = 3;
    event.Completed();
    // `Completed` merely changes the state here, so the result screen is brought up through the
    // same entry point the event kinds use.
    EventScreens::showResult(event);
    EXPECT_TRUE(hub->IsRewardScreenShowing());
    EXPECT_EQ(Reward().damagesNoText->text, "x 3");
    EXPECT_EQ(Reward().damagePenaltyText->text, "-60");
    EXPECT_EQ(Reward().damagePenaltyText->color, Reward().penaltyColor);
    // Amounts as they stand, without separators.
    EXPECT_EQ(Reward().totalFaretext->text, "1200");
    EXPECT_EQ(Reward().totalEarningstext->text, "1140");
    // The reports carry the record of the kind.
    const std::string record =
        "marker_no=0 marker_name='' target_speed_limit=40.0 timer_to_reach_speed_limit=12.0 damage_penalty_amount=20 "
        "reward_value=1200 scene_to_load=''";
    // The whole line is compared, so the order of the fields and the number format are part of the
    // check. Both level fields carry the id 3 that `Register` gives by default.
    EXPECT_EQ(LastSent("display_level_win_screen"),
              "content_name='free_drive' city_name='LA' level=3 event_level_no=3 event_name='speed_control' " + record +
                  " item_name='Ford_Mustang' item_no=1 item_category='muscle' action='shown' source_type='automatic' "
                  "source=''");
    // A search that may match only at position 0 is a prefix test: the record has to open the
    // line, and whatever follows the end reason is left open.
    EXPECT_EQ(LastSent("get_end_level_controls").rfind(record + " end_reason='win'", 0), 0u)
        << LastSent("get_end_level_controls");
    EXPECT_NE(LastSent("end_level")
                  .find("end_reason='win' item_name='Ford_Mustang' item_no=1 item_category='muscle' " + record +
                        " controls="),
              std::string::npos)
        << LastSent("end_level");
    EXPECT_EQ(Reward().titleText->text, "GOOD JOB!");
    // Finishing earns the first star, and the second needs two hits or fewer. This run took three
    // hits, so one star is right; the stunt run in the next test takes two and gets two stars.
    EXPECT_EQ(Reward().starsWon, 1);
    EXPECT_TRUE(Shown(Reward().damagesPanel));
    EXPECT_FALSE(Shown(Reward().rulesPanel));
    // The multiplier is given the earnings after the penalty, not the reward of 1200.
    EXPECT_EQ(OpenWorldRewarMultiplierManager::totalEarnings, 1140);
    // The balance is read after four seconds, not at once, so that a second payment within that
    // time would show up as 2280 coins on top instead of 1140.
    RunFor(4);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), before + 1140);

    // After a speed-control win only the single way on shows, a frame later.
    EXPECT_TRUE(Shown(hub->onlyNextButton));
    EXPECT_FALSE(Shown(hub->NextChallengePanel));
    ExpectTidyAndUp("only_next");
}

TEST_F(EventScreensTest, TheWinOfEachKindCountsItsOwnFiguresAndAPenaltyAboveTheRewardTakesCoins) {
    const int before = ScoreManager::GetCoinBalance();
    // Broken rules are counted in this global, whereas hits are kept in the event's own result.
    // One rule at 5 coins turns the reward of 100 into 95.
    noOfRulesNotFollowed = 1;
    ValetParkingEvent& valet = Register<ValetParkingEvent>(100);
    valet.data.roadSignPenalty = 5;
    hub->ShowResultPopup(valet);
    EXPECT_TRUE(Shown(Reward().rulesPanel));
    EXPECT_FALSE(Shown(Reward().damagesPanel));
    EXPECT_EQ(Reward().rulesBrokenText->text, "x 1");
    EXPECT_EQ(Reward().starsWon, 2);
    EXPECT_EQ(Reward().totalEarningstext->text, "95");
    RunFrames(2);
    // After a valet or stunt win the panel with the next challenge shows.
    EXPECT_TRUE(Shown(hub->NextChallengePanel));
    EXPECT_TRUE(Shown(hub->nextChallengeButton));
    // This button belongs to the lose screen, where the speed-loss test expects to see it.
    EXPECT_FALSE(Shown(hub->tryNextChallangeButton));
    Reward().HideRewardsPanel();

    // Two hits at 25 coins cost 50 against a reward of 30, so the earnings are -20. They are
    // neither cut off at zero nor shown without their sign.
    StuntEvent& stunt = Register<StuntEvent>(30);
    stunt.data.damage_penalty = 25;
    stunt.result.Damages = 2;
    hub->ShowResultPopup(stunt);
    EXPECT_EQ(Reward().totalEarningstext->text, "-20");
    EXPECT_EQ(Reward().starsWon, 2);
    // Both results are in the balance: 95 added for the valet win and 20 taken for the stunt, 75
    // more than at the start.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), before + 95 - 20);
    // Nothing to multiply, so a video can take no coins.
    EXPECT_EQ(OpenWorldRewarMultiplierManager::totalEarnings, 0);
}

TEST_F(EventScreensTest, TheStarsInformationNamesTheRulesOfTheKindHeld) {
    // The stars information sits below the reward panel, so that panel is switched on directly,
    // without any result being shown. The lookup below includes inactive children.
    Reward().thisPanel->SetActive(true);
    OpenWorldStarsInfo& info = *Reward().thisPanel->GetInChildren<OpenWorldStarsInfo>(true);
    // The case without an event has to come first, because a registered event stays registered for
    // the rounds after it. Each later round replaces the event of the round before.
    const struct {
        std::function<void()> hold;
        std::string second;
    } cases[] = {
        {[] {}, "FINISH WITHOUT A HIT"},
        {[] { Register<SpeedControlEvent>(); }, "TAKE TWO HITS OR FEWER"},
        {[] { Register<ValetParkingEvent>(); }, "BREAK ONE RULE AT MOST"},
        {[] { Register<StuntEvent>(); }, "TAKE TWO HITS OR FEWER"},
    };
    const auto reports = [] { return services::Analytics().Sent("display_info_how_to_earn_stars").size(); };
    for (const auto& [hold, second] : cases) {
        hold();
        const size_t before = reports();
        info.ShowInfoPanel(true);
        EXPECT_TRUE(Shown(info.starsInfoPanel));
        EXPECT_EQ(info.info1Text->text, "FINISH THE CHALLENGE");
        EXPECT_EQ(info.info2Text->text, second);
        // Opened during a ride it reports nothing; over an event it reports the opening.
        EXPECT_EQ(reports(), before + (EventHandler::Registered() ? 1 : 0)) << second;
        info.CloseInfoPanel();
        EXPECT_FALSE(Shown(info.starsInfoPanel));
    }
    // A closing report needs an event: with none held nothing is sent.
    EventHandler::instance->ClearEvent();
    const size_t before = reports();
    info.TriggerEvents("close");
    EXPECT_EQ(reports(), before);
}

TEST_F(EventScreensTest, AStarRowTakesOnlyACountItCanShow) {
    StarDisplay& stars = *Reward().starDisplay;
    // Without the animation `Set` lights the stars at once. That is needed here, as no frame runs
    // between a `Set` and the reading of the row.
    stars.needAnim = false;
    stars.Set(2);
    // Draws the row as text, an asterisk for a star whose sprite is its achieved one and a dot
    // otherwise, so two stars out of three read "**.".
    const auto lit = [&stars] {
        std::string row;
        for (const auto& star : stars.stars) row += star->starImage()->sprite == star->starAchieved ? '*' : '.';
        return row;
    };
    EXPECT_EQ(lit(), "**.");
    // These lie just outside the range 0 to 3. Such a count must be ignored, not clamped: clamping
    // would turn the row into "..." or "***".
    for (int wrong : {-1, 4}) {
        stars.Set(wrong);
        EXPECT_EQ(lit(), "**.") << wrong;
    }
}

TEST_F(EventScreensTest, ASpeedLossOffersTheNextCarOfTheOrderAndDriveNowLendsItForTheRetries) {
    CurrentCar = "Ford_Mustang";
    CarUpsellSystem::CarUpsellOrderCounter(-1);
    // Nearly every car that comes with the game owned and none downloaded: the order's first such car is shown owned.
    const std::string offered = CarUpsellSystem::CarUpsellOrder.at(1);
    prefs::SetBool(KEY_ISCARUNLOCKED + offered, true);
    // Starts at one for the offered car unlocked above. The loop skips that car so that it is not
    // counted twice, passes over downloadable ones, and stops unlocking at 13; from then on it
    // just runs out.
    int owned = 1;
    for (const CarRecord& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
        if (owned == 13 || car->isAssetBundle || car->_CarName == offered) continue;
        prefs::SetBool(KEY_ISCARUNLOCKED + car->_CarName, true);
        ++owned;
    }
    SpeedControlEvent& event = Register<SpeedControlEvent>();
    event.Failed();
    hub->ShowLoseScreen(event);
    EXPECT_EQ(Lose().CarToShow, offered);
    // The offered car is already owned, so the lose screen shows the panel for an owned car and
    // not the test drive.
    EXPECT_TRUE(Shown(Lose().UnlockedCarPanel));
    EXPECT_FALSE(Shown(Lose().TestDrivePanel));
    EXPECT_TRUE(Shown(Lose().carSetup));
    // The display car may arrive some frames after the screen, so it is awaited with a limit of
    // two seconds.
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(Lose().Car); }, 2));
    RunFrames(2);
    EXPECT_TRUE(Shown(hub->tryNextChallangeButton));
    EXPECT_FALSE(Shown(hub->roadSignsBtn));
    ExpectTidyAndUp("drive_now");

    Tap("drive_now");
    EXPECT_EQ(CurrentCar.Get(), offered);
    EXPECT_EQ(GetOpenWorldEventTestCar.Get(), offered);
    EXPECT_EQ(event._eventState, BaseEvent::EventState::RETRY);
    // The display car and its stage must go within the tap itself, while the screen is given two
    // more seconds to close. That is why `IsShowing` is checked only after the wait.
    EXPECT_FALSE(Lose().Car) << "the display car goes with the screen";
    EXPECT_FALSE(Shown(Lose().carSetup));
    RunFor(2);
    EXPECT_FALSE(Lose().IsShowing());
}

TEST_F(EventScreensTest, AValetLossOffersARepairOfTheEventsOwnCarAndAVideoCountsItsKind) {
    ValetParkingEvent& event = Register<ValetParkingEvent>();
    // The event's record names the car to be repaired. A speed loss takes its offer from the
    // upsell order instead.
    event.data.carNameToLoad = "hm_mus_004";
    hub->ShowLoseScreen(event);
    EXPECT_EQ(Lose().CarToShow, "hm_mus_004");
    EXPECT_TRUE(Shown(Lose().TestDrivePanel));
    EXPECT_FALSE(Shown(Lose().UnlockedCarPanel));

    // The full number of videos comes from the car's own record, so the cases below are stated
    // relative to it and survive a change of the catalogue.
    const int videos = Lose().car->_TestDriveAdsValue;
    const struct {
        int owed;
        AdType paidBy;
        std::string action;
    } cases[] = {{videos - 1, AdType::Rewarded_Video, "video"},
                 {videos, AdType::Interstitial, "rv_to_interstitials"},
                 {videos - 1, AdType::Interstitial, "combine"}};
    // The reported action depends on the stored count as well as on the kind of ad. For an
    // interstitial, a count equal to the full number gives "rv_to_interstitials", and one less
    // gives "combine". The screen closes at the end of a round, so each round shows it again.
    for (const auto& [owed, paidBy, action] : cases) {
        hub->ShowLoseScreen(event);
        prefs::SetInt("hm_mus_004_testDriveUnlockWatchAdsCount", owed);
        Lose().WatchAdForTestDrive();
        EXPECT_EQ(Lose().placementID, "rv_valet_parking_revive");
        // The end of the ad is announced by hand with the kind that paid, so the outcome does not
        // depend on what an ad network would have served.
        VNLAdHelper::OnRewardedVideoWatched(paidBy);
        EXPECT_NE(LastSent("unlock_item").find("action='" + action + "'"), std::string::npos)
            << LastSent("unlock_item");
        // The repair retries nothing: the event keeps its state, and the array is spent.
        EXPECT_EQ(event._eventState, BaseEvent::EventState::INIT);
        EXPECT_FALSE(prefs::Has("hm_mus_004_OW_Event_TestDrive_AdFill"));
        // The fallback passed is true, so reading false shows that the key was really written and
        // is not just absent.
        EXPECT_FALSE(prefs::GetBool("_TDUhm_mus_004", true));
        RunFor(2);
        EXPECT_FALSE(Lose().IsShowing());
    }
}

TEST_F(EventScreensTest, APlainRetryReportsTheRestartOfItsKindUnderTheRetrysSourceWord) {
    // The marker is filled in for every kind, the stunt included. A report without `marker_no`
    // therefore leaves it out by itself and not for want of a value.
    const auto retry = [this](BaseEvent& event) {
        event._eventData.markerNumber = 5;
        event._eventData.MarkerName = "Pier";
        hub->ShowLoseScreen(event);
        Tap("retry");
    };
    retry(Register<SpeedControlEvent>());
    const std::string start = LastSent("start_level_SpeedControl");
    EXPECT_NE(start.find("marker_no=5"), std::string::npos) << start;
    EXPECT_NE(start.find("source='lose_levelend_retry'"), std::string::npos) << start;
    EXPECT_NE(LastSent("display_level_lose_screen").find("marker_no=5"), std::string::npos);
    // The retry uses two source words: the start report carries "lose_levelend_retry", while the
    // global keeps one that begins with the kind.
    EXPECT_EQ(openworldEventsLevelSource, "speed_control_lose_retry");

    // A stunt restart names no marker, from wherever the run began; valet parking reports no restart.
    retry(Register<StuntEvent>());
    EXPECT_EQ(LastSent("start_level_extreme_drive").find("marker_no"), std::string::npos);
    // `LastSent` gives the newest line. The speed loss before it carried marker 5, so this also
    // shows that the stunt loss sent a line of its own.
    EXPECT_EQ(LastSent("display_level_lose_screen").find("marker_no"), std::string::npos);
    const size_t starts = services::Analytics().Sent("start_level_extreme_drive").size();
    // Its level end names the car the lost run was driven with, as its other retry report does, not the offer.
    ValetParkingEvent& valet = Register<ValetParkingEvent>();
    valet.data.carNameToLoad = "hm_mus_004";
    // The lost run's car and the car in the record must differ, otherwise the reports could not
    // show which of the two they name.
    currentCarSelectedForEvent = "Ford_Mustang";
    retry(valet);
    EXPECT_EQ(services::Analytics().Sent("start_level_extreme_drive").size(), starts);
    EXPECT_NE(LastSent("display_revive_popup").find("scene_to_load"), std::string::npos);
    const std::string end = LastSent("end_level");
    EXPECT_NE(end.find("end_reason='valet_parking_lose_retry'"), std::string::npos);
    EXPECT_NE(end.find("item_name='Ford_Mustang'"), std::string::npos) << end;
    EXPECT_NE(LastSent("display_revive_popup").find("item_name='Ford_Mustang'"), std::string::npos);
}

TEST_F(EventScreensTest, ADisplayCarArrivingAfterTheScreenWasLeftIsNotKept) {
    // A car that must be downloaded arrives some frames after it was asked for.
    ValetParkingEvent& event = Register<ValetParkingEvent>();
    event.data.carNameToLoad = "ua_mus_001";
    // Guards the premise: the test is about a car that arrives late, and one that comes with the
    // game would prove nothing here.
    ASSERT_TRUE(CarDynamicData::Find("ua_mus_001")->isAssetBundle);
    hub->ShowLoseScreen(event);
    EXPECT_FALSE(Lose().Car);
    EXPECT_TRUE(RunUntil([this] { return static_cast<bool>(Lose().Car); }, 20)) << "a screen still up gets its car";

    hub->ShowLoseScreen(event);
    EXPECT_FALSE(Lose().Car) << "the earlier showing's car is gone";
    // Leaves the screen while the second showing's car is still on its way, which is the case
    // under test.
    hub->BackToOpenWorld();
    EXPECT_FALSE(Lose().Car);
    // As long as the limit allowed for the first arrival above, so the late car has had time to
    // turn up before the spawn point is examined.
    RunFor(20);
    // The spawn point is examined as well as `Car`, since a car that was created but not recorded
    // by the screen would leave `Car` empty all the same.
    EXPECT_TRUE(Lose().CarSpawner->spawnpoint->Children().empty()) << "the late car is gone on arrival";
    EXPECT_FALSE(Lose().Car);
}

TEST_F(EventScreensTest, LeavingForTheLessonsOfflineBeyondTheGracePlaysKeepsFreeDrive) {
    network::SetConnected(false);
    // Being offline is not enough for a refusal; the grace plays must be used up too. The refusal
    // has to come before the mode is changed, or the city would carry on in the wrong mode.
    Grace_plays = 0;
    Register<SpeedControlEvent>();
    hub->LearnRoadSigns();
    EXPECT_EQ(curMode, ChapterMode::FREE);
}

TEST_F(EventScreensTest, BackToTheCityClearsTheEventAndTheScreens) {
    SpeedControlEvent& event = Register<SpeedControlEvent>();
    hub->ShowResultPopup(event);
    RunFrames(2);
    hub->BackToOpenWorld();
    EXPECT_FALSE(EventHandler::Registered());
    EXPECT_FALSE(hub->IsRewardScreenShowing());
    EXPECT_FALSE(Shown(hub->onlyNextButton) || Shown(hub->NextChallengePanel));
    // The word begins with "win" because the hub was left from the reward screen. Only this
    // beginning is checked.
    EXPECT_EQ(openworldEventsLevelSource.rfind("win_back_to_openworld_", 0), 0u);
}

TEST_F(EventScreensTest, TheNextChallengeAfterALossMovesThePlayCountOnAndAfterAWinDoesNot) {
    std::vector<bool> asked;
    // Stands in for the loader: it notes whether the hub came from a loss and registers a new
    // event with id 4. `Register` also shows that event's intro, which is what the check on
    // `Intro` sees.
    OpenWorldEventsUIManager::loadNextEvent = [&asked](const BaseEvent&, bool afterLoss) {
        asked.push_back(afterLoss);
        Register<SpeedControlEvent>(200, 4);
        return true;
    };
    SpeedControlEvent& lost = Register<SpeedControlEvent>();
    hub->ShowLoseScreen(lost);
    hub->NextChallenge();
    // Fetched anew from the registry, because the loader has put another event in the place of
    // `lost`, which must not be used any more.
    SpeedControlEvent& won = *dynamic_cast<SpeedControlEvent*>(EventHandler::Registered());
    EXPECT_EQ(won._eventData.eventId, 4);
    EXPECT_TRUE(Intro().IsShowing());
    EXPECT_FALSE(Lose().IsShowing());
    hub->ShowResultPopup(won);
    hub->NextChallenge();
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
    EXPECT_EQ(OWEventSourceTypeExtention, "win_next_challenge_");

    // No event of the kind can start: the won one does not stay active behind the city.
    OpenWorldEventsUIManager::loadNextEvent = [](const BaseEvent&, bool) { return false; };
    SpeedControlEvent& last = *dynamic_cast<SpeedControlEvent*>(EventHandler::Registered());
    hub->ShowResultPopup(last);
    hub->NextChallenge();
    EXPECT_FALSE(EventHandler::Registered());
    EXPECT_FALSE(hub->IsRewardScreenShowing());
    OpenWorldEventsUIManager::loadNextEvent = nullptr;
}

// The three-card car offer holds the next challenge back: nothing is loaded while it is up, and its close hands
// back to the hub, which loads the event then.
TEST_F(EventScreensTest, ANextChallengeWaitsForTheCarOfferToHandBack) {
    JoinEventsToUpsellPopup();
    int loads = 0;
    OpenWorldEventsUIManager::loadNextEvent = [&loads](const BaseEvent&, bool) {
        ++loads;
        Register<SpeedControlEvent>(200, 4);
        return true;
    };
    SpeedControlEvent& won = Register<SpeedControlEvent>();
    won.Completed();
    hub->ShowResultPopup(won);
    RunFrames();
    namespace upsell = VNL::CarUpsellDecisionTree::CarUpsellConstants;
    // Sets the stage for the offer: the counter stands at its threshold and the balance is filled
    // before `NextChallenge` is called. The assertion after that call makes sure the offer really
    // came up.
    prefs::SetInt(upsell::CurrentCountToShowPopupKey, upsell::CountToShowPopup);
    ScoreManager::UpdateCoinBalance(1000000, ConsumableChangeType::EarnedOpenWorldMission);
    hub->NextChallenge();
    ASSERT_TRUE(OpenWorldEventsUIManager::isShowingUpsellPopup);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(EventHandler::Registered(), &won);
    EXPECT_TRUE(hub->IsRewardScreenShowing());
    EXPECT_TRUE(Shown(hub->onlyNextButton)) << "the way on stays as it was";

    auto* offer = FindComponent<VNL::CarUpsellDecisionTree::CarUpsellPopupUIHandler>();
    ASSERT_TRUE(offer);
    // Closing hands back within this call: no frame runs before the flag, the load count and the
    // new event are checked.
    offer->CloseButtonPressed();
    EXPECT_FALSE(OpenWorldEventsUIManager::isShowingUpsellPopup);
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(EventHandler::Registered());
    EXPECT_EQ(EventHandler::Registered()->_eventData.eventId, 4);
    EXPECT_FALSE(hub->IsRewardScreenShowing());
    EXPECT_EQ(openworldEventsLevelSource, "speed_control_drive_now");
    EXPECT_EQ(hub->nextChallengeBtnSource, "try_another_challenge");
    // The hook refers to the local `loads`, so it must not remain set once the test returns.
    OpenWorldEventsUIManager::loadNextEvent = nullptr;
}

TEST_F(EventScreensTest, TheLevelSelectionIsDormantAndRebuildsItsButtonsOnEachShowing) {
    EXPECT_FALSE(ui::FindTappable("event_level"));
    OpenWorldEventLevelSelectionScreen::eventIds = [] { return std::vector<int>{11, 12, 13}; };
    OpenWorldEventLevelSelectionScreen& screen = *hub->openWorldEventlevelSelectScreen;
    screen.ShowLevelSelectPanel();
    // The second call is deliberate: if the first set of buttons were not removed, the parent
    // would hold six children instead of three.
    screen.ShowLevelSelectPanel();
    EXPECT_EQ(screen.destroyButtons.size(), 3u);
    EXPECT_EQ(screen.parent->Children().size(), 3u) << "only the second set stands";
    // Each button shows its event's id, not its place, and a tap closes the popup.
    Object& second = *screen.destroyButtons.at(1);
    // The second button shows 12, the second id, where a label made from its position would show a
    // small index.
    EXPECT_EQ(second.GetInChildren<ui::Text>(true)->text, "12");
    second.GetInChildren<ui::Button>()->Click();
    EXPECT_FALSE(screen.levelSelectPopup->IsActive());
    OpenWorldEventLevelSelectionScreen::eventIds = nullptr;
}

TEST_F(EventScreensTest, TheOlderCarOrderShowsCatalogueCarsAndPassesOverTheCurrentOne) {
    for (const char* name : CarUpsellSystem::CarUpsellOrder) EXPECT_TRUE(CarDynamicData::Find(name)) << name;
    // The counter is set to this car's own place below, so the order points straight at the
    // current car and the offer has to move on from place 1 to place 2.
    CurrentCar = CarUpsellSystem::CarUpsellOrder.at(1);
    prefs::SetBool(KEY_ISCARUNLOCKED + CurrentCar.Get(), true);
    CarUpsellSystem::CarUpsellOrderCounter(1);
    EXPECT_EQ(CarUpsellSystem::GetCarToShow(), CarUpsellSystem::CarUpsellOrder.at(2));
    CarUpsellSystem::CarUpsellOrderCounter(99);
    // Called without an argument the counter is just read. The 99 lies beyond the end of the order
    // and comes back as 0, so the order starts over.
    EXPECT_EQ(CarUpsellSystem::CarUpsellOrderCounter(), 0);
}

}  // namespace
