#include "game/core/constants/level_results.h"
#include "game/core/constants/settings.h"
#include "target_ground.h"

namespace {

class AutoParkingTest : public TargetGround {
protected:
    AutoParking& AddAssistedBay(bool stopHere) {
        AutoParking* assistance = nullptr;
        Build([&] {
            MainParker& bay = BuildTarget({.number = 0});
            assistance = &bay.Self().Add<AutoParking>();
            assistance->isStopHere = stopHere;
        });
        RunFrames();
        return *assistance;
    }

    bool IsHeld() const { return car->MyRigidbody().IsKinematic(); }
    float Position() const { return CarPosition().x; }
};

TEST_F(AutoParkingTest, AStopHereBayGlidesTheCarInAndHandsItBack) {
    AutoParking& assistance = AddAssistedBay(true);
    Place({-3.5f, 0, 0.5f}, 90);  // At the mouth of the bay, facing into it along its +X.
    RunFrames(2);
    ASSERT_TRUE(assistance.IsEngaged());
    ASSERT_TRUE(IsHeld());

    // Each step covers half a step's share of the way left, until half a metre remains.
    const float before = Position();
    RunFrames();
    EXPECT_NEAR(Position(), before + (0 - before) * 0.5f * clocks::kPhysicsStep, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return std::abs(Position()) <= 0.5f; }, 10));
    EXPECT_TRUE(IsHeld());
    RunFor(0.9f);
    EXPECT_TRUE(IsHeld());
    RunFor(0.2f);
    EXPECT_FALSE(IsHeld());
    EXPECT_TRUE(assistance.IsEngaged());

    // Driven off and back in, the car is taken over and handed back again.
    Place({-30, 0, 0}, 90);
    RunFrames(2);
    EXPECT_FALSE(assistance.IsEngaged());
    Place({-3.5f, 0, 0.5f}, 90);
    RunFrames(2);
    EXPECT_TRUE(IsHeld());
    EXPECT_TRUE(RunUntil([&] { return !IsHeld(); }, 10));
}

TEST_F(AutoParkingTest, ABayThatHoldsTheCarLetsGoWhenItIsSwitchedOff) {
    AutoParking& assistance = AddAssistedBay(false);
    Place({-3.5f, 0, 0.5f}, 90);
    ASSERT_TRUE(RunUntil([&] { return std::abs(Position()) <= 0.5f; }, 10));
    RunFor(2);
    EXPECT_TRUE(IsHeld());
    assistance.Self().SetActive(false);
    RunFrames();
    EXPECT_FALSE(IsHeld());
}

TEST_F(AutoParkingTest, LeavesAloneACarFacingOutOrStoppedByAnotherFeature) {
    AutoParking& assistance = AddAssistedBay(true);
    Place({-3.5f, 0, 0.5f}, 270);
    RunFor(1);
    EXPECT_FALSE(assistance.IsEngaged());
    EXPECT_FALSE(IsHeld());

    // A stop made elsewhere, such as the police's, lasts while the car is away from the bay.
    Place({-30, 0, 0}, 270);
    RunFrames(2);
    car->StopVehicle();
    RunFor(1);
    EXPECT_TRUE(IsHeld());
}

TEST_F(AutoParkingTest, TheBayDoesNotReportWhileThePoliceHaveTheCar) {
    AddAssistedBay(true);
    Place({0, 0, 0.5f}, 90);
    for (const bool stopped : {true, false}) {
        VNLGameConstants::isCopBustingStarted = stopped;
        RunFrames();
        Reported();
        RunFor(0.2f);
        EXPECT_EQ(Reported(), !stopped);
    }
}

TEST_F(AutoParkingTest, DoesNothingWhileTheSettingIsOff) {
    VNLGameConstants::AutoParkingOn = false;
    AutoParking& assistance = AddAssistedBay(true);
    Place({-3.5f, 0, 0.5f}, 90);
    RunFor(1);
    EXPECT_FALSE(assistance.IsEngaged());
    EXPECT_FALSE(IsHeld());

    // Switched off while it holds the car, it lets the car go rather than leave it frozen.
    VNLGameConstants::AutoParkingOn = true;
    Place({-30, 0, 0}, 90);
    RunFrames(2);
    Place({-3.5f, 0, 0.5f}, 90);
    RunFrames(2);
    ASSERT_TRUE(IsHeld());
    VNLGameConstants::AutoParkingOn = false;
    RunFrames(2);
    EXPECT_FALSE(IsHeld());
    EXPECT_FALSE(assistance.IsEngaged());
}

TEST(LinePlaneIntersectionTest, MeetsThePlaneAheadOrBehindAndNeverWhenParallel) {
    struct Case {
        Vec3 from, direction;
        bool meets;
        Vec3 point;
    };
    const Case cases[] = {
        {{-4, 0, 1}, {1, 0, 0}, true, {0, 0, 1}},
        {{4, 0, 1}, {1, 0, 0}, true, {0, 0, 1}},
        {{-4, 0, 1}, {0, 0, 1}, false, {0, 0, 0}},
        {{-3, 0, -3}, Normalized({1, 0, 1}), true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vec3 point{9};
        EXPECT_EQ(AutoParking::LinePlaneIntersection(point, c.from, c.direction, {1, 0, 0}, {0, 0, 0}), c.meets);
        EXPECT_NEAR(glm::distance(point, c.point), 0, 1e-4f) << c.from.x << ", " << c.from.z;
    }
}

}  // namespace
