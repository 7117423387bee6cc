/*
 * Drives a fall test through a loaded lesson and judges it by its public state and the lines it
 * leaves in the developer console. The fixture starts the pass, then the tests advance game time
 * to points between car changes and check there. Those waits add up, so changing one shifts every
 * later check in the same test.
 */
#include "game/debug/automation/car_fall_test.h"

#include "engine/physics/body.h"
#include "engine/platform/platform.h"
#include "game/debug/console/dev_console.h"
#include "game/level/session/level_test.h"

namespace {

constexpr char kOkay[] = "<color=green>--- car is Okay! : </color> ";
constexpr char kProblem[] = "<color=red>--- car has problem : </color> ";

/// A lesson with the fall test beside it, its pass started as the T key would.
class CarFallTestTest : public LevelTest {
protected:
    void SetUp() override {
        platform::SetDeveloper(true);  // A developer run has the test models of the downloadable cars.
        LevelTest::SetUp();
        LoadLevel();
        RunFor(1);
        Object& holder = Object::Create("fall test");
        test = holder.Add<CarFallTest>();
        RunFrames();
        test->localKeyPressAgain = true;
        RunFrames();
    }

    void TearDown() override { platform::SetDeveloper(false); }

    /// Game time, which the test runs six times faster than real time.
    static void RunGame(float seconds) { RunFor(seconds / clocks::TimeScale()); }

    // Matches by prefix, so text after the car's name doesn't matter, but a name that begins
    // another car's name would count both.
    static int Count(std::string_view wanted) {
        return static_cast<int>(std::ranges::count_if(
            DevConsole::Lines(), [&](const std::string& line) { return line.starts_with(wanted); }));
    }

    Ref<CarFallTest> test;
};

TEST_F(CarFallTestTest, EachCatalogueCarStandsOnTheSpotInTurnAndACarThatFallsIsReportedOnce) {
    ASSERT_GE(test->totalNumOfCars, CarFallTest::kLeastCatalogue);
    EXPECT_FALSE(Level().myCar) << "the player's car makes room for the cars under test";
    RunGame(5.2f);
    ASSERT_TRUE(test->temp);
    EXPECT_EQ(test->counter, 1);
    EXPECT_EQ(Level().myCar.Get(), test->temp->Get<MyCarControl>());
    RunGame(4.5f);
    EXPECT_EQ(Count(kOkay + test->carNames[0]), 1) << "the first car stood still";
    // The waits now total 10.3 game seconds: car one was up by 5.2, its verdict was in by 9.7, and
    // car two has replaced it.
    RunGame(0.6f);
    ASSERT_TRUE(test->temp);
    EXPECT_EQ(test->counter, 2);
    // The velocity is set anew before each of three frames, so a report made per frame would count
    // 3, not 1.
    for (int step = 0; step < 3; ++step) {
        test->temp->Get<Body>()->SetVelocity({0, 30, 0});  // Flung off the spot, as a fall would.
        RunFrames();
    }
    EXPECT_EQ(Count(kProblem + test->carNames[1]), 1) << "reported once, however long it falls";
    EXPECT_EQ(Count(Format("<color=red>--- level number : </color> {0} car has problem", Level().thisLevelNumber)), 1);
    RunGame(4.5f);
    EXPECT_EQ(Count(kOkay + test->carNames[1]), 0);
    // This index is zero-based: the second car is 1 here while counter reads 2.
    EXPECT_EQ(test->lastProblemCarNum, 1);
}

TEST_F(CarFallTestTest, ALaterInstanceLeavesTheFirstInPlaceAndTheStopRequestEndsThePass) {
    Object& second = Object::Create("second fall test");
    second.Add<CarFallTest>();
    RunFrames(2);
    EXPECT_FALSE(FindObject("second fall test"));
    EXPECT_EQ(CarFallTest::instance.Get(), test.Get());

    test->forceStopBool = true;
    // Twelve game seconds outlast the 10.3 in which the other test sees two cars placed, so a zero
    // counter shows the stop worked.
    RunGame(12);
    EXPECT_EQ(test->counter, 0) << "no car was placed once the stop was asked for";
}

}  // namespace
