/*
 * Runs the drop test as a chain of timers. `StartTest` repeats, places the car at `counter` and
 * raises the counter, while `DestroyCar` follows each placement and clears the spot before the
 * next. In between, `Update` watches the speed of the car in `temp`. After the last car the
 * repeating timer is cancelled, the level is declared won and a routine opens the next level,
 * where the timer is started again. Since `counter` is raised on placement, the car under test is
 * at `counter - 1`.
 */
#include "game/debug/automation/car_fall_test.h"

#include "engine/base/clocks.h"
#include "engine/base/strings.h"
#include "engine/physics/body.h"
#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/car_template_path.h"
#include "game/debug/automation/level_automation.h"
#include "game/debug/automation/test_models.h"
#include "game/debug/console/dev_console.h"
#include "game/level/session/all_cars_container.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/cameras/older/car_cameras.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"

namespace {

// Must stay below `kCarPeriod`: 4.5 against 5 leaves half a second in which the spot is empty.
constexpr float kTestedFor = 4.5f;  ///< Seconds each car stands on the spot.
constexpr float kCarPeriod = 5;     ///< Seconds from one car to the next.
constexpr float kStopCheck = 2;
constexpr float kTimeScale = 6;
constexpr float kLift = 0.55f;  ///< Metres above the spot that a car is let go.

void RemovePlayersCar() {
    if (VehicleControl* car = FindComponent<VehicleControl>()) Destroy(car->Self());
}

}  // namespace

// A scene that brings its own copy of this object must not start a second test, so a later copy
// destroys itself and the first lives on across loads.
void CarFallTest::OnCreate() {
    if (instance) return Destroy(Self());
    instance = this;
    Self().KeepAcrossLoads();
}

void CarFallTest::OnStart() {
    Every(kStopCheck, kStopCheck, &CarFallTest::ForceStopCheck);
}

void CarFallTest::Update() {
    const auto& catalogue = CarDynamicData::carDynamicData;
    // The names are rebuilt each frame from the sorted catalogue, so positions in both lists
    // agree. With 34 cars or fewer the old list stays.
    if (catalogue && std::ssize(catalogue->SortedDynamicCars) >= kLeastCatalogue) {
        carNames.clear();
        for (const CarRecord& car : catalogue->SortedDynamicCars) carNames.push_back(car->_CarName);
        totalNumOfCars = static_cast<int>(carNames.size());
    }
    // The pending restart is used up even when T starts the pass in the same frame.
    const bool again = std::exchange(localKeyPressAgain, false);
    if (input::KeyDown(Key::T) || again) BeginPass();
    WatchTheFall();
}

// The old timer is cancelled before a new one starts, so pressing T in the middle of a pass
// restarts it and does not place cars at twice the rate. The first car comes one full period
// later.
void CarFallTest::BeginPass() {
    level_automation::HideTraffic();
    clocks::SetTimeScale(kTimeScale);
    DevConsole::Clear();
    counter = 0;
    Cancel(&CarFallTest::StartTest);
    Every(kCarPeriod, kCarPeriod, &CarFallTest::StartTest);
    DevConsole::Log(Format("Level Num : {0}", level_automation::LevelNumber()));
    RemovePlayersCar();
}

void CarFallTest::WatchTheFall() {
    const Body* body = temp ? temp->Get<Body>() : nullptr;
    const int position = counter - 1;
    // Between passes the counter is back at 0 while the last car may still stand there: it has been judged.
    if (position < 0 || position >= std::ssize(carNames)) return;
    // The speed counts in any direction, not just downwards. `lastProblemCarNum` keeps a falling
    // car from being reported again in each frame.
    if (!body || glm::length(body->Velocity()) <= kFallingSpeed || lastProblemCarNum == position) return;
    const std::string& name = carNames.at(static_cast<size_t>(position));
    DevConsole::Log("<color=red>--- car has problem : </color> " + name);
    loggedProblem = true;
    lastProblemCarNum = position;
    DevConsole::Log(Format("<color=red>--- level number : </color> {0} car has problem  carNames [counter - 1]{1}",
                           level_automation::LevelNumber(), name));
}

// The clean-up is scheduled first, whether or not a car gets placed. `temp` is emptied so that the
// clean-up can't reach for the previous car if placing fails.
void CarFallTest::StartTest() {
    if (!carsContainer) carsContainer = FindComponent<AllCarsContainer>();
    After(kTestedFor, &CarFallTest::DestroyCar);
    temp = nullptr;
    const auto& catalogue = CarDynamicData::carDynamicData;
    // Until the catalogue is read whole there is nothing to place.
    if (!catalogue || counter >= std::ssize(carNames) || counter >= std::ssize(catalogue->SortedDynamicCars)) return;
    const CarRecord& record = catalogue->SortedDynamicCars.at(static_cast<size_t>(counter));
    const std::string& name = carNames.at(static_cast<size_t>(counter));
    Object* car = PlaceModel(name, record->isAssetBundle);
    if (!car) return;  // Tried again at the next step.
    temp = car;
    TakeTheWheel(*car);
    ++counter;
    DevConsole::Log(Format("counter {0} totalNumOfCars {1}", counter, totalNumOfCars));
    loggedProblem = false;
    // With 40 cars the pass goes on until the fortieth placement raises the counter to 40.
    // Resetting it here lets the next level begin with the first car.
    if (counter < totalNumOfCars) return;
    counter = 0;
    Cancel(&CarFallTest::StartTest);
    level_automation::DeclareLevelWon();
    Start(LoadNextLevel());
}

Object* CarFallTest::PlaceModel(const std::string& name, bool fromBundle) {
    // The first car of the container marks the start spot.
    const Object* spot =
        carsContainer && !carsContainer->allCars.empty() ? carsContainer->allCars.front().Get() : nullptr;
    if (!spot) return nullptr;
    const Pose pose = spot->WorldPose();
    // Handed to `Instantiate` to put the new car at the spot's pose, slightly raised so that it
    // drops onto the ground.
    const auto place = [&pose](Object& car) {
        car.SetPose({pose.position + kUp * kLift, pose.rotation});
        car.SetActive(true);
    };
    Object* parent = &carsContainer->Self();
    if (!fromBundle) return Instantiate(CarTemplatePath(name), parent, place);
    // A bundled car may lie in any of the test folders; they are tried in order and the first hit
    // wins.
    for (const char* folder : test_models::kFolders) {
        if (Object* car = Instantiate(std::string(folder) + name, parent, place)) return car;
    }
    DevConsole::Log("<color=red> DEBUG Automation can't find the car </color>" + name);
    return nullptr;
}

// Makes the level treat the placed car as the player's: its control, body and camera target all
// point to it. With no level running nothing is changed.
void CarFallTest::TakeTheWheel(Object& car) {
    GameManager* level = GameManager::Current();
    if (!level) return;
    level->myCar = car.Get<MyCarControl>();
    if (auto* model = car.Get<Cars>()) model->SetCurrentCamPos(Cars::allCamPos::normal);
    level->myCarRigidbody = car.Get<Body>();
    if (const auto camera = CarCameras::instance) camera->target = car;
}

void CarFallTest::DestroyCar() {
    if (temp && counter < totalNumOfCars) Destroy(*temp);
    // The test for `counter > 0` also guards the lookup, which would otherwise ask for position
    // -1.
    if (!loggedProblem && counter > 0)
        DevConsole::Log("<color=green>--- car is Okay! : </color> " + carNames.at(static_cast<size_t>(counter - 1)));
}

// If the next level can't be opened from here, the "GameOver" scene is loaded and opening is tried
// once more from there. On that path the new pass starts through the flag that `Update` reads, and
// only with `autoStart`.
Routine CarFallTest::LoadNextLevel() {
    co_await Seconds(2);
    if (level_automation::OpenNextLevel()) {
        Start(Start_StartTest());
        co_return;
    }
    scenes::Load("GameOver");
    co_await Seconds(2);
    level_automation::OpenNextLevel();
    co_await Seconds(30);
    if (autoStart) localKeyPressAgain = true;
}

// `BeginPass` is not used here, so the time scale, the timer and the removal of the new level's
// own car are repeated. The first placement comes after the wait of 5 seconds plus one period.
Routine CarFallTest::Start_StartTest() {
    co_await Seconds(5);
    clocks::SetTimeScale(kTimeScale);
    Every(kCarPeriod, kCarPeriod, &CarFallTest::StartTest);
    DevConsole::Log(Format("Level Num : {0}", level_automation::LevelNumber()));
    RemovePlayersCar();
}

void CarFallTest::keyPress() {
    if (autoStart) localKeyPressAgain = true;
}

void CarFallTest::ForceStopCheck() {
    // Checked every 2 seconds, less than `kCarPeriod`, so while the flag is set a newly started
    // timer is cancelled too.
    if (forceStopBool) Cancel(&CarFallTest::StartTest);
}
