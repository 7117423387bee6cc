#include "game/level/scenes/level_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "game/level/hud/register.h"
#include "game/level/scenes/target_layout.h"
#include "game/level/session/all_cars_container.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/level/town/parked_cars.h"
#include "game/navigation/compass.h"
#include "game/vehicle/register.h"
#include "world/props/obstacle.h"

namespace level_scene {
namespace {

// Metres.
constexpr float kSpawnClearance = 14;
constexpr float kGateReach = 2.4f;       ///< The width of one barricade.
constexpr float kGapClearance = 0.45f;   ///< From the lane's middle to the barricade's near end.
constexpr float kChicaneOffset = 0.85f;  ///< How far from the middle a car passes a gate.

std::string_view StartupTextOf(ChapterMode chapter) {
    switch (chapter) {
        case ChapterMode::CHALLENGES: return "Course.Startup.Challenge";
        case ChapterMode::NIGHT: return "Course.Startup.Night";
        default: return LevelSettings::kLessonBriefing;
    }
}

GameManager& AddController(Object& root, const Plan& plan) {
    Object& object = root.AddChild(GameManager::kObjectName);
    object.Add<AudioSource>().loop = true;
    GameManager& level = object.Add<GameManager>();
    level.thisLevelNumber = plan.number;
    level.nextLevelNumber = plan.number < plan.chapterLength ? plan.number + 1 : 0;
    level.totalNoOfRules = plan.course.rules.ruleTotal;
    level.trafficType = plan.record->traffic;
    // Every level has the live signals of the town, whose red lights are rules like any other.
    level.isTrafficSignalEnable = true;
    level.startupText = StartupTextOf(plan.chapter);
    level.isFirstLevel = plan.chapter == ChapterMode::SCOLVAR && plan.number == 1;
    return level;
}

void AddCarSpot(Object& root, const Course& course) {
    Object& container = root.AddChild("AllCarsContainer");
    AllCarsContainer& cars = container.Add<AllCarsContainer>();
    const Pose spawn = SpawnPose(course);
    Object& spot = container.AddChild("Spawn");
    spot.SetPose(spawn);
    cars.allCars.push_back(spot);
    parked_cars::KeepClear(container, spawn.position, kSpawnClearance);
}

/// Only the first target is active; each is enabled, for "done" is its component switched off.
void AddTargets(Object& root, GameManager& level, const Course& course) {
    Object& targets = root.AddChild("Targets");
    int number = 0;
    for (float distance : course.checkpoints) {
        level.allParkings.push_back(target_layout::AddCheckpoint(targets, course.Way(), distance, number++));
    }
    level.allParkings.push_back(target_layout::AddFinish(targets, course.Way(), course.finish, number));
    for (size_t i = 1; i < level.allParkings.size(); ++i) level.allParkings[i]->Self().SetActive(false);
}

/// Two barricades, each closing one side of the lane, so that the car weaves between them.
void AddChicane(Object& parent, const Route& route, const Chicane& chicane, CourseRules& rules) {
    Object& works = parent.AddChild("Road works");
    for (int gate = 0; gate < 2; ++gate) {
        const float distance = chicane.firstGate + static_cast<float>(gate) * Chicane::kGateSpacing;
        const float gap = gate == 0 ? chicane.side : -chicane.side;  // +1: pass on the right.
        const PathPose pose = route.PoseAt(distance);
        const float middle = -gap * (kGapClearance + kGateReach / 2);
        // The barricade's front faces the oncoming car.
        props::AddObstacle(works, props::Furniture::Barricade, pose.Shifted(middle).Reversed().ToPose());
        for (float back : {2.0f, 4.0f}) {
            const float across = -gap * (kGapClearance + kGateReach * (0.25f + back / 8));
            props::AddObstacle(works, props::Furniture::Cone, route.PoseAt(distance - back).Shifted(across).ToPose(),
                               4);
        }
        props::AddObstacle(works, props::Furniture::Drum, route.PoseAt(distance + 1.5f).Shifted(middle).ToPose());
        rules.demands.push_back({.kind = RoadDemand::Kind::KeepOffset,
                                 .from = distance - Chicane::kLead,
                                 .to = distance + 2,
                                 .value = gap * kChicaneOffset});
    }
    rules.demands.push_back({.kind = RoadDemand::Kind::MaxSpeed,
                             .from = chicane.Weave().from,
                             .to = chicane.Weave().to,
                             .value = Chicane::kSpeed});
    parked_cars::KeepClear(works, route.PoseAt(chicane.firstGate + Chicane::kGateSpacing / 2).position, 24);
}

}  // namespace

Plan PlanOf(const LevelChapter& chapter, int number) {
    const std::vector<LevelRecord>& records = chapter.Records();
    Plan plan;
    plan.chapter = chapter.mode;
    plan.number = number;
    plan.chapterLength = static_cast<int>(records.size());
    plan.record = &records.at(static_cast<size_t>(number - 1));
    plan.course = Course::LayOut(*plan.record);
    return plan;
}

Pose SpawnPose(const Course& course) {
    return course.Way().PoseAt(0).ToPose();
}

void Build(Object& root, const Plan& plan) {
    if (!plan.course.Problem().empty())
        LogError(Format("Level {0} of {1}: {2}", plan.number, EnumName(plan.chapter), plan.course.Problem()));
    // What the level keeps of its course runs on the town's roads, which it holds for as long.
    root.Add<CityHolder>().city = plan.course.city;
    GameManager& level = AddController(root, plan);
    AddCarSpot(root, plan.course);
    AddTargets(root, level, plan.course);
    CourseRules& rules = course_rules::Build(root, plan.course.rules);
    Object& works = root.AddChild("Obstacles");
    for (const Chicane& chicane : plan.course.chicanes) AddChicane(works, plan.course.Way(), chicane, rules);
    std::ranges::stable_sort(rules.demands, {}, &RoadDemand::from);
    AddDrivingServices(root);
    // The instructor walks up to the door holding the controls, and hands them over once seated.
    AddInstructor(root, true);
    BuildIntroPanel(root);
    BuildRevivePopup(root);
    BuildCompass(root);
}

}  // namespace level_scene
