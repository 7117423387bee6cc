#include <set>

#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "game/events/courses/event_courses.h"
#include "game/events/scene/open_world_event_check_points.h"
#include "game/level/session/targets/main_parker.h"
#include "game/traffic/course/course_rules.h"
#include "game/vehicle/spawning/initialize_car_position.h"
#include "support/engine_test.h"

namespace {

constexpr EventKindId kKinds[] = {EventKindId::SpeedControl, EventKindId::ValetParking, EventKindId::Stunts};

std::set<std::string> BuiltInCars() {
    std::set<std::string> cars;
    const Json catalogue = assets::ReadJson("cars/catalogue.json");
    for (const Json& car : catalogue["cars"].Items()) {
        if (!car["download"].Bool()) cars.insert(car["id"].String());
    }
    return cars;
}

/// Every list offers more than six ids, or the played list would soon hold them all; valet ids ascend without gaps
/// in each city, and only valet courses lie in Washington.
TEST(EventCoursesTest, EachListOffersMoreThanSixIdsAndValetListsRunWithoutGaps) {
    for (EventKindId kind : kKinds) {
        std::map<bool, std::vector<int>> ids;
        for (const EventCourseRecord& record : event_courses::Records(kind))
            ids[record.washington].push_back(record.eventId);
        EXPECT_GT(ids[false].size(), 6u) << "LA, kind " << static_cast<int>(kind);
        if (kind != EventKindId::ValetParking) {
            EXPECT_TRUE(ids[true].empty());
            continue;
        }
        EXPECT_GT(ids[true].size(), 6u) << "Washington";
        for (const auto& [city, list] : ids) {
            for (size_t i = 1; i < list.size(); ++i) EXPECT_EQ(list[i], list[i - 1] + 1) << "washington " << city;
        }
        EXPECT_LT(ids[false].back(), ids[true].front()) << "the two cities' valet ids must not overlap";
    }
}

/// Each course fits its city as written: the route can be driven, its rules and finish have room, the speed target
/// can be reached and held on every lane of the run, a valet course crosses rule zones and lends a built-in car, and
/// a stunt course gets all its ramps and kickers.
TEST(EventCoursesTest, EveryCourseFitsItsCity) {
    const std::set<std::string> cars = BuiltInCars();
    for (EventKindId kind : kKinds) {
        for (const EventCourseRecord& record : event_courses::Records(kind)) {
            SCOPED_TRACE(record.SceneName());
            event_courses::Plan plan;
            try {
                plan = event_courses::PlanOf(record);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
                continue;
            }
            EXPECT_EQ(plan.course.Problem(), "");
            EXPECT_GT(record.rewardValue, 0);
            ASSERT_FALSE(plan.checkpoints.empty());
            const Route& route = plan.course.Way();
            switch (kind) {
                case EventKindId::SpeedControl: {
                    EXPECT_GT(record.timerToReachSpeedLimit, 5);
                    EXPECT_FLOAT_EQ(plan.checkpoints.back(), route.Length());
                    EXPECT_GT(route.Length(), 2 * event_courses::kSpeedCheckpointSpacing);
                    for (float at = plan.checkpoints.front(); at < route.Length(); at += 5) {
                        // Five miles an hour under the limit: the target is held without a fine.
                        EXPECT_LE(record.targetSpeedLimit + 5, static_cast<float>(route.LaneAt(at).speedLimit))
                            << at << " m";
                    }
                    break;
                }
                case EventKindId::ValetParking:
                    EXPECT_GT(plan.course.rules.ruleTotal, 0);
                    EXPECT_NE(plan.course.finish.kind, FinishKind::StopBox);
                    EXPECT_TRUE(cars.contains(record.carNameToLoad)) << record.carNameToLoad;
                    break;
                case EventKindId::Stunts:
                    EXPECT_EQ(std::ssize(plan.ramps), record.ramps);
                    EXPECT_EQ(std::ssize(plan.jumps), record.jumps);
                    EXPECT_EQ(std::ssize(plan.slaloms), record.way.obstacles);
                    EXPECT_GE(plan.slaloms.size() + plan.ramps.size() + plan.jumps.size(), 2u);
                    break;
            }
        }
    }
}

class EventCourseSceneTest : public EngineTest {};

/// The scene of a course carries what its set-up needs: ordered targets with a point for the compass, only the first
/// active, the last a bay for valet and a gate otherwise, the car's spawn point, a safe point where a repairable course
/// starts, and the rule zones.
TEST_F(EventCourseSceneTest, ACourseSceneHoldsItsTargetsSpawnPointAndRules) {
    for (EventKindId kind : kKinds) {
        const EventCourseRecord& record = event_courses::Records(kind).front();
        SCOPED_TRACE(record.SceneName());
        const std::string scene = record.SceneName();
        LoadScene([&](Object& root) { event_courses::Build(root, event_courses::PlanOf(record)); }, scene);
        const Object& root = *scenes::RootOf(scene);
        const OpenWorldEventCheckPoints* setUp = root.GetInChildren<OpenWorldEventCheckPoints>();
        ASSERT_TRUE(setUp);
        const size_t finish = kind == EventKindId::ValetParking ? 1 : 0;
        ASSERT_EQ(setUp->allParkings.size(), event_courses::PlanOf(record).checkpoints.size() + finish);
        for (size_t i = 0; i < setUp->allParkings.size(); ++i) {
            const MainParker& target = *setUp->allParkings[i];
            EXPECT_EQ(target.myParkingNumber, static_cast<int>(i));
            ASSERT_TRUE(target.myCheckPoint);
            EXPECT_EQ(target.myCheckPoint->name, "CheckPoint");
            EXPECT_EQ(target.Self().IsActive(), i == 0);
        }
        // A valet ends in a bay, the others on a gate that is driven through.
        EXPECT_EQ(setUp->allParkings.back()->_checkpoint, kind != EventKindId::ValetParking);
        ASSERT_TRUE(InitializeCarPosition::instance && InitializeCarPosition::instance->SpawnPoint);
        EXPECT_EQ(root.FindDescendant("SavePoint") != nullptr, kind != EventKindId::SpeedControl);
        EXPECT_TRUE(root.GetInChildren<CourseRules>());
    }
}

}  // namespace
