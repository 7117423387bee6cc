/*
 * Runs a relay of two cars through a timed level, where finishing a bay with one car passes
 * control, and the time left, to the next. The level is loaded first with the TimeTrail and two
 * targets, then the cars are added under the scene root, and carchanging(0) puts the first in
 * play. A call to GameManager::Parked sets off the handover.
 */
#include "game/level/session/time_trail.h"
#include "engine/physics/body.h"
#include "engine/scene/templates.h"
#include "game/level/session/targets/main_parker.h"
#include "game/vehicle/spawning/car_template.h"
#include "level_test.h"

namespace {

TEST_F(LevelTest, ARelayHandsTheWheelToTheNextCarWithItsOwnTime) {
    TimeTrail* relay = nullptr;
    LoadLevel([&](GameManager& level) {
        level.isTimetrial = true;
        level.maxTimeInSeconds = 60;
        relay = &sceneRoot->AddChild("Relay").Add<TimeTrail>();
        relay->timers = {30, 20};
        for (int i = 0; i < 2; ++i) {
            Object& target = sceneRoot->AddChild(Format("Target {0}", i), {0, 0, 30.f * static_cast<float>(i + 1)});
            target.SetActive(i == 0);
            MainParker& parker = target.Add<MainParker>();
            parker.myParkingNumber = i;
            level.allParkings.push_back(parker);
        }
        level.tt = *relay;
        level.multiParkingLevel = true;  // The relay's cars are the level's; none is spawned.
    });
    for (float x : {-20.f, 20.f}) {
        Object* car = Instantiate(CarTemplatePath(VNLGameConstants::DefaultCar), sceneRoot, [x](Object& root) {
            root.SetPosition({x, 0.55f, 0});
        });
        relay->cars.push_back(*car);
    }
    // Gives the level its myCar, since none was spawned; the second car waits kinematic with its
    // control disabled until the handover.
    relay->carchanging(0);
    RunFor(1);
    Object& first = *relay->cars[0];
    Object& second = *relay->cars[1];
    EXPECT_EQ(Level().myCar.Get(), first.Get<MyCarControl>());
    EXPECT_TRUE(second.Get<Body>()->IsKinematic());
    EXPECT_FALSE(second.Get<MyCarControl>()->IsEnabled());

    Touch();
    RunFor(2);
    // Read before the report because unused time carries over: about 28 s left plus the second
    // timer's 20 s makes a new limit near 48 s.
    const int left = Level().timeRemaining;
    EXPECT_NEAR(left, 28, 1) << "the first car has its own 30 s";
    Level().Parked(0, "", false);  // The first car stands in its bay.
    EXPECT_EQ(Level().successCount, 1);
    EXPECT_EQ(Level().myCar.Get(), second.Get<MyCarControl>());
    EXPECT_FALSE(second.Get<Body>()->IsKinematic());
    EXPECT_EQ(Level().maxTimeInSeconds, left + 20);
    EXPECT_TRUE(first.Get<Body>()->IsKinematic());
    // 1.5 s and then 1 s more put the two checks on either side of the 2 s mark.
    RunFor(1.5f);
    EXPECT_TRUE(first.IsActive());
    RunFor(1);
    EXPECT_FALSE(first.IsActive()) << "the finished car vanishes 2 s later";
}

}  // namespace
