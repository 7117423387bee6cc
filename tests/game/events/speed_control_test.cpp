/*
 * Runs speed-control events through a free-drive level and checks how a run can end: lost to its
 * speed check, won, aborted, cleared or retried. StartRun accepts an event, which loads a course
 * scene holding a HeldSpeed, a speed check and the notices; a test then steers the run by writing
 * HeldSpeed::reading and letting frames pass. The reading, the SprintDriveStarted flag and the
 * notices' instance are static, so they are shared by all courses, and Notices() needs a loaded
 * course. Outcomes are read from the event's state and from the screen counters of the base
 * fixture.
 */
#include <functional>
#include <optional>
#include <utility>

#include "engine/ui/graphics.h"
#include "event_test.h"
#include "game/analytics/play_sources.h"
#include "game/events/screens/event_screens_layout.h"
#include "game/events/screens/open_world_event_lose_screen.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/events/speed/main_time_manager.h"
#include "game/events/speed/speed_limit_detector.h"
#include "game/events/speed/sprint_ui_manager.h"
#include "game/events/speed/time_convertor.h"
#include "game/vehicle/controls/speed.h"

namespace {

using Phase = BaseEvent::EventState;

/// Holds the speedometer at a chosen reading, after the car's own reading of the frame.
class HeldSpeed : public Component {
public:
    // Static because the component is made inside the scene builder, out of the test's reach; a
    // value set before the course loads also holds from its first frame.
    static inline float reading = 0;
    /// Runs once, in the frame's update just before the check's, as a checkpoint's report would.
    static inline std::function<void()> beforeCheck;

    void Update() override {
        // The slot is emptied before the call, so a callback runs for one frame only, and one that
        // sets a new callback leaves it for the next frame.
        if (const auto call = std::exchange(beforeCheck, {})) call();
        // Written after the callback and anew in each frame, because the car overwrites the speed
        // with its own reading.
        Speed::currentSpeed = reading;
    }
};

class SpeedControlTest : public EventTest {
protected:
    static constexpr char kSpeedCourse[] = "TestSpeedCourse";
    /// The same course with the other check, whose countdown refills at every moment at the target.
    static constexpr char kSpeedDownCourse[] = "TestSpeedDownCourse";
    static constexpr float kTarget = 40;  ///< Miles an hour.
    // The run is lost when the countdown enters its last second, so about 3 of these 4 seconds can
    // be spent below the target.
    static constexpr float kAllowed = 4;  ///< Seconds below the target.

    void SetUp() override {
        EventTest::SetUp();
        // Registering only ties a builder to a name; the scene is built when an event whose
        // sceneToload has that name is accepted.
        RegisterCourse<SpeedLimitDetector>(kSpeedCourse);
        RegisterCourse<SpeedLimitDownDetector>(kSpeedDownCourse);
        HeldSpeed::reading = 0;
    }

    template <class Check>
    static void RegisterCourse(const char* name) {
        scenes::Register(name, [](Object& root) {
            Object& course = root.AddChild("Course");
            // Added ahead of the check, so that the held speed is in place when the check looks at
            // it in the same frame.
            course.Add<HeldSpeed>();
            course.Add<Check>();
            SprintUIManager& notices = course.Add<SprintUIManager>();
            // Makes one hidden panel with its text and stores both through the references, which
            // are fields of the notices manager.
            const auto panel = [&](const char* name, Ref<Object>& object, Ref<ui::Text>& text) {
                // Starts hidden, so a test that finds the panel active knows that the manager
                // showed it.
                object = course.AddChild(name).SetActive(false);
                text = object->AddChild("Text").Add<ui::Text>();
            };
            panel("first", notices.getBacktothespeedNotification, notices.getBacktothespeedNotificationText);
            panel("later", notices.ShowTimer_SpeedNotification, notices.ShowTimer_SpeedNotificationText);
            panel("status", notices.sprintstatusNotification, notices.sprintFailNotificationText);
        });
    }

    static SpeedControlEvent& StartRun(const char* course = kSpeedCourse) {
        SpeedControlEventData data;
        data.eventId = 3;
        data.rewardValue = 100;
        data.targetSpeedLimit = kTarget;
        data.timerToReachSpeedLimit = kAllowed;
        data.sceneToload = course;
        SpeedControlEvent& event = Start<SpeedControlEvent>(data);
        // An ASSERT cannot be used in a function that returns a value, so a missing manager is
        // only recorded here and the Notices() calls that follow would dereference null.
        EXPECT_TRUE(SprintUIManager::instance);
        // The course's first checkpoint starts the check.
        SprintVariables::SprintDriveStarted = true;
        return event;
    }
    static SprintUIManager& Notices() { return *SprintUIManager::instance; }
};

TEST_F(SpeedControlTest, StayingSlowCountsDownToTheLoseScreenAndHoldingTheSpeedRefillsTheCountdown) {
    SpeedControlEvent& event = StartRun();
    // About 2.5 of the 4 seconds are left, and the notice prints the whole seconds, 2.
    RunFor(1.5f);
    EXPECT_TRUE(Notices().getBacktothespeedNotification->IsActive()) << "the first notice while too slow";
    EXPECT_EQ(Notices().getBacktothespeedNotificationText->text,
              "GET TO THE SPEED OF <color=yellow>40 MPH</color> IN 2 SECS!");
    HeldSpeed::reading = kTarget;  // Just in time: the countdown fills again.
    // Longer than the whole countdown, so the run could not have survived this without the refill.
    RunFor(5);
    EXPECT_FALSE(Notices().getBacktothespeedNotification->IsActive());
    EXPECT_EQ(event._eventState, Phase::ACCEPT);

    // One mile an hour under the target is enough to start the countdown.
    HeldSpeed::reading = kTarget - 1;
    // After 2.7 seconds 1.3 are left, just above the last second, so the run still goes on.
    RunFor(kAllowed - 1.3f);
    EXPECT_EQ(event._eventState, Phase::ACCEPT);
    EXPECT_TRUE(Notices().ShowTimer_SpeedNotification->IsActive()) << "after the first, the later notice";
    // Now 3.3 seconds have gone and 0.7 are left, which is inside the last second.
    RunFor(0.6f);
    EXPECT_EQ(event._eventState, Phase::FAILED) << "too slow for the allowed time less its last second";
    EXPECT_EQ(screens.loses, 1);
    EXPECT_FALSE(SprintVariables::SprintDriveStarted);
    // Time enough for a second loss to be reported, if the stopped check still counted.
    RunFor(2);
    EXPECT_EQ(screens.loses, 1);
    EXPECT_FALSE(scenes::IsLoaded(kSpeedCourse)) << "a loss unloads the run's scene";
}

/// The event fails while its check still runs: whoever hears the FAILED state sees a run that was going, and the
/// check stops after.
TEST_F(SpeedControlTest, EitherCheckFailsTheEventBeforeItStops) {
    // Empty tells that FAILED was never heard, which is different from hearing it after the check
    // had stopped. It is declared outside the loop because the listeners hold a reference to it.
    std::optional<bool> runningWhenFailed;
    for (const char* course : {kSpeedCourse, kSpeedDownCourse}) {
        SCOPED_TRACE(course);
        runningWhenFailed.reset();
        SpeedControlEvent& event = StartRun(course);
        event.onStatechanged.Add(Forever(), [&](Phase phase) {
            if (phase == Phase::FAILED) runningWhenFailed = SprintVariables::SprintDriveStarted;
        });
        // The loss is due after about 3 seconds; the limit of 5 only keeps a check that never
        // fails from hanging the test.
        ASSERT_TRUE(RunUntil([&] { return event._eventState == Phase::FAILED; }, kAllowed + 1));
        EXPECT_EQ(runningWhenFailed, true);
        EXPECT_FALSE(SprintVariables::SprintDriveStarted);
        // The course goes before the next run starts, so that two checks never watch the same
        // speed.
        scenes::Unload(course);
        RunFrames(3);
    }
}

TEST_F(SpeedControlTest, TheCheckNeverFailsAWonAbortedOrVanishedEvent) {
    for (const std::string_view end : {"won", "aborted", "gone"}) {
        SCOPED_TRACE(end);
        SpeedControlEvent& event = StartRun();
        SpeedLimitDetector& check = *FindComponent<SpeedLimitDetector>();
        HeldSpeed::reading = 0;
        // The reading of 0 brings the countdown into its last second, and the loop stops there
        // before the event fails.
        ASSERT_TRUE(RunUntil([&] { return check.CurrentTimer() <= 1; }, kAllowed));
        HeldSpeed::reading = kTarget;  // In the last second at the target: the countdown stays down.
        RunFrames(3);
        // From here one slow frame would lose the run. Without this state the rest of the test
        // would prove nothing.
        ASSERT_EQ(event._eventState, Phase::ACCEPT);
        // The car stops as the run ends, while the scene with its check is still loaded.
        HeldSpeed::reading = 0;
        // Ends the run inside the frame in which the check next sees a stopped car with a spent
        // countdown. Ending it from the test body would fall between frames and miss that order.
        HeldSpeed::beforeCheck = [&] {
            if (end == "won") event.Completed();
            if (end == "aborted") event.Aborted();
            if (end == "gone") Registry().ClearEvent();
        };
        RunFrames(3);
        // The counter is not reset between the three endings, so it covers all of them so far.
        EXPECT_EQ(screens.loses, 0);
        EXPECT_NE(event._eventState, Phase::FAILED);
        scenes::Unload(kSpeedCourse);
        RunFrames(3);
    }
}

TEST_F(SpeedControlTest, AWinReportedTwiceShowsOneResultAndCountsOnePlay) {
    int plays = 0;
    EventPlays::countPlay.Add(Forever(), [&](EventPlays::Kind kind, bool fromList) {
        EXPECT_EQ(kind, EventPlays::Kind::SpeedControl);
        EXPECT_FALSE(fromList);
        ++plays;
    });
    SpeedControlEvent& event = StartRun();
    HeldSpeed::reading = kTarget + 5;
    RunFor(2);
    int callbacks = 0;
    event.onStatechanged.Add(Forever(), [&](Phase) { ++callbacks; });
    // The state callback is raised by both reports, but the result screen and the play count must
    // react to the first alone. A stunt event differs: its second report raises no callback
    // either.
    event.Completed();
    event.Completed();
    EXPECT_EQ(callbacks, 2) << "each report raises the callback";
    EXPECT_EQ(screens.results, 1);
    EXPECT_EQ(plays, 1);
    // No hit was taken, so the run earns three stars and the whole reward of 100.
    EXPECT_EQ(event.result.CalculateStars(), 3);
    EXPECT_EQ(event.result.CalculateTotalReward(), 100);
}

TEST_F(SpeedControlTest, ARetryReloadsTheRunWithFullHealthAndEntersRetryTwoSecondsLater) {
    SpeedControlEvent& event = StartRun();
    RunFor(kAllowed);
    ASSERT_EQ(event._eventState, Phase::FAILED);
    // Lowered by hand, so that the refill by the retry can be seen.
    Level().currentDamage = 1;
    RunFrames(3);
    event.Retry();
    // Halfway through the retry's delay the scene and the health are already back, while the state
    // has yet to change.
    RunFor(1);
    EXPECT_EQ(event._eventState, Phase::FAILED);
    EXPECT_TRUE(scenes::IsLoaded(kSpeedCourse));
    EXPECT_EQ(Level().currentDamage, Level().maxDamage);
    // Brings the wait to 2.5 seconds, past the two-second delay.
    RunFor(1.5f);
    EXPECT_EQ(event._eventState, Phase::RETRY);
    EXPECT_TRUE(EventHandler::IsEventActive());
}

TEST_F(SpeedControlTest, ARetryEndsQuietlyWhenFreeDriveGoes) {
    SpeedControlEvent& event = StartRun();
    // Turns false once the event is destroyed, which a plain reference could not show.
    const Ref<BaseEvent> kept = event;
    event.Retry();
    // Takes the registry away while the retry's delayed step is still pending; the 3 seconds below
    // run past the moment when it would have changed the event's state.
    Destroy(Registry().Self());
    RunFor(3);
    EXPECT_FALSE(kept);
}

TEST_F(SpeedControlTest, TheDestinationCountdownTellsSuccessWithinFiveMetresAndFailureBeyondOnlyOnceTimeIsOut) {
    StartRun();
    HeldSpeed::reading = kTarget;
    Level().myCar->StopVehicle();  // The car holds still at its distance.
    RunFrames(2);
    const Vec3 car = Level().myCar->Self().Position();
    struct Case {
        float distance, seconds;
        const char* status;  ///< Empty while nothing is told.
    };
    // After 1.5 seconds, 4.9 metres is near enough with time to spare, 5.5 metres with 10 seconds
    // allowed tells nothing yet, and 5.5 metres with half a second allowed has run out.
    for (const Case& c :
         {Case{4.9f, 10, "YOU REACHED TARGET"}, Case{5.5f, 10, ""}, Case{5.5f, 0.5f, "YOU RAN OUT OF TIME"}}) {
        SCOPED_TRACE(c.distance);
        // The last case's status would otherwise stay in the text and pass for this one's.
        Notices().sprintFailNotificationText->text.clear();
        Object& goal = Object::Create("Goal");
        // Offset along one axis only, so the distance to the car is exactly the case's number.
        goal.SetPosition(car + Vec3(c.distance, 0, 0));
        MainTimeManager& countdown = goal.Add<MainTimeManager>();
        countdown.config.TargetTimer_Reachtarget = c.seconds;
        countdown.target = goal;
        // Set for each case, because a told result, good or bad, switches it off.
        SprintVariables::SprintDriveStarted = true;
        RunFor(1.5f);
        EXPECT_EQ(Notices().sprintFailNotificationText->text, c.status);
        EXPECT_EQ(SprintVariables::SprintDriveStarted, std::string_view(c.status).empty());
        // A countdown left alive would go on into the next case and could write its status there.
        Destroy(countdown.Self());
        RunFrames();
    }
}

TEST(TimeTexts, EachFormatPrintsItsPattern) {
    const std::pair<const char*, const char*> cases[] = {
        {"#0:00", "1:15"},   {"0:00.00", "1:15.25"},   {"00.0", "15:2"},      {"#0.0", "15"},
        {"#00:00", "01:15"}, {"0:00.000", "1:15.250"}, {"#00.000", "15:250"}, {"0.0", "error"},
    };
    // 75.25 seconds are 1 minute, 15 seconds and 25 hundredths. Formats without a minutes part
    // drop the minute, so "00.0" gives "15:2", with the tenths cut off and not rounded. A format
    // outside the known patterns gives "error".
    for (const auto& [format, text] : cases) EXPECT_EQ(TimeConvertor::FloatToTime(75.25f, format), text) << format;
    // Seconds are cut down too: 8.6 prints as 8, not 9.
    EXPECT_EQ(TimeConvertor::FloatToTime(8.6f, "#0.0"), "8");
}

/// A lent car left from an earlier run comes back on a plain retry of a run lost in the player's own car: the retry's
/// reports still name the car the run was lost in, not the one put on the road for the next.
TEST_F(SpeedControlTest, APlainRetryReportsTheCarTheLostRunWasDrivenWithNotTheOnePutBack) {
    // The retry has to go through the real lose screen here, because the tap report comes from its
    // button and not from the event.
    BuildEventScreens(*sceneRoot);
    RunFrames(2);
    ASSERT_TRUE(OpenWorldEventsUIManager::instance);
    const std::string own = VNLGameConstants::CurrentCar;
    std::string lent;
    for (const CarRecord& car : CarDynamicData::carDynamicData->SortedDynamicCars)
        if (car->_CarName != own && !car->isAssetBundle) lent = car->_CarName;
    ASSERT_FALSE(lent.empty());

    SpeedControlEvent& event = StartRun();
    RunFor(kAllowed);
    ASSERT_EQ(event._eventState, Phase::FAILED);
    ASSERT_EQ(VNLGameConstants::currentCarSelectedForEvent, own);
    // Set only after the loss, so the run itself was driven in the own car and the retry finds a
    // different one to put back.
    VNLGameConstants::SetOpenWorldEventTestCar(lent);
    // Starts already sent are counted first, so the check below sees just the one that the retry
    // sends.
    const size_t starts = CountSent("start_level_SpeedControl");
    OpenWorldEventsUIManager::instance->openWorldEventLoseScreen->Retry();
    EXPECT_EQ(VNLGameConstants::currentCarSelectedForEvent, lent) << "the lent car is the one put back";
    ASSERT_EQ(CountSent("start_level_SpeedControl"), starts + 1);
    const std::string start = LastSent("start_level_SpeedControl"), tap = LastSent("display_level_lose_screen");
    EXPECT_NE(start.find("source='lose_levelend_retry'"), std::string::npos) << start;
    EXPECT_NE(tap.find("button_name='try_again_button'"), std::string::npos) << tap;
    // The car has changed by the time these are read, so a report that took its name from the
    // current car would fail here.
    for (const std::string& report : {start, tap})
        EXPECT_NE(report.find("item_name='" + own + "'"), std::string::npos) << report;
}

}  // namespace
