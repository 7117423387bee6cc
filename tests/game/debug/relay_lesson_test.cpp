/*
 * Checks the one lesson that is driven as a relay, where a SwitchCar hands the player from car to
 * car. Each test finds the relay by the flag in its record, makes a plan from it and builds the
 * scene, then looks at what the scene holds: the game manager, the cars in their container and the
 * main camera with its lesson components. The second test adds a traffic spawner of its own to see
 * it tied to that camera.
 */
#include "engine/animation/constraints.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/debug/register.h"
#include "game/debug/utilities/switch_car.h"
#include "game/level/scenes/level_scene.h"
#include "game/level/session/all_cars_container.h"
#include "game/level/session/game_manager.h"
#include "game/traffic/lanes/traffic_spawner.h"
#include "game/vehicle/cameras/older/car_cameras.h"
#include "game/vehicle/my_car_control.h"
#include "support/engine_test.h"

namespace {

class RelayLessonTest : public EngineTest {};

/// The lessons' file marks one lesson as a relay; its scene brings every car it needs, as no car is spawned.
TEST_F(RelayLessonTest, TheSceneHoldsACarForTheStartAndOneBeyondEachCheckpoint) {
    const LevelChapter& lessons = kLevelChapters[0];
    int relays = 0;
    for (int number = 1; number <= std::ssize(lessons.Records()); ++number) {
        // Levels are numbered from 1 and records from 0, so level 1 reads record 0.
        if (!lessons.Records().at(static_cast<size_t>(number - 1)).relay) continue;
        ++relays;
        // Called ahead of the build in both tests, so that whatever it registers is in place when
        // the scene is put together.
        RegisterDebug();
        const level_scene::Plan plan = level_scene::PlanOf(lessons, number);
        LoadScene([&](Object& root) { level_scene::Build(root, plan); });
        const GameManager& level = FindObject(GameManager::kObjectName)->Require<GameManager>();
        EXPECT_TRUE(level.multiParkingLevel);
        EXPECT_TRUE(level.switchCar) << "the checkpoints hand the wheel on";
        ASSERT_TRUE(Camera::Main());
        EXPECT_TRUE(Camera::Main()->Self().Get<CarCameras>()) << "the lesson camera rides on the main camera";
        EXPECT_TRUE(Camera::Main()->Self().Get<CameraDuck>()) << "and ducks under what stands in its way";
        const Collider* reach = Camera::Main()->Self().Get<Collider>();
        EXPECT_TRUE(reach && reach->IsTrigger());

        const SwitchCar* switcher = FindComponent<SwitchCar>();
        ASSERT_TRUE(switcher);
        // Position 0 is never driven: the first call hands over position 1, and each checkpoint the next one.
        ASSERT_EQ(switcher->cars.size(), plan.course.checkpoints.size() + 2);
        const AllCarsContainer* container = FindComponent<AllCarsContainer>();
        ASSERT_TRUE(container);
        for (const Ref<Object>& car : switcher->cars) {
            ASSERT_TRUE(car);
            EXPECT_TRUE(car->IsUnder(container->Self()));
            EXPECT_TRUE(car->Get<MyCarControl>()) << car->name << " can be driven";
        }
        const Vec3 start = level_scene::SpawnPose(plan.course).position;
        EXPECT_LT(glm::distance(switcher->cars[1]->Position(), start), 0.5f) << "the player sets off from the start";
        // Checkpoint i goes with car i + 2, past the unused first place and the starting car. With
        // 3 checkpoints the list holds 5 cars, and cars 2 to 4 are the ones looked at here.
        for (size_t i = 0; i < plan.course.checkpoints.size(); ++i) {
            // Turns the car's position into a distance along the route, the measure in which the
            // checkpoints are given, so that the two can be compared directly.
            const float along =
                plan.course.Way().Project(switcher->cars[i + 2]->Position(), plan.course.checkpoints[i], 30).distance;
            EXPECT_GT(along, plan.course.checkpoints[i]) << "car " << i + 2 << " waits beyond its checkpoint";
        }
    }
    // Also proves that the loop did its work: with no record marked, every expectation above would
    // be passed over and the test would succeed without checking anything.
    EXPECT_EQ(relays, 1);
}

/// Traffic is kept around the camera; a relay has no camera rig, and its traffic follows the lesson camera instead.
TEST_F(RelayLessonTest, TheTrafficSpawnerFollowsTheLessonCamera) {
    const LevelChapter& lessons = kLevelChapters[0];
    const auto relay = std::ranges::find_if(lessons.Records(), [](const auto& record) { return record.relay; });
    ASSERT_NE(relay, lessons.Records().end());
    RegisterDebug();
    // The offset from the first record counts from 0, so the 1 turns it into a level number: a
    // relay in the third record has offset 2 and is level 3.
    const level_scene::Plan plan =
        level_scene::PlanOf(lessons, static_cast<int>(relay - lessons.Records().begin()) + 1);
    LoadScene([&](Object& root) { level_scene::Build(root, plan); });
    Object& spawner = Object::Create("Spawner");
    auto& constraint = spawner.Add<ParentConstraint>();
    // Starts switched off and without a source, so the active constraint and its single source
    // seen below must be the work of AssignTrafficSpawnerToCamera. The spawner is made after the
    // scene so that the main camera is already there to be found.
    constraint.constraintActive = false;
    spawner.Add<AssignTrafficSpawnerToCamera>();
    RunFrames(3);
    ASSERT_TRUE(Camera::Main());
    EXPECT_TRUE(constraint.constraintActive);
    ASSERT_EQ(constraint.sources.size(), 1u);
    EXPECT_EQ(constraint.sources[0].object.Get(), &Camera::Main()->Self());
}

}  // namespace
