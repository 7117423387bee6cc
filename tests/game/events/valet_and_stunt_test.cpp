/*
 * Covers valet parking and stunt events from intro to result, then the stars and coins of all
 * three kinds of event. A valet run lends a car with a single life, and its tests follow that car
 * through late loading, a retry, a win and an abort; a stunt run uses the player's own car with
 * full health. The scoring tests open events without accepting them, since a result takes its
 * reward and penalty from the event that is active in the registry. Each Open there replaces the
 * event before it.
 */
#include "engine/base/strings.h"
#include "event_test.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/vehicle/damage/custom_player_controller.h"
#include "game/vehicle/my_car_control.h"

namespace {

using Phase = BaseEvent::EventState;

class ValetParkingTest : public EventTest {
protected:
    /// A catalogue car other than the player's, built in or downloaded.
    static std::string LentCar(bool downloaded) {
        for (const CarRecord& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
            if (car->_CarName != VNLGameConstants::CurrentCar.Get() && car->isAssetBundle == downloaded) {
                return car->_CarName;
            }
        }
        // Empty when the catalogue has no such car; a test that needs one checks this before it
        // starts a run.
        return {};
    }

    static ValetParkingEvent& StartValet(const std::string& car) {
        ValetParkingEventdata data;
        data.eventId = 12;
        data.carNameToLoad = car;
        data.maxDamage = 3;  // What the intro says; the car still has one life.
        data.rewardValue = 200;
        return Start<ValetParkingEvent>(data);
    }

    // The car in use for the event, which may differ from CurrentCar, the player's own choice.
    static std::string Driven() { return VNLGameConstants::currentCarSelectedForEvent; }
    CustomPlayerController& ContactsOf() { return Level().myCar->Self().Require<CustomPlayerController>(); }
    // While noDamage is set a contact costs nothing. With one life the first contact must count,
    // so the flag has to be off.
    bool FirstContactCounts() { return !ContactsOf().noDamage; }
};

TEST_F(ValetParkingTest, TheLentCarDrivesWithOneLifeAndTheOwnCarComesBackWithFullHealth) {
    const std::string own = VNLGameConstants::CurrentCar;
    const std::string lent = LentCar(false);
    ASSERT_FALSE(lent.empty());
    // A recognisable value, so that the end of the test can tell whether the abort touched it.
    VNLGameConstants::SetOpenWorldEventTestCar("Earlier");
    ValetParkingEvent& event = StartValet(lent);
    ASSERT_EQ(screens.dressed.size(), 1u);
    EXPECT_EQ(screens.dressed[0].livesText, "YOU HAVE ONLY <color=yellow>3 LIFE!</color>");
    EXPECT_EQ(screens.dressed[0].carPicture, "CarsImage/" + lent + "_Image");
    EXPECT_EQ(Driven(), lent);
    EXPECT_EQ(VNLGameConstants::CurrentCar.Get(), own) << "the player's choice is not changed";
    // The record's maxDamage of 3 goes into the intro text only; the health is 1.
    EXPECT_EQ(Level().currentDamage, 1);
    // If the maximum were 1 as well, one life could not be told from full health.
    EXPECT_GT(Level().maxDamage, 1);
    EXPECT_TRUE(FirstContactCounts()) << "no contact is let pass with a single life";
    EXPECT_EQ(Registry().ValetParkingeventsIds, std::vector<int>{12});

    event.Failed();
    // Set by hand, so that the check after the retry proves that the retry clears it again.
    ContactsOf().noDamage = true;
    event.Retry();
    // Past the two seconds that a retry waits before it enters its state.
    RunFor(2.5f);
    EXPECT_EQ(event._eventState, Phase::RETRY);
    EXPECT_EQ(Driven(), lent) << "the lent car stays through a retry";
    EXPECT_EQ(Level().currentDamage, 1);
    EXPECT_TRUE(FirstContactCounts());

    event.Aborted();
    RunFrames(3);
    EXPECT_EQ(Driven(), own);
    EXPECT_EQ(Level().currentDamage, Level().maxDamage);
    EXPECT_EQ(VNLGameConstants::GetOpenWorldEventTestCar.Get(), "Earlier") << "a valet abort keeps the test car";
}

TEST_F(ValetParkingTest, ACarThatArrivesLateStillHasExactlyOneLife) {
    const std::string downloaded = LentCar(true);
    ASSERT_FALSE(downloaded.empty());
    ValetParkingEvent& event = StartValet(downloaded);
    // Its model comes some frames after the accept, and a new car comes with full health.
    ASSERT_TRUE(RunUntil([&] { return Driven() == downloaded && Level().myCar; }, 10));
    // The car is there, but the cut from full health to one life may follow a little later.
    RunFrames(2);
    EXPECT_EQ(Level().currentDamage, 1);
    EXPECT_TRUE(FirstContactCounts());
    const CarRecord again = CarDynamicData::Find(downloaded);
    // Goes straight to the level and past the event, so the one-life rule has to reach any car
    // that arrives while the event runs.
    Level().InstantiateCar(*again);  // However late, and however often.
    ASSERT_TRUE(RunUntil([&] { return Level().myCar.Get() != nullptr; }, 10));
    RunFrames(2);
    EXPECT_EQ(Level().currentDamage, 1);

    // Won, the event runs on its result screen; leaving it brings the own car with its full health.
    event.Completed();
    // The event is still the registered one, now completed, and must not cut the own car down to
    // one life.
    Level().InstantiateCar(*CarDynamicData::Find(VNLGameConstants::CurrentCar.Get()));
    ASSERT_TRUE(RunUntil([&] { return Level().myCar && Driven() == VNLGameConstants::CurrentCar.Get(); }, 10));
    EXPECT_EQ(Level().currentDamage, Level().maxDamage);
}

/// The intro shows the lent car's own picture, and none for a car that has no picture.
TEST_F(ValetParkingTest, TheIntroShowsTheLentCarsPictureWhenThereIsOne) {
    // Open is enough, because the intro is dressed when the event is shown, before anything is
    // accepted.
    Open<ValetParkingEvent>({.carNameToLoad = "NoSuchCar"});
    ASSERT_EQ(screens.dressed.size(), 1u);
    EXPECT_EQ(screens.dressed[0].carPicture, "");
}

TEST_F(ValetParkingTest, DecliningLendsNothingAndRecordsNoPlay) {
    const std::string own = Driven();
    ValetParkingEvent& event = Open<ValetParkingEvent>({.carNameToLoad = LentCar(false)});
    // The event was shown but never accepted; lending the car and recording the id both belong to
    // accepting.
    event.Rejected();
    RunFrames(2);
    EXPECT_EQ(Driven(), own);
    EXPECT_TRUE(Registry().ValetParkingeventsIds.empty());
    EXPECT_FALSE(EventHandler::IsEventActive());
}

class StuntTest : public EventTest {};

TEST_F(StuntTest, TheOwnCarRunsWithFullLivesAndAWinIsHandledOnce) {
    // Lowered before the start, so that the refill on accepting can be seen.
    Level().currentDamage = 1;
    StuntEventData data;
    data.eventId = 2;
    data.rewardValue = 300;
    StuntEvent& event = Start<StuntEvent>(data);
    EXPECT_EQ(Level().currentDamage, Level().maxDamage);
    ASSERT_EQ(screens.dressed.size(), 1u);
    EXPECT_EQ(screens.dressed[0].layout, EventIntro::Layout::Stunts);
    int callbacks = 0;
    event.onStatechanged.Add(Forever(), [&](Phase) { ++callbacks; });
    event.Completed();
    // A speed run raises its callback again here, but a stunt ignores the second report
    // completely.
    event.Completed();
    EXPECT_EQ(callbacks, 1) << "a second report does nothing at all";
    EXPECT_EQ(screens.results, 1);
    RunFrames(2);
    EXPECT_FALSE(scenes::IsLoaded(kCourse));

    event.Retry();  // The scene is gone: it is only loaded again.
    RunFor(2.5f);
    EXPECT_TRUE(scenes::IsLoaded(kCourse));
    EXPECT_EQ(event._eventState, Phase::RETRY);
    // Unlike a valet abort, which keeps the test car, this one sets it to the player's own car.
    event.Aborted();
    EXPECT_EQ(VNLGameConstants::GetOpenWorldEventTestCar.Get(), VNLGameConstants::CurrentCar.Get());
}

/// Stars and totals of each kind, from the registry's active event.
TEST_F(EventTest, HitsAndBrokenRulesCostStarsAndCoinsUnclamped) {
    struct Case {
        int count, reward, penalty, stars, total;
    };
    // Stunts: lives lost.
    for (const Case& c : {Case{0, 300, 10, 3, 300}, Case{1, 300, 10, 2, 290}, Case{2, 300, 10, 2, 280},
                          Case{3, 20, 10, 1, -10}, Case{6, 300, 10, 1, 240}}) {
        // Two hits still leave two stars, and the third brings the lowest score of one. The total
        // may go below zero: a reward of 20 less 3 hits of 10 is -10.
        StuntEvent& stunt = Open<StuntEvent>({{.rewardValue = c.reward}, c.penalty});
        stunt.result.Damages = c.count;
        EXPECT_EQ(stunt.result.CalculateStars(), c.stars) << c.count;
        EXPECT_EQ(stunt.result.CalculateTotalReward(), c.total) << c.count;
    }
    // Valet parking: rules broken.
    for (const Case& c : {Case{0, 200, 5, 3, 200}, Case{1, 200, 5, 2, 195}, Case{2, 200, 5, 1, 190},
                          Case{3, 10, 5, 1, -5}, Case{5, 200, 5, 1, 175}}) {
        ValetParkingEvent& valet = Open<ValetParkingEvent>({{.rewardValue = c.reward}, "", 1, c.penalty});
        // The broken rules are counted in a global and not in the result, so it is set for each
        // case. Here the second one already brings the score down to one star: 200 less 2 times 5
        // is 190.
        VNLGameConstants::noOfRulesNotFollowed = c.count;
        EXPECT_EQ(valet.result.CalculateStars(), c.stars) << c.count;
        EXPECT_EQ(valet.result.CalculateTotalReward(), c.total) << c.count;
    }
    // Speed control: damages, counted from the health left and kept within 0..12.
    SpeedControlEvent& speed = Open<SpeedControlEvent>({{.rewardValue = 100}, 40, 10, 20});
    // The call also stores the count that the stars and the total below use, so it has to come
    // before them. One health left of 3 makes 2 damages, and 100 less 2 times 20 is 60.
    EXPECT_EQ(speed.result.GetDamageCount(1, 3), 2);
    EXPECT_EQ(speed.result.CalculateStars(), 2);
    EXPECT_EQ(speed.result.CalculateTotalReward(), 60);
    // 3 less -20 would be 23 and is held at 12, so the total is 100 less 240, or -140.
    EXPECT_EQ(speed.result.GetDamageCount(-20, 3), 12);
    EXPECT_EQ(speed.result.CalculateTotalReward(), -140);
    // More health than the maximum would give -2 damages and is held at 0, which brings back all
    // three stars.
    EXPECT_EQ(speed.result.GetDamageCount(5, 3), 0);
    EXPECT_EQ(speed.result.CalculateStars(), 3);
}

TEST_F(EventTest, ARemotePenaltyNearTheTopOfAnIntOrBelowZeroNeitherWrapsNorPays) {
    // Twelve damages by a penalty of a billion wrapped an int round to a gift; a penalty below 0 paid for each hit.
    struct Case {
        int count, reward, penalty, total;
    };
    // The total cost stops at a billion: 12 hits at a billion each leave 100 less 1,000,000,000. A
    // penalty below 0 counts as 0, so the reward of 100 stays whole. The reward is held between 0
    // and a billion, so -50 less 2 times 10 gives -20, not -70.
    const Case cases[] = {
        {12, 100, 1'000'000'000, -999'999'900}, {12, 100, 2'147'483'647, -999'999'900},
        {3, 100, -1'000'000'000, 100},          {2, -50, 10, -20},
        {2, 2'147'483'647, 0, 1'000'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{0} by {1}", c.count, c.penalty));
        StuntEvent& stunt = Open<StuntEvent>({{.rewardValue = c.reward}, c.penalty});
        stunt.result.Damages = c.count;
        EXPECT_EQ(stunt.result.CalculateTotalReward(), c.total);
        EXPECT_GE(stunt.result.GetDamagePenalty(), 0);
        ValetParkingEvent& valet = Open<ValetParkingEvent>({{.rewardValue = c.reward}, "", 1, c.penalty});
        VNLGameConstants::noOfRulesNotFollowed = c.count;
        EXPECT_EQ(valet.result.CalculateTotalReward(), c.total);
        SpeedControlEvent& speed = Open<SpeedControlEvent>({{.rewardValue = c.reward}, 40, 10, c.penalty});
        // With no health left of a maximum equal to the count, the damages come out as exactly
        // that count; 12, the largest used, just fits the upper limit.
        speed.result.GetDamageCount(0, c.count);
        EXPECT_EQ(speed.result.CalculateTotalReward(), c.total);
    }
}

}  // namespace
