/*
 * Drives a car over flat, tilted and stepped ground through the fixture's pedal and steering
 * helpers, and measures how it settles, accelerates, brakes, turns, climbs and recovers. A test
 * spawns the car, sets the controls, lets simulated time pass with RunFor or RunUntil, then reads
 * position, heading, pace or gear. The car starts facing along z, so z is distance covered and x
 * is drift to the side. Static game settings such as the ABS and gearbox switches are set before
 * the car is spawned or before the stretch they govern.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/settings.h"
#include "proving_ground.h"

namespace {

// 50 km/h in metres per second, about 13.9, to compare with Pace().
constexpr float kTownSpeed = 50 / 3.6f;

using HandlingTest = ProvingGround;

TEST_F(HandlingTest, SettlesAfterTheDrop) {
    Spawn();
    RunFor(1.5f);
    EXPECT_LT(glm::length(car->MyRigidbody().Velocity()), 0.01f);
    EXPECT_NEAR(Position().y, 0, 0.01f);
}

TEST_F(HandlingTest, StandsOnASlopeWhicheverWayItFaces) {
    // 8.53 degrees is a grade of about 15 percent. The tilt about x points the car along the
    // slope, and the one about z stands it across.
    for (const Vec3& tilt : {Vec3(8.53f, 0, 0), Vec3(0, 0, 8.53f)}) {
        ground->SetLocalEuler(tilt);
        SpawnSettled();
        car->CarHandBrake(true);
        RunFor(1);
        // The start is read a second after the handbrake goes on, so the car's give as it takes up
        // the slope does not count as creeping.
        const Vec3 start = Position();
        RunFor(10);
        EXPECT_LT(glm::distance(start, Position()), 0.01f);
    }
}

TEST_F(HandlingTest, ReachesTownSpeedAndStopsStraight) {
    for (const bool abs : {true, false}) {
        VNLGameConstants::ABSOn = abs;
        SpawnSettled();
        Pedals(1, 0);
        const float seconds = TimeUntil([&] { return Pace() >= kTownSpeed; });
        // Anything from 3 to 6 seconds passes.
        EXPECT_NEAR(seconds, 4.5f, 1.5f);
        EXPECT_EQ(car->currentGear, 2);

        const Vec3 start = Position();
        Pedals(0, -1);
        // Stops at the first moment without forward pace, because a back pedal held longer drives
        // the car backwards and would spoil the distance.
        ASSERT_TRUE(RunUntil([&] { return Pace() <= 0; }));
        EXPECT_LT(Position().z - start.z, 20);
        EXPECT_NEAR(Heading(), 0, 0.5f);
        RecordProperty("seconds_to_50", Format("{0:F2}", seconds));
        RecordProperty("metres_to_stop", Format("{0:F1}", Position().z - start.z));
    }
}

TEST_F(HandlingTest, HoldsALineAtTopSpeedAndSurvivesFullLockThere) {
    SpawnSettled();
    car->carSetting.LimitForwardSpeed = 150;
    Pedals(1, 0);
    ASSERT_TRUE(RunUntil([&] { return car->speed >= 150; }, 90));
    RunFor(5);
    EXPECT_NEAR(Position().x, 0, 0.5f);
    EXPECT_LT(car->speed, 152);

    VNLGameConstants::ABSOn = false;
    for (int swerve = 0; swerve < 6; ++swerve) {
        car->CarSteer(swerve % 2 ? -1 : 1);
        // The expected result is a timeout: for 1.5 seconds after each swerve the car neither
        // leans past about 18 degrees (cosine 0.95) nor travels backwards.
        EXPECT_FALSE(RunUntil([&] { return car->Self().Up().y < 0.95f || Pace() < 0; }, 1.5f)) << "tipped or spun";
    }
}

TEST_F(HandlingTest, TheEngineRisesWithTheRevsAndFallsAtEachUpShiftWithAClunk) {
    SpawnSettled();
    const AudioSource& engine = *car->carSounds.HighEngine;
    const float idle = engine.pitch;
    Pedals(1, 0);
    int gear = 1, shifts = 0;
    float highest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition itself runs half a second more after a shift, to hear the pitch fall
            // from the peak taken just before. Shifts count once per rise seen, so 3 shifts from
            // gear 1 to 4 also prove that no gear was skipped.
            if (car->currentGear > gear) {
                ++shifts;
                gear = car->currentGear;
                EXPECT_TRUE(car->carSounds.switchGear->IsPlaying()) << gear;
                const float peak = engine.pitch;
                RunFor(0.5f);
                EXPECT_LT(engine.pitch, peak - 0.1f) << gear;
            }
            highest = std::max(highest, engine.pitch);
            return gear == 4;
        },
        40));
    EXPECT_EQ(shifts, 3);
    EXPECT_GT(highest, idle + 0.5f);
}

TEST_F(HandlingTest, TurnsAboutInsideAJunction) {
    SpawnSettled();
    car->CarSteer(1);
    float widest = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The comparison becomes full gas or none, which holds the pace near 4.
        Pedals(Pace() < 4, 0);
        widest = std::max(widest, Position().x);
        // A right turn raises the heading to 180, where it wraps to -180, so this becomes true
        // just past half a turn. By then the largest x is the width of the turning circle.
        return Heading() < -90;
    }));
    EXPECT_LT(widest, 11.5f);
    RecordProperty("turning_circle", Format("{0:F1}", widest));
}

TEST_F(HandlingTest, ClimbsAKerb) {
    // The slab is 100 deep around z = 54, so its edge is at z = 4, and 0.3 thick around the
    // ground's level, which leaves a step of 0.15.
    AddSlab(*ground, {0, 0, 54}, {99, 0.3f, 100});
    SpawnSettled();
    ASSERT_TRUE(RunUntil([&] {
        Pedals(Pace() < 1.5f, 0);
        return Position().z > 10;
    }));
    EXPECT_NEAR(Position().y, 0.15f, 0.02f);
}

TEST_F(HandlingTest, AStoppedCarHeldUpWithoutAFloorKeepsItsWheelsInTheArches) {
    SpawnSettled();
    const Object& wheel = *car->carWheels.wheels.frontLeft;
    // Local height, so that lifting the whole car leaves the expected value unchanged.
    const float standing = wheel.LocalPosition().y;
    car->StopVehicle();
    car->Self().SetPosition(Position() + kUp * 3.f);
    RunFor(0.5f);
    EXPECT_NEAR(wheel.LocalPosition().y, standing, 0.05f) << "a display car on a stand";
}

TEST_F(HandlingTest, RollsBackOffItsSide) {
    Spawn();
    car->Self().SetPose({{0, 1.2f, 0}, Euler(0, 0, 88)});
    RunFor(6);
    EXPECT_GT(car->Self().Up().y, 0.99f);
}

TEST_F(HandlingTest, StaysSaneUnderRandomInputAndAbsurdSettings) {
    VNLGameConstants::curMode = ChapterMode::SEASONS;
    VNLGameConstants::curSeason = SeasonsMode::SNOW;
    Random random(7);
    SpawnSettled();
    for (int i = 0; i < 300; ++i) {
        // Negating the second draw gives 0 or -1, the range of the back pedal. The fixed seed
        // makes a failing round repeatable.
        Pedals(random.Chance(0.6f), -random.Chance(0.4f));
        car->CarSteer(random.Range(-1.f, 1.f));
        car->CarHandBrake(random.Chance(0.1f));
        car->active = random.Chance(0.95f);
        car->carSetting.carPower = random.Chance(0.5f) ? 1000 : 120;
        if (random.Chance(0.1f)) car->slip = 0;
        RunFrames(random.Range(1, 15));
        ASSERT_LT(std::abs(Position().y), 0.5f) << i;
        ASSERT_TRUE(std::isfinite(car->motorRPM));
    }
}

TEST_F(HandlingTest, TheManualGearboxReversesOnTheGasAndBrakesOnTheBackPedal) {
    VNLGameConstants::IsManualTransmission = true;
    SpawnSettled();
    car->CarAccelForward(1);
    RunFor(1);
    Pedals(0, -1);
    RunFor(3);
    // In the manual gearbox the held back pedal brings the car to rest and keeps it there, where
    // the automatic would go on into reverse.
    EXPECT_NEAR(Pace(), 0, 0.05f);

    car->CarAccelBack(0);
    car->ReverGearOn(true);
    car->CarAccelForward(1);
    RunFor(1);
    EXPECT_LT(Pace(), -2);
    EXPECT_TRUE(car->reverseLights[0]->IsActive());
    Pedals(0, -1);
    RunFor(2);
    EXPECT_NEAR(Pace(), 0, 0.05f);
}

TEST_F(HandlingTest, EveryCarLandsDrivesTurnsBrakesAndReverses) {
    for (const std::string& id : fleet::Ids()) {
        SCOPED_TRACE(id);
        // True only if the goal came within the time limit with the car still upright and on the
        // ground. An upset also ends the run, so a car that tips fails at once instead of using up
        // its time. The legs follow on from each other: the turn starts at the pace the first leg
        // reached.
        const auto drive = [&](float gas, float back, float steering, const std::function<bool()>& goal) {
            Pedals(gas, back);
            car->CarSteer(steering);
            const auto upset = [&] { return car->Self().Up().y < 0.97f || std::abs(Position().y) > 0.1f; };
            return RunUntil([&] { return goal() || upset(); }, 6) && !upset();
        };
        Spawn(id);
        RunFor(1.5f);
        EXPECT_NEAR(Position().y, 0, 0.02f);
        EXPECT_TRUE(drive(1, 0, 0, [&] { return Pace() > 9; }));
        EXPECT_TRUE(drive(1, 0, 1, [&] { return Heading() > 60; }));
        EXPECT_TRUE(drive(0, -1, 0, [&] { return Pace() < -2; }));
    }
}

}  // namespace
