#include "game/level/scenes/level_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/constants/cars.h"
#include "game/level/debug_link.h"
#include "game/level/hud/register.h"
#include "game/level/scenes/target_layout.h"
#include "game/level/session/all_cars_container.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/level/town/parked_cars.h"
#include "game/navigation/compass.h"
#include "game/vehicle/cameras/older/car_cameras.h"
#include "game/vehicle/characters/character_manager.h"
#include "game/vehicle/characters/ps_character_animation_settings.h"
#include "game/vehicle/register.h"
#include "game/vehicle/respawn/safe_point_respawn.h"
#include "game/vehicle/spawning/car_template.h"
#include "world/cars/fleet.h"
#include "world/props/obstacle.h"

namespace level_scene {
namespace {

// Metres.
constexpr float kSpawnClearance = 14;
constexpr float kGateReach = 2.4f;          ///< The width of one barricade.
constexpr float kGapClearance = 0.45f;      ///< From the lane's middle to the barricade's near end.
constexpr float kChicaneOffset = 0.85f;     ///< How far from the middle a car passes a gate.
constexpr float kWaitFromBayMiddle = 2.4f;  ///< Where the instructor waits: across the kerb, on the pavement.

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

// A multi-car lesson, in metres.
constexpr float kWaitingAhead = 13;  ///< From a checkpoint to the car that waits for the wheel beyond it.
constexpr float kSpareBehind = 9;    ///< From the start to the spare car parked behind it.
constexpr float kWaitingClearance = 9;
constexpr float kDuckReach = 1.5f;  ///< Round the chasing camera.
/// The cars that wait at the checkpoints after the first, taken in turn.
constexpr const char* kRelayCars[] = {"hm_mus_004", "hm_mus_001", "ts_mus_005"};
constexpr char kSpareCar[] = "ts_spt_015";

const CarDescription& CarOrDefault(const std::string& id) {
    const CarDescription* car = fleet::Find(id);
    return car ? *car : *fleet::Find(VNLGameConstants::DefaultCar);
}

Object& AddWaitingCar(Object& container, const CarDescription& car, const Pose& pose, std::string_view name) {
    Object& object = container.AddChild(name);
    object.SetPose(pose);
    BuildCar(object, car);
    parked_cars::KeepClear(container, pose.position, kWaitingClearance);
    return object;
}

/// Every car of the lesson stands in the scene: a spare one behind the start that is never driven, the player's
/// own at the start, and one beyond each checkpoint. The switcher hands over position 1 first, so the list holds two
/// cars more than there are checkpoints.
void AddRelayCars(Object& root, GameManager& level, const Course& course) {
    level.multiParkingLevel = true;
    Object& eye = root.AddChild("Main Camera");
    eye.tag = "MainCamera";
    eye.Add<Camera>();
    eye.Add<CarCameras>();
    // What stands between the camera and the car meets this trigger, and the chase comes down under it.
    eye.Add<SphereCollider>(kDuckReach).SetTrigger();
    eye.Add<CameraDuck>();

    Object& container = *root.FindDescendant("AllCarsContainer");
    const Pose start = SpawnPose(course);
    std::vector<Ref<Object>> cars;
    const Pose spare{start.position - start.rotation * kForward * kSpareBehind, start.rotation};
    cars.push_back(AddWaitingCar(container, CarOrDefault(kSpareCar), spare, "Spare car"));
    cars.push_back(AddWaitingCar(container, CarOrDefault(VNLGameConstants::CurrentCar.Get()), start, "Car 1"));
    for (size_t i = 0; i < course.checkpoints.size(); ++i) {
        const Pose waiting = course.Way().PoseAt(course.checkpoints[i] + kWaitingAhead).ToPose();
        const CarDescription& car = CarOrDefault(kRelayCars[i % std::size(kRelayCars)]);
        cars.push_back(AddWaitingCar(container, car, waiting, Format("Car {0}", i + 2)));
    }
    if (LevelDebug::addCarSwitcher) LevelDebug::addCarSwitcher(root.AddChild("Car switcher"), level, cars);
}

/// The instructor gets in or out at that bay, on the pavement's side of it.
void WaitAtBay(MainParker& bay, ParkingType type) {
    auto& settings = bay.Self().Require<PSCharacterAnimationSettings>();
    settings.parkType = type;
    // The bay's forward axis points across the lane, away from the kerb.
    settings.Entry_Exit_side = VehicleSide::LEFT;
    settings.CAR_distanceFromSpot = kWaitFromBayMiddle;
}

/// Only the first target is active; each is enabled, for "done" is its component switched off. A bay where the
/// instructor waits comes first, before every checkpoint.
void AddTargets(Object& root, GameManager& level, const Course& course, const LevelRecord& record) {
    Object& targets = root.AddChild("Targets");
    int number = 0;
    if (course.pickUpBay) {
        MainParker& bay = target_layout::AddBayOnTheWay(targets, course.Way(), *course.pickUpBay, number++);
        WaitAtBay(bay, record.letOut ? ParkingType::EXIT : ParkingType::ENTER);
        level.allParkings.push_back(bay);
    }
    for (float distance : course.checkpoints) {
        level.allParkings.push_back(target_layout::AddCheckpoint(targets, course.Way(), distance, number++));
    }
    // The bay on the way comes after every checkpoint, just before the finish.
    if (course.bayOnTheWay) {
        level.allParkings.push_back(
            target_layout::AddBayOnTheWay(targets, course.Way(), *course.bayOnTheWay, number++));
    }
    MainParker& finish = target_layout::AddFinish(targets, course.Way(), course.finish, number);
    if (record.dropOff) WaitAtBay(finish, ParkingType::EXIT);
    level.allParkings.push_back(finish);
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

namespace {

// Metres.
constexpr float kSavePointSpacing = 30;  ///< Along the route, from its start.
constexpr float kSavePointDepth = 2;
constexpr float kSavePointHeight = 4;

/// Safe-point volumes across the route, facing along it: a car that turns over or leaves the road comes back at the
/// last one it drove through.
void AddSavePoints(Object& root, const Route& way) {
    Object& group = root.AddChild("SavePoints");
    int count = 0;
    for (float along = kSavePointSpacing; along < way.Length(); along += kSavePointSpacing) {
        const PathPose pose = way.PoseAt(along);
        Vec3 forward = pose.forward;
        forward.y = 0;
        if (glm::length(forward) < 0.01f) continue;
        Object& point = group.AddChild(Format("SavePoint{0}", ++count), pose.position);
        point.SetRotation(LookRotation(glm::normalize(forward)));
        AddTriggerBox(point, {way.LaneAt(along).width, kSavePointHeight, kSavePointDepth},
                      kUp * (kSavePointHeight / 2));
        point.Add<SavePoint>();
    }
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
    AddTargets(root, level, plan.course, *plan.record);
    if (plan.record->relay) AddRelayCars(root, level, plan.course);
    CourseRules& rules = course_rules::Build(root, plan.course.rules);
    Object& works = root.AddChild("Obstacles");
    for (const Chicane& chicane : plan.course.chicanes) AddChicane(works, plan.course.Way(), chicane, rules);
    std::ranges::stable_sort(rules.demands, {}, &RoadDemand::from);
    AddDrivingServices(root);
    AddSavePoints(root, plan.course.Way());
    // The instructor walks up to the door holding the controls, and hands them over once seated; or waits in the
    // first bay to be picked up; or, let out there, gets in unseen at the start. Where they get out at the end, the
    // result waits for them. None opens with them seated (`InstructorStart::Inside`): no lesson goes on from an
    // earlier drive, and even those that start on the highway have a shoulder beside the car to walk up from.
    CharacterManager& instructor =
        AddInstructor(root, plan.course.pickUpBay ? InstructorStart::AtTheFirstTarget : InstructorStart::BesideTheCar);
    if (plan.record->dropOff)
        instructor.currentSettingsFromParking = level.allParkings.back()->Self().Get<PSCharacterAnimationSettings>();
    BuildIntroPanel(root);
    BuildRevivePopup(root);
    BuildCompass(root);
}

}  // namespace level_scene
