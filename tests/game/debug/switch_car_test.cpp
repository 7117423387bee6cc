/*
 * Lays out a lesson with several waiting cars and follows which one is driven as checkpoints are
 * reached, the switcher is called or keys are pressed. The fixture loads the level with its
 * targets, spawns the cars, then hands the finished list to the switcher. The tests read the
 * result from the cars themselves together with the level's current car and the camera's target,
 * so a handover that moves just one of these fails.
 */
#include "game/debug/utilities/switch_car.h"

#include "engine/physics/body.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "game/debug/register.h"
#include "game/level/debug_link.h"
#include "game/level/screens/older/level_flags.h"
#include "game/level/session/level_test.h"
#include "game/level/session/targets/main_parker.h"
#include "game/vehicle/cameras/older/car_cameras.h"
#include "game/vehicle/spawning/car_template.h"

namespace {

/// A multi-car lesson as its scene is laid out: waiting cars, checkpoints, a finish and the lesson camera.
class SwitchCarTest : public LevelTest {
protected:
    void LoadRelay(int cars, int checkpoints) {
        LoadLevel([&](GameManager& level) {
            level.multiParkingLevel = true;
            Object& eye = sceneRoot->AddChild("Main Camera");
            eye.tag = "MainCamera";
            eye.Add<Camera>();
            eye.Add<CarCameras>();
            // The bound is inclusive, so there is one target more than there are checkpoints:
            // LoadRelay(3, 1) makes target 0, a checkpoint, and target 1, the finish. Target 0
            // alone starts active.
            for (int i = 0; i <= checkpoints; ++i) {
                Object& target = sceneRoot->AddChild(Format("Target {0}", i), {0, 0, 40.f * static_cast<float>(i + 1)});
                target.SetActive(i == 0);
                MainParker& parker = target.Add<MainParker>();
                parker.myParkingNumber = i;
                parker._checkpoint = i < checkpoints;
                level.allParkings.push_back(parker);
            }
        });
        for (int i = 0; i < cars; ++i) {
            const float x = -30.f + 15.f * static_cast<float>(i);
            waiting.push_back(*Instantiate(CarTemplatePath(VNLGameConstants::DefaultCar), sceneRoot, [x](Object& car) {
                car.SetPosition({x, 0.55f, 0});
            }));
        }
        RegisterDebug();
        LevelDebug::addCarSwitcher(sceneRoot->AddChild("Car switcher"), Level(), waiting);
        // By the end of this second the first handover is over: the tests find position 1 driven
        // without having called Switch.
        RunFor(1);
        switcher = sceneRoot->FindDescendant("Car switcher")->Get<SwitchCar>();
    }

    /// The car that the level drives, by its list position; -1 for none.
    int Driven() const {
        int driven = -1;
        for (int i = 0; i < std::ssize(waiting); ++i) {
            // A driven car has both a body that physics moves and enabled controls; a car with one
            // of the two counts as parked.
            const bool free = !waiting[i]->Get<Body>()->IsKinematic() && waiting[i]->Get<VehicleControl>()->IsEnabled();
            if (!free) continue;
            EXPECT_EQ(driven, -1) << "only one car is driven at a time";
            driven = i;
        }
        if (driven >= 0) {
            EXPECT_EQ(Level().myCar.Get(), waiting[driven]->Get<MyCarControl>());
            EXPECT_EQ(CarCameras::instance->target.Get(), waiting[driven].Get());
        }
        return driven;
    }

    static void PressSwitchingKeys() {
        for (Key key : {Key::H, Key::J}) {
            input::PostKey(key, true);
            RunFrames();
            input::PostKey(key, false);
            RunFrames();
        }
    }

    std::vector<Ref<Object>> waiting;
    SwitchCar* switcher = nullptr;
};

TEST_F(SwitchCarTest, EachCheckpointHandsTheWheelToTheNextCarAndTheLastTargetWins) {
    LoadRelay(3, 1);
    EXPECT_EQ(Driven(), 1) << "the first call hands over position 1, never 0";
    EXPECT_EQ(switcher->counter, 1);
    Touch();
    RunFor(1);
    // Target 0 is a checkpoint, so parking on it passes the wheel from car 1 to car 2 and the
    // lesson goes on.
    Level().Parked(0, "", true);
    EXPECT_EQ(Driven(), 2);
    Level().myCarRigidbody->SetVelocity(Vec3(0));
    Level().Parked(1, "", false);
    RunFrames(2);
    EXPECT_TRUE(GameData::levelWon) << "the last car finishes the lesson";
}

TEST_F(SwitchCarTest, PastTheLastCarEveryCarIsParked) {
    LoadRelay(3, 2);
    // The relay already stands at position 1, so this call reaches 2, the last of three cars, and
    // the next one runs past the end.
    switcher->Switch();
    EXPECT_EQ(Driven(), 2);
    switcher->Switch();
    EXPECT_EQ(Driven(), -1);
    for (const Ref<Object>& car : waiting) EXPECT_TRUE(car->IsActive());
}

// On a keyboard H would otherwise skip cars until none is driven, and the lesson could not be finished.
TEST_F(SwitchCarTest, ThePlayersKeysSwitchNothing) {
    // Five cars are needed because cars[4] is read below.
    LoadRelay(5, 3);
    PressSwitchingKeys();
    EXPECT_EQ(Driven(), 1);
    EXPECT_EQ(switcher->cars[4], waiting[4]);
}

TEST_F(SwitchCarTest, ADevelopersKeysSwitchTheCarAndPutTheFirstInTheFifthPlace) {
    platform::SetDeveloper(true);
    LoadRelay(5, 3);
    PressSwitchingKeys();
    // One press moves the wheel from position 1 to 2; the other puts the first car at index 4.
    EXPECT_EQ(Driven(), 2);
    EXPECT_EQ(switcher->cars[4], waiting[0]);
    platform::SetDeveloper(false);
}

}  // namespace
