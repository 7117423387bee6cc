// The player's car: spawned at the start, replaced by other modes, its health, and the names of the other drivers.

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/scene/templates.h"
#include "engine/storage/stored.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/lib/logger.h"
#include "game/device/audio_manager.h"
#include "game/level/events_link.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/older/level_flags.h"
#include "game/level/session/all_cars_container.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/time_trail.h"
#include "game/navigation/display_pointer.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/openworld/event_handler.h"
#include "game/traffic/ai/ai_name_data_manager.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/spawning/car_template.h"
#include "game/weather/world/weather_particles.h"

using namespace VNLGameConstants;

namespace {

constexpr float kSpawnLift = 0.55f;     // Metres: the wheels settle onto the road.
constexpr float kPassengerLift = 0.3f;  // Metres above where the old car stood.
constexpr Stored<int> carNumberStored{"Car", 0};

}  // namespace

/// One car asked for. A downloaded model arrives later; by then a newer order may have replaced this one.
struct GameManager::CarOrder {
    enum class Kind {
        LevelStart,   ///< The level's own car, at the spawn spot.
        Replacement,  ///< Another car at the spawn spot.
        At,           ///< Another car at a given pose, which becomes the current car.
        Passenger,    ///< Another car where the old one stood.
    };
    Kind kind = Kind::LevelStart;
    std::string carName;
    Pose pose;
    Action placed;  ///< Passenger rides: called once the car stands, before `OnCarSpawned`.
    std::string templatePath;
    bool downloaded = false;  ///< The model came from a bundle.
    bool foundAgain = true;   ///< Its lives are logged: all but the level's own built-in car found in the list.
    int number = 0;
};

std::optional<Pose> GameManager::SpawnPose() const {
    if (carsContainer && !carsContainer->allCars.empty() && carsContainer->allCars.front()) {
        return carsContainer->allCars.front()->WorldPose();
    }
    return std::nullopt;
}

// Spawning at the start.

void GameManager::SpawnCurrentCar() {
    carNumber = carNumberStored;
    if (CurrentCar.Get().empty()) CurrentCar = std::string(DefaultCar);
    const std::optional<Pose> spot = SpawnPose();
    if (!spot) return LogError("The level has no spot for the player's car");
    CarOrder order;
    order.pose = *spot;
    order.carName = CurrentCar.Get();
    order.foundAgain = false;
    if (!CarDynamicData::Find(order.carName)) {
        order.foundAgain = true;
        LogInfo("Car Not found");
        CurrentCar = std::string(DefaultCar);
        order.carName = DefaultCar;
    }
    Order(order);
}

// Replacing the car.

void GameManager::InstantiateCar(const _DynamicCarProperties& car) {
    CarOrder order;
    order.kind = CarOrder::Kind::Replacement;
    order.carName = car._CarName;
    // Without a spot of its own, the new car takes the old one's place.
    const std::optional<Pose> spot = SpawnPose();
    if (!spot && !myCar) return LogError("There is no spot for the new car");
    order.pose = spot ? *spot : myCar->Self().WorldPose();
    Replace(order);
}

void GameManager::InstantiateCarAt(const _DynamicCarProperties& car, Vec3 position, Quat rotation) {
    CarOrder order;
    order.kind = CarOrder::Kind::At;
    order.carName = car._CarName;
    order.pose = {position, rotation};
    Replace(order);
    CurrentCar = car._CarName;
    VNL::Trace::Logger::LogErrorFormat("InstantiateCarAt pos:{0}",
                                       Format("({0}, {1}, {2})", position.x, position.y, position.z));
}

void GameManager::InstantiateCarAtPassenger(const _DynamicCarProperties& car, Action placed) {
    CarOrder order;
    order.kind = CarOrder::Kind::Passenger;
    order.carName = car._CarName;
    order.placed = std::move(placed);
    const std::optional<Pose> spot = SpawnPose();
    if (!myCar && !spot) return LogError("There is no spot for the new car");
    order.pose = myCar ? myCar->Self().WorldPose() : *spot;
    order.pose.position.y += kPassengerLift;
    Replace(order);
    VNL::Trace::Logger::LogErrorFormat(
        "InstantiateCarAt pos:{0}",
        Format("({0}, {1}, {2})", order.pose.position.x, order.pose.position.y, order.pose.position.z));
}

void GameManager::Replace(const CarOrder& order) {
    Object* old = myCar ? &myCar->Self() : nullptr;
    // Destruction waits for the frame's end; the old car leaves the road at once, so that a new car placed where it
    // stands never meets it.
    if (temp && temp.Get() != old) {
        temp->SetActive(false);
        Destroy(*temp);
    }
    if (old) {
        old->SetActive(false);
        Destroy(*old);
    }
    temp = nullptr;
    myCar = nullptr;
    curCar = nullptr;
    myCarRigidbody = nullptr;
    Cars::instance = nullptr;
    Order(order);
}

void GameManager::Order(const CarOrder& order) {
    CarOrder numbered = order;
    numbered.number = ++carOrders;
    const CarRecord record = CarDynamicData::Find(order.carName);
    if (!record || !record->isAssetBundle) {
        numbered.templatePath = CarTemplatePath(order.carName);
        return Place(numbered);
    }
    const auto arrived = [this, numbered](const std::string& path) mutable {
        if (numbered.number != carOrders) return;  // A newer order has taken its place.
        if (numbered.kind == CarOrder::Kind::LevelStart) return InstantiateAssetBundleCar(path);
        LogInfo("ASSETBUNDLE-->  InstantiateVehicleObject Car " + path);
        carToDisplay = path;
        numbered.templatePath = path;
        numbered.downloaded = true;
        Place(numbered);
    };
    const auto failed = [this, numbered]() mutable {
        if (numbered.number != carOrders) return;
        numbered.templatePath.clear();  // Placing without a model falls back to the built-in car.
        Place(numbered);
    };
    AssetBundleDownloadManager::LoadCarAsset(order.carName, {*this, arrived}, {*this, failed});
}

void GameManager::InstantiateAssetBundleCar(const std::string& templatePath) {
    LogInfo("IABC");
    // The police stop makes its copy of the player's car from this model.
    playerCarPrefabFromBundleGOForCopBusting = templatePath;
    const std::optional<Pose> spot = SpawnPose();
    if (!spot) return LogError("The level has no spot for the player's car");
    CarOrder order;
    order.pose = *spot;
    order.carName = CurrentCar.Get();
    order.templatePath = templatePath;
    order.downloaded = true;
    order.number = carOrders;
    Place(order);
}

void GameManager::Place(const CarOrder& order) {
    const Pose pose = order.pose;
    const auto make = [&pose](const std::string& path) {
        return Instantiate(path, nullptr, [pose](Object& root) { root.SetPose(pose); });
    };
    std::string carName = order.carName;
    Object* car = order.templatePath.empty() ? nullptr : make(order.templatePath);
    if (!car && carName != DefaultCar) {
        // The player must never be left without a car.
        LogError("Could not load the car " + carName + "; driving " + DefaultCar + " instead");
        carName = DefaultCar;
        car = make(CarTemplatePath(DefaultCar));
        if (order.kind == CarOrder::Kind::LevelStart || order.kind == CarOrder::Kind::At) {
            CurrentCar = std::string(DefaultCar);
        }
    }
    if (!car) return LogError("No model for the car " + carName);
    temp = car;

    const bool passenger = order.kind == CarOrder::Kind::Passenger;
    const bool respawns = order.kind == CarOrder::Kind::LevelStart || order.kind == CarOrder::Kind::Replacement;
    if (respawns && carsContainer) car->SetParent(&carsContainer->Self());
    if (!passenger) car->SetPosition(car->Position() + Vec3(0, kSpawnLift, 0));
    car->SetActive(true);
    if (order.downloaded && order.kind == CarOrder::Kind::LevelStart) LogInfo("IABC SetActive");
    myCar = car->Get<MyCarControl>();
    curCar = car->Get<Cars>();
    myCarRigidbody = car->Get<Body>();

    const CarRecord used = CarDynamicData::Find(carName);
    if (used) {
        maxDamage = used->_Health;
        if (myCar) myCar->maxSpeed = used->_Speed;
        if (order.foundAgain || order.downloaded) LogInfo(Format("Max damage {0}", maxDamage));
    }
    if (order.kind == CarOrder::Kind::LevelStart) {
        OnCarSpawned(*car, true);
        return;
    }
    RestoreHealth();
    currentCarSelectedForEvent = carName;
    if (passenger) order.placed();
    OnCarSpawned(*car, order.kind == CarOrder::Kind::Replacement);
}

void GameManager::OnPlayerCarSpawned(Object& car, bool needToRespawn) {
    (void)needToRespawn;  // The car's own respawner reads it.
    car.SetParent(nullptr);
    if (const auto particles = VNL::WaToD::WeatherParticles::instance) particles->SetParticleParent(car);
    if (auto* model = car.Get<Cars>()) model->AddMyCarCamera();
    // In a level the car is driven, not shown: its own show cameras go, the screens that show a car bring their own.
    if (const auto showCameras = CarCameraSystem::instance) Destroy(showCameras->Self());
    MinimapController::SetMinimapTarget(car);
    // The arrows that point the way back to a target behind the car ride on the car itself.
    tempObject = &AttachDisplayPointer(car);
    if (isFreeMode && !EventHandler::IsEventActive()) StartLevel();
}

void GameManager::chagecarfortimetrial(Object& car) {
    myCar = car.Get<MyCarControl>();
    myCarRigidbody = car.Get<Body>();
}

void GameManager::SwitchCar(int num) {
    carNumber = carNumberStored;
    if (!tt || num < 0 || num >= std::ssize(tt->cars) || !tt->cars[num]) return;
    Object& car = *tt->cars[num];
    if (carsContainer) car.SetParent(&carsContainer->Self());
    car.SetActive(true);
    car.SetLocalScale(Vec3(1));
    myCar = car.Get<MyCarControl>();
    myCarRigidbody = car.Get<Body>();
}

Routine GameManager::SpawnCarPropertyMarker() {
    if (propertyAccessorMainParkers.empty()) co_return;
    const Ref<Object> marker = Rng().Pick(propertyAccessorMainParkers);
    if (const auto camera = MyCarCamera::instance) camera->ToggleCameraStates(false);
    if (myCar && marker) myCar->Self().SetPose(marker->WorldPose());
    co_await NextFrame();
    if (const auto camera = MyCarCamera::instance) camera->ToggleCameraStates(true);
    hud_prefs::minimapIntroduced = 1;
}

// Health and camera.

void GameManager::RestoreHealth() {
    currentDamage = maxDamage;
    if (const auto display = UIManager::ui()) display->UpdateDamage();
}

void GameManager::SetMaxHealth(int health) {
    currentDamage = maxDamage = health;
    if (const auto display = UIManager::ui()) display->UpdateDamage();
}

void GameManager::ToggleInGameCamera(bool on) {
    const auto camera = MyCarCamera::instance;
    if (!camera) return;
    camera->ToggleCameraStates(on);
    LevelEvents::eventsCameraToggled(!on);
}

void GameManager::TimeUp() {
    GameData::reasonToLose = "Time Up";
    scenes::Load("GameOver");
    if (AudioManager::aud) AudioManager::aud->MenuMusic(true);
    levelEnd = true;
}

// Names of other drivers.

Vec2 GameManager::GetNewAINameIndex() {
    const auto& groups = aiNameDataManager ? aiNameDataManager->aiNameDataManagerHelperData
                                           : std::vector<AINameDataManager::AINameDataManagerHelperData>{};
    if (groups.empty()) {
        LogError("AI names not setupup properly");
        return Vec2(0);
    }
    // Only pairs that exist count: groups may differ in length, and the search must end once all are in use.
    size_t capacity = 0;
    for (const auto& group : groups) capacity += group.aiNames.size();
    while (true) {
        Vec2 pair(0);
        pair.x = static_cast<float>(Rng().Range(0, static_cast<int>(groups.size())));
        const auto& names = groups[static_cast<size_t>(pair.x)].aiNames;
        if (names.empty()) {
            LogError("AI names not setupup properly");
        } else {
            pair.y = static_cast<float>(Rng().Range(0, static_cast<int>(names.size())));
        }
        const bool used = std::ranges::find(currentAIName, pair) != currentAIName.end();
        if (used && currentAIName.size() < capacity) continue;
        currentAIName.push_back(pair);
        return pair;
    }
}

std::string GameManager::GetAINameFromIndex(Vec2 index) const {
    if (!aiNameDataManager) return {};
    const auto& groups = aiNameDataManager->aiNameDataManagerHelperData;
    const auto group = static_cast<size_t>(index.x), name = static_cast<size_t>(index.y);
    if (group >= groups.size() || name >= groups[group].aiNames.size()) {
        LogError("AI names not setupup properly");
        return {};
    }
    return groups[group].aiNames[name];
}

void GameManager::ResetAINameIndex(Vec2 index) {
    if (const auto found = std::ranges::find(currentAIName, index); found != currentAIName.end()) {
        currentAIName.erase(found);
    }
}
