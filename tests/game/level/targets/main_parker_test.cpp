/*
 * Puts a car on bays laid out on the TargetGround lot and checks what the level controller learns
 * of it, mostly through the target number in currentParkingNumber. The usual path is AddTarget, a
 * few frames so that the bay gets going, Place or Roll for the car, then Reported or
 * ReportedNumber. Those two clear the number as they read it, so a call whose result is dropped is
 * there to discard older reports. The heading table at the top needs no scene.
 */
#include "engine/animation/animator.h"
#include "game/core/constants/level_results.h"
#include "game/vehicle/cameras/older/small_cameras.h"
#include "target_ground.h"

namespace {

using MainParkerTest = TargetGround;

// The car's yaw minus the bay's, wrapped round the circle, must lie strictly between 60 and 120. A
// car at 30 in a bay at 300 gives -270, which is 90 and passes; 359 in 300 gives 59 and fails.
TEST(ReverseHeadingTest, WantsAQuarterTurnToTheRightRoundTheCircle) {
    struct Case {
        float car, bay;
        bool right;
    };
    const Case cases[] = {
        {90, 0, true},   {61, 0, true},   {119, 0, true},   {60, 0, false},     {120, 0, false},
        {0, 0, false},   {180, 0, false}, {270, 0, false},  {30, 300, true},    {359, 300, false},
        {60, 330, true}, {45, 315, true}, {350, 270, true}, {0, 359.5f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsReverseHeadingRight(c.car, c.bay), c.right) << c.car << " in " << c.bay;
}

TEST_F(MainParkerTest, AReverseBayTakesTheCarOnlyFacingItsPlusX) {
    struct Case {
        float bayYaw, carYaw;
        bool reports;
    };
    // Yaws as the engine reads them back; the later bays need the wrap-around.
    const Case cases[] = {{0, 90, true},   {0, 0, false},   {0, 180, false},  {90, 180, true},
                          {300, 30, true}, {330, 60, true}, {330, 240, false}};
    // Numbers the target and spaces the bays 20 apart. The earlier bays stay on the lot, and their
    // triggers are only 8 wide, so the car touches one at a time.
    int number = 0;
    for (const Case& c : cases) {
        const Vec3 spot{number * 20.f, 0, 30};
        AddTarget({.number = number, .position = spot, .yaw = c.bayYaw, .reverse = true});
        RunFrames();
        Place(spot, c.carYaw);
        RunFor(0.5f);
        // Drops what was noted while the car settled; the three frames that follow must bring a
        // report of their own.
        Reported();
        RunFrames(3);
        EXPECT_EQ(Reported(), c.reports) << "bay " << c.bayYaw << ", car " << c.carYaw;
        // Takes the car out of the bay before the next one is built.
        Place({-40, 0, 0}, 0);
        RunFrames(2);
        ++number;
    }
}

TEST_F(MainParkerTest, ACarRestingInABayReportsOnEveryStep) {
    AddTarget({.number = 3, .position = {0, 0, 20}});
    RunFrames();
    Place({0, 0, 20}, 0);
    RunFor(1);
    ASSERT_LT(glm::length(car->MyRigidbody().Velocity()), 0.05f);
    for (int step = 0; step < 20; ++step) {
        // Clears the number so that the next frame has to write it again. Without this a single
        // report would satisfy all twenty steps.
        ReportedNumber();
        RunFrames();
        ASSERT_EQ(ReportedNumber(), 3) << "step " << step;
    }
}

TEST_F(MainParkerTest, ABayWaitsUntilTheCarHasSlowedBelowWalkingPace) {
    AddTarget({.number = 0, .position = {0, 0, 20}});
    RunFrames();
    Place({0, 0, 20}, 0);
    RunFor(1);
    // The two speeds bracket the limit: 0.45 must stay silent and 0.35 must report. Eleven steps
    // at 0.45 cover only about 0.1, so the car stays inside the bay throughout.
    for (const auto& [speed, reports] : {std::pair{0.45f, false}, {0.35f, true}}) {
        // A kinematic move reports its velocity, like a car rolling through.
        Roll(speed);
        // Drops the report left from standing still, or from the step in which the speed changed.
        Reported();
        bool any = false;
        for (int step = 0; step < 10; ++step) {
            Roll(speed);
            any |= Reported();
        }
        EXPECT_EQ(any, reports) << speed;
    }
}

TEST_F(MainParkerTest, EnablingABayEnlargesItsOwnFirstTriggerAndSwitchesOffTheRest) {
    MainParker& first = AddTarget({.number = 0, .position = {0, 0, 20}});
    // Starts inactive, so its setup is seen to happen on enabling and not only when the scene is
    // built.
    MainParker& second = AddTarget({.number = 1, .position = {20, 0, 20}, .triggers = 3, .active = false});
    RunFrames();
    second.Self().SetActive(true);
    RunFrames();

    for (const MainParker* bay : {&first, &second}) {
        const Object& target = bay->Self();
        // The trigger built as 8 by 1 by 6 becomes 8 by 2 by 4.5, and the lift of 1 puts its
        // underside back on the ground.
        EXPECT_EQ(target.Child(0).LocalScale(), Vec3(1, 2, 0.75f));
        EXPECT_EQ(target.Child(0).LocalPosition(), Vec3(0, 1, 0));
        EXPECT_TRUE(target.Child(0).IsActive());
        for (int i = 1; i < target.ChildCount(); ++i) {
            EXPECT_FALSE(target.Child(i).IsActiveSelf());
            EXPECT_FALSE(target.Child(i).Get<ParkCheck>()->IsEnabled());
        }
    }
}

TEST_F(MainParkerTest, ACheckpointCountsOnceAtAnySpeedAndAnEndSpotOnlyAtRest) {
    MainParker& checkpoint = AddTarget({.number = 4, .position = {0, 0, 20}, .checkpoint = true, .triggers = 2});
    MainParker& end =
        AddTarget({.number = 5, .position = {0, 0, 60}, .checkpoint = true, .endSpot = true, .triggers = 1});
    RunFrames();
    Place({0, 0, 0}, 0);
    RunFor(0.5f);
    std::vector<int> reports;
    while (CarPosition().z < 60) {
        // At 10 a second each step moves the car 0.2, so it spends many steps inside the
        // checkpoint. A repeated report would add a second 4 to the list.
        Roll(10);
        if (const int number = ReportedNumber(); number != kNone) reports.push_back(number);
    }
    EXPECT_EQ(reports, std::vector<int>{4}) << "the end spot is passed at speed";
    // The checkpoint has used up its count, while the end spot, passed without a report, still has
    // its one check left.
    EXPECT_EQ(checkpoint.checks, 0);
    EXPECT_EQ(end.checks, 1);

    // The loop ended with the car at the end spot's centre. A zero roll keeps it there with no
    // velocity, which is what the end spot waits for.
    Roll(0);
    RunFor(0.2f);
    EXPECT_EQ(ReportedNumber(), 5);
}

TEST_F(MainParkerTest, AnotherDriverReachingARaceTargetFirstLosesTheLevel) {
    // In the second round the level has already ended, so the rival's arrival must change nothing.
    for (const bool alreadyWon : {false, true}) {
        GameManager::levelEnd = alreadyWon;
        level->currentGameState = GameManager::AllGameStates::WAITING;
        MainParker& target = AddTarget({.number = 0, .position = {0, 0, 20}, .triggers = 1});
        target.Self().Child(0).Get<ParkCheck>()->checkForAi = true;
        RunFrames();
        Object& rival = lot->AddChild("rival", {0, 0.5f, 20});
        rival.tag = "Obstacles";
        AddKinematicBody(rival);
        rival.Add<BoxCollider>(Vec3(2, 1, 4));
        // No loss yet after 1.7 seconds; it must come within the next 0.2, so the rival has to
        // stay on the target for a while.
        RunFor(1.7f);
        EXPECT_EQ(level->currentGameState, GameManager::AllGameStates::WAITING);
        // Seen in the frame of the loss, before the controller turns to its revive panel.
        const bool lost =
            RunUntil([&] { return level->currentGameState == GameManager::AllGameStates::GAMELOSE; }, 0.2f);
        EXPECT_EQ(lost, !alreadyWon);
        level->currentGameState = GameManager::AllGameStates::WAITING;
        // Both go before the next round, which lays a target with the same number on the same
        // spot.
        DestroyNow(target.Self());
        DestroyNow(rival);
        RunFrames();
    }
}

TEST_F(MainParkerTest, TheCameraButtonBeckonsOnACheckpointAndSettlesFiveSecondsLater) {
    MainParker& parker = AddTarget({.number = 0, .position = {0, 0, 20}, .checkpoint = true});
    Object& button = lot->AddChild("camera button");
    Animator& animator = button.Add<Animator>();
    for (const char* state : {"Empty", "pingpong2", "reverse cam anim"}) animator.AddState(state).Loop();
    button.Add<CamAutoStop>();
    parker.cameraBtn = button;
    RunFor(6);  // The stop scheduled at its start has passed.

    Place({0, 0, 20}, 0);
    ASSERT_TRUE(RunUntil([&] { return animator.IsInState("pingpong2"); }, 3));
    RunFor(4);
    EXPECT_TRUE(animator.IsInState("pingpong2"));
    // 5.5 seconds in all since the beckoning was seen, against 4 at the check before, so the
    // return falls between the two.
    RunFor(1.5f);
    EXPECT_TRUE(animator.IsInState("Empty"));
}

}  // namespace
