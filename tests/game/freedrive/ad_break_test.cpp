/*
 * Runs the free-drive ad break in a small built scene and checks its countdown, the things that
 * hold it or call it off, the coins it pays and the reports of the offer after it. The usual path
 * is to open the scene, set shared static flags such as the advert's readiness, reset the timer to
 * a few seconds, let frames pass, and then read the label, the panels and the balance. The flags
 * act on the manager from outside, so a test sets them before the frames that should notice them.
 * A plain table test of the time formatter closes the set.
 */
#include <functional>

#include "engine/ui/graphics.h"
#include "game/content/links/freedrive_link.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/run_state.h"
#include "game/core/open_world.h"
#include "game/core/score_manager.h"
#include "game/freedrive/adbreak/free_drive_gameplay_interval_manager.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/openworld/ride_registry.h"
#include "game/openworld/test_drive_offer.h"
#include "support/services_test.h"

namespace {

/// The ad break on a city's driving screen, without the city: no ride, no event, no screen in the way.
class AdBreakTest : public GameTest {
protected:
    // Null until Open has built the scene. Label and FinalShows dereference it, so a test calls
    // Open before either.
    FreeDriveGameplayIntervalManager* adBreak = nullptr;

    // The mode is set before the scene is built, so the manager already finds free drive when its
    // first frames run. A flag that must hold from the start, such as the no-ads purchase, is set
    // before this call.
    void Open() {
        VNLGameConstants::curMode = ChapterMode::FREE;
        Prepare();
        LoadScene([this](Object& root) { adBreak = &BuildAdBreak(root); });
        RunFrames();
    }

    std::string Label() const { return adBreak->timerText->text; }
    bool FinalShows() const { return adBreak->CountDownTimerObject->IsActive(); }
    static int Coins() { return ScoreManager::GetCoinBalance(); }
};

TEST_F(AdBreakTest, TheLabelCountsWholeSecondsUpAndARideStopsItShortOfTheFinalCountdownUntilItsEnd) {
    Open();
    // 240 seconds is the full interval, the value that later checks expect whenever the count
    // starts over.
    EXPECT_EQ(Label(), "240");
    // Just under 0.5 is left after the frames, and the label still reads 1. Rounding down or to
    // the nearest would show 0 here.
    adBreak->ResetTimer(0.5f);
    RunFrames();
    EXPECT_EQ(Label(), "1");

    // A ride is offered with two seconds left: the break waits, three seconds short, with no final countdown.
    OpenWorldVariables::isInterstitialReady = true;
    // Two seconds lie inside the final three, where a ready advert would bring up the final
    // countdown. Init stops the timer and lifts the count from 2 to 3, and the second that follows
    // shows that it stays there instead of falling to 2.
    adBreak->ResetTimer(2);
    MissionEvent::MissionStateChanged(MissionState::Init);
    EXPECT_FALSE(adBreak->IsTimerActive);
    EXPECT_EQ(adBreak->countDownTimer, 3);
    RunFor(1);
    EXPECT_FALSE(FinalShows());
    EXPECT_EQ(adBreak->countDownTimer, 3);

    // The ride ends; the reward screen's None starts the full interval again.
    MissionEvent::MissionStateChanged(MissionState::Completed);
    // Completed refills the count but leaves the timer stopped. It takes the later None to set it
    // going, which is why the count drops below 240 only after that.
    EXPECT_EQ(adBreak->countDownTimer, 240);
    EXPECT_FALSE(adBreak->IsTimerActive);
    MissionEvent::MissionStateChanged(MissionState::None);
    RunFor(1);
    EXPECT_LT(adBreak->countDownTimer, 240);
}

TEST_F(AdBreakTest, AtZeroTheRewardIsPaidWhetherOrNotAnAdvertFollowsAndTheCountStartsOver) {
    Open();
    // The reward is measured against this balance, so the test does not depend on how many coins
    // the player starts with.
    const int before = Coins();
    OpenWorldVariables::isInterstitialReady = false;
    adBreak->ResetTimer(0.1f);
    // Zero comes after about 0.1 s and the restart about 2.5 s later, so at 0.5 s the timer is
    // still found stopped. Three more seconds end at 3.5 s, which leaves nearly a second of the
    // new interval already counted.
    RunFor(0.5f);
    EXPECT_EQ(Coins(), before + 200);
    EXPECT_FALSE(adBreak->RewardPanel->IsActive()) << "no advert, no reward panel";
    EXPECT_FALSE(adBreak->IsTimerActive);
    RunFor(3);
    EXPECT_TRUE(adBreak->IsTimerActive) << "restarted 2.5 s after zero";
    EXPECT_LT(adBreak->countDownTimer, 240);
    EXPECT_FALSE(OpenWorldVariables::IsOpenWorldInterstitialWatched);
}

TEST_F(AdBreakTest, AFinalCountdownCutShortEndsTheBreakSoCrashesCountAgain) {
    Open();
    OpenWorldVariables::isInterstitialReady = true;
    // With 2.8 s left and an advert ready, the final countdown shows at once, and 0.2 s later it
    // is still far from zero.
    adBreak->ResetTimer(2.8f);
    RunFor(0.2f);
    ASSERT_TRUE(FinalShows());
    EXPECT_TRUE(OpenWorldVariables::IsOpenWorldInterstitialWatched);
    // The car stops in one of a passenger spot's points.
    adBreak->StopTimer();
    RunFor(0.1f);
    EXPECT_FALSE(FinalShows());
    EXPECT_FALSE(OpenWorldVariables::IsOpenWorldInterstitialWatched);
    // About 2.6 s were left, and stopping puts the count back to 3, as the start of a ride does.
    EXPECT_EQ(adBreak->countDownTimer, 3);
}

TEST_F(AdBreakTest, TheReviveDialogHoldsTheCountAndCallsOffAFinalCountdownAndADownloadStartsItOver) {
    Open();
    Object& revive = Object::Create("Revive");
    // A created object is active from the start, so the dialog counts as showing as soon as it is
    // assigned.
    adBreak->reviveDialog = revive;
    adBreak->ResetTimer(100);
    RunFor(1);
    // The exact 100 matters: had the second been counted, about 99 would be left.
    EXPECT_EQ(adBreak->countDownTimer, 100) << "held while the dialog shows";

    revive.SetActive(false);
    OpenWorldVariables::isInterstitialReady = true;
    adBreak->ResetTimer(2.5f);
    RunFor(0.1f);
    ASSERT_TRUE(FinalShows());
    revive.SetActive(true);
    RunFor(0.1f);
    EXPECT_FALSE(FinalShows());
    // Unlike StopTimer, which leaves 3, the dialog sends the count back to the full interval and
    // leaves the timer active. The number is exactly 240 because the open dialog also holds the
    // new count.
    EXPECT_EQ(adBreak->countDownTimer, 240);
    EXPECT_FALSE(OpenWorldVariables::IsOpenWorldInterstitialWatched);
    EXPECT_TRUE(adBreak->IsTimerActive);

    revive.SetActive(false);
    // Ten seconds bring the count to about 230, so the 240 read next can only come from the
    // download request.
    RunFor(10);
    ContentFreeDrive::mapDownloadAsked.Raise();
    EXPECT_EQ(adBreak->countDownTimer, 240) << "the city's download was asked for";
}

TEST_F(AdBreakTest, TheFullScreenMapOrTheTestDriveListHoldsTheCountAndCallsOffAFinalCountdown) {
    Open();
    Object& carList = Object::Create("CarList");
    // Closed before the manager learns of it, so that the list does not hold the count during the
    // map's turn.
    carList.SetActive(false);
    TestDriveOffer::carListPanel = carList;
    // Each cover pairs a name for the failure messages with a function that opens or closes it.
    // One loop then puts both through the same steps.
    const struct {
        const char* cover;
        std::function<void(bool)> show;
    } covers[] = {
        {"the full-screen map", [](bool shown) { MiniMapVariables::isFullScreen = shown; }},
        {"the test-drive car list", [&](bool shown) { carList.SetActive(shown); }},
    };
    for (const auto& [cover, show] : covers) {
        show(true);
        adBreak->ResetTimer(100);
        RunFor(1);
        EXPECT_EQ(adBreak->countDownTimer, 100) << "held while " << cover << " is open";

        show(false);
        OpenWorldVariables::isInterstitialReady = true;
        adBreak->ResetTimer(2.5f);
        RunFor(0.1f);
        ASSERT_TRUE(FinalShows()) << cover;
        // A tenth of a second under the cover is enough to call the countdown off. The cover
        // closes again before the checks, with no frame in between, so the count is still exactly
        // 240 and the next cover starts with this one shut.
        show(true);
        RunFor(0.1f);
        show(false);
        EXPECT_FALSE(FinalShows()) << cover;
        EXPECT_EQ(adBreak->countDownTimer, 240) << "the full interval again, the car released, after " << cover;
        EXPECT_FALSE(OpenWorldVariables::IsOpenWorldInterstitialWatched) << cover;
    }
}

TEST_F(AdBreakTest, AnOwnerOfTheNoAdsPackNeverSeesTheCountdownMoveNorIsPaid) {
    VNLGameConstants::NoAdsPurchased = true;
    Open();
    const int before = Coins();
    adBreak->ResetTimer(1);
    // Three seconds would be ample for a count of 1 to reach zero and pay.
    RunFor(3);
    EXPECT_FALSE(adBreak->IsTimerActive);
    EXPECT_EQ(adBreak->countDownTimer, 1);
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(adBreak->timerPanel->IsActive());
}

TEST_F(AdBreakTest, TheStartTimeReadsAsNowUntilOneIsStored) {
    Open();
    // No frame runs between the two readings, which are compared tick for tick.
    EXPECT_EQ(FreeDriveGameplayIntervalManager::StartTime().ticks, clocks::LocalNow().ticks);
    const DateTime stored = DateTime::FromDate(2031, 5, 6, 7, 8, 9);
    FreeDriveGameplayIntervalManager::StartTime(stored);
    RunFor(2);
    EXPECT_EQ(FreeDriveGameplayIntervalManager::StartTime().ticks, stored.ticks);
}

/// The reports of the no-ads offer that follows the break's advert.
class AdBreakReportsTest : public ServicesTest {};

// The offer's reports name the mode alone, as a player between rides is in it, even while a passenger waits.
TEST_F(AdBreakReportsTest, TheNoAdsOfferReportsTheModeWithoutTheActivity) {
    LaunchToEmptyScene();
    VNLGameConstants::curMode = ChapterMode::FREE;
    FreeDriveGameplayIntervalManager* adBreak = nullptr;
    LoadScene([&adBreak](Object& root) { adBreak = &BuildAdBreak(root); });
    RunFrames();
    // Joins an answer that says a passenger is waiting, so a report that took in the activity
    // would contain the word looked for below.
    OpenWorld::passengerWaiting.Join([] { return true; });
    adBreak->ShowNoAdsNotification();
    RunFrames(3);
    for (const char* event : {"display_iap", "start_level"}) {
        SCOPED_TRACE(event);
        EXPECT_TRUE(LastSent(event).starts_with("content_name='free_drive'")) << LastSent(event);
        EXPECT_EQ(LastSent(event).find("passenger"), std::string::npos) << LastSent(event);
    }
}

// The format is picked by its exact name, not parsed as a pattern, so "mm:ss" gives "error". For
// 75.5 s, "0:00.00" yields 1 minute, 15 seconds and 50 hundredths, while "00.0" drops the minute
// and yields "15:5", with a colon where the name has a dot.
TEST(FloatToTime, FormatsByNameAndAnswersErrorForAnUnknownName) {
    const struct {
        float seconds;
        const char* format;
        const char* expected;
    } cases[] = {
        {75.5f, "0:00.00", "1:15.50"},    {75.5f, "00.0", "15:5"},     {75.5f, "#00:00", "01:15"},
        {5.25f, "#0:00.000", "0:05.250"}, {9.5f, "#00.000", "09:500"}, {75.5f, "mm:ss", "error"},
    };
    for (const auto& [seconds, format, expected] : cases) EXPECT_EQ(FloatToTime(seconds, format), expected) << format;
}

}  // namespace
