/*
 * Checks the car's lamps and the on-screen controls tied to them: the headlight beam as seen in
 * the renderer's global values, tail and reverse lights under the pedals, and blinkers with their
 * buttons. The last test leaves the car out and feeds touch points to the steering wheel control,
 * reading its angle back.
 */
#include "engine/render/properties.h"
#include "engine/ui/frame.h"
#include "game/vehicle/controls/blinkers.h"
#include "game/vehicle/controls/steering.h"
#include "proving_ground.h"

namespace {

using LightsTest = ProvingGround;

// The red channel of the global beam colour stands for its brightness; zero means no beam.
float BeamBrightness() {
    return render::Globals().GetColor("_HeadlightC").r;
}

TEST_F(LightsTest, TheBeamGoesFromDippedToHighToOffAndLeavesWithTheCar) {
    SpawnSettled();
    car->ToggleUpperDipper();
    const float dippedReach = render::Globals().GetFloat("_Distance");
    EXPECT_GT(BeamBrightness(), 0);
    car->ToggleUpperDipper();
    EXPECT_GT(render::Globals().GetFloat("_Distance"), dippedReach);
    EXPECT_GT(BeamBrightness(), 0);
    car->ToggleUpperDipper();
    EXPECT_EQ(BeamBrightness(), 0);

    // The beam is switched on again first, so that destroying the car has something to clear.
    car->ToggleUpperDipper();
    DestroyNow(car->Self());
    EXPECT_EQ(BeamBrightness(), 0);
}

TEST_F(LightsTest, InTheManualReverseGearTheBackPedalBrakesWithTheTailLightsLitUntilTheGas) {
    SpawnSettled();
    car->OnNightTime(true);
    car->manualGearDrive = true;
    car->ReverGearOn(true);
    const auto lit = [&] { return car->brakeLightsObj.at(0)->IsActiveSelf(); };
    Pedals(0, -1);
    RunFor(0.5f);
    EXPECT_TRUE(car->brake);
    EXPECT_TRUE(lit()) << "still lit after the steps that followed the press";
    // The back pedal let go of, as the HUD does, and then the gas.
    car->CarAccelBack(0);
    car->CarAccelForward(1);
    RunFor(0.5f);
    EXPECT_FALSE(lit());
    EXPECT_LT(Pace(), -0.1f) << "the gas drives backwards in the reverse gear";
    EXPECT_TRUE(car->reverseLights.at(0)->IsActiveSelf());
}

TEST_F(LightsTest, ALeftBlinkerWorksOnACarWithoutRightLamps) {
    SpawnSettled();
    // Copied before the switch, so the lamp looked at is the one the car started with.
    const std::vector<Ref<Object>> left = car->leftBlinker;
    car->rightBlinker.clear();
    car->StartLeftBlinker(true);
    EXPECT_TRUE(car->isLeftBlinkerOn) << "the turn rules read this flag";
    EXPECT_TRUE(left.at(0)->IsActiveSelf());
    car->StartLeftBlinker(false);
    EXPECT_FALSE(car->isLeftBlinkerOn);
}

// A button for one side with its lit picture hidden. The caller joins the two buttons through
// otherBlinker.
Blinkers& AddButton(Blinkers::BlinkerType side) {
    Object& button = Object::Create("blinker");
    Blinkers& blinker = button.Add<Blinkers>();
    blinker.myType = side;
    blinker.myChild = button.AddChild("lit").SetActive(false);
    return blinker;
}

TEST_F(LightsTest, ABlinkerRunsItsFullTimeHoweverTheSidesWereSwitched) {
    SpawnSettled();
    Blinkers& left = AddButton(Blinkers::BlinkerType::Left);
    Blinkers& right = AddButton(Blinkers::BlinkerType::Right);
    left.otherBlinker = right;
    right.otherBlinker = left;

    left.StartBlinker();
    RunFor(3);
    right.StartBlinker();
    EXPECT_FALSE(car->isLeftBlinkerOn);
    EXPECT_TRUE(car->isRightBlinkerOn);
    RunFor(3);
    left.StartBlinker();
    // Left starts at 0 seconds, right at 3 and left again at 6. A timer left over from the first
    // press would end at 8, two seconds after the last one; the full 8 seconds show that the new
    // press counts afresh.
    EXPECT_NEAR(TimeUntil([&] { return !car->isLeftBlinkerOn; }), 8, 0.1f);
    EXPECT_FALSE(car->leftBlinker[0]->IsActive());
}

using SteeringTest = EngineTest;

TEST_F(SteeringTest, AFingerTurnsTheWheelToItsStopAndItSpringsBack) {
    Object& screen = Object::Create("screen");
    screen.Add<ui::Frame>();
    screen.Add<ui::Canvas>();
    Object& object = screen.AddChild("wheel");
    const Vec2 hub = object.Add<ui::Frame>().ScreenRect().Centre();
    Steering& wheel = object.Add<Steering>();
    // A point around the hub: 0 degrees lies along +y and 90 along +x.
    const auto at = [&](float degrees, float radius) {
        return hub + Vec2(std::sin(Radians(degrees)), std::cos(Radians(degrees))) * radius;
    };

    wheel.PressEvent(at(-80, 10));
    // So close to the hub a drag does not turn the wheel, but its direction is still remembered:
    // the next drag, from -60 to -20, gives 40 degrees and not the 60 from the press.
    wheel.DragEvent(at(-60, 10));
    EXPECT_EQ(wheel.wheelAngle, 0);
    wheel.DragEvent(at(-20, 90));
    EXPECT_NEAR(wheel.wheelAngle, 40, 0.1f);
    // Small steps keep the direction of turning clear as the finger passes 180 degrees. The last
    // point is 295.
    for (float degrees = -20; degrees < 300; degrees += 5) wheel.DragEvent(at(degrees, 90));
    EXPECT_EQ(wheel.GetAngle(), 1);

    wheel.ReleaseEvent(at(295, 90));
    RunFor(0.5f);
    // Half a second after release the wheel is still on its way back to the middle.
    EXPECT_NEAR(wheel.wheelAngle, 100, 7);
}

}  // namespace
