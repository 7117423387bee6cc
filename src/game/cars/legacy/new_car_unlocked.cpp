/*
 * Runs a screen that offers one car, with a small model and its price. OnStart picks the car and
 * keeps it in `offered`, which DriveNow later buys, so DriveNow needs OnStart to have run.
 * ForceDisplayCar swaps the model alone and leaves the offer as it is. OK closes the screen and
 * returns the hidden canvas, while DriveNow and Home lead away from it.
 */
#include "game/cars/legacy/new_car_unlocked.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/car_template_path.h"
#include "game/cars/links/level_link.h"
#include "game/cars/links/store_link.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/texts.h"
#include "game/core/game_constants.h"
#include "game/core/score_manager.h"
#include "game/loading/loading_multiple_scenes.h"

using namespace VNLGameConstants;

namespace {

constexpr std::string_view kLargeCars[] = {"Minibird_Bus", "Monster_Bus", "Topsy_Turvy_Bus", "Fire_Truck",
                                           "Food_Truck"};
constexpr std::string_view kPoliceCar = "Ford_Mustang_1969_PoliceCar";  ///< Shown larger when cycled to.
// ForceDisplayCar reads the catalogue with at(), so it must hold at least this many cars.
constexpr int kCarsInCycle = 25;

}  // namespace

void NewCarUnlocked::OnCreate() {
    // A second screen removes itself and leaves the first one's `instance` in place.
    if (instance) return Destroy(Self());
    instance = this;
    CarUnlockPopUpActive = true;
}

void NewCarUnlocked::OnStart() {
    interimCanvas = FindObject("InterimCanvas");
    // The reference is kept so that OK can show the canvas again.
    if (interimCanvas) interimCanvas->SetActive(false);
    if (GameConstants::popupNumber == 1) popup1->SetActive(true);
    if (GameConstants::popupNumber == 2) popup2->SetActive(true);

    const std::vector<CarRecord>& cars = CarDynamicData::carDynamicData->SortedDynamicCars;
    // Turns a garage number into a place in the sorted list. The loop runs to the end, so the last
    // match wins; without a match CarNoToinstantiate keeps its value, 0 unless it was set
    // beforehand. An empty catalogue makes at() throw below.
    for (size_t i = 0; i < cars.size(); ++i) {
        if (cars[i]->_CarNumbInGarage != CarUnlockPopUpNumber) continue;
        CarNoToinstantiate = static_cast<int>(i);
        LogInfo(Format("Car popup unlocked - {0} Purchased - {1}", cars[i]->_CarName, cars[i]->_IsCarUnlocked));
    }
    offered = cars.at(CarNoToinstantiate);
    Display(*offered, false);
    NewCarCoinsText->text = Tr("Garage.CarUnlock.Text", offered->_CoinValue);
    SetLineSpaceIfItIsArabic(NewCarCoinsText.Get());
}

void NewCarUnlocked::Display(const _DynamicCarProperties& car, bool cycled) {
    if (CarToDisplay) Destroy(*CarToDisplay);
    const bool isLarge = std::ranges::count(kLargeCars, car._CarName) > 0;
    // Large cars get 0.2 however they are shown. The police car gets 0.4 when cycled to and 0.3 as
    // the offer, like the remaining cars.
    const float scale = isLarge ? 0.2f : cycled && car._CarName == kPoliceCar ? 0.4f : 0.3f;
    CarToDisplay = Instantiate(CarTemplatePath(car._CarName), nullptr, [&](Object& model) {
        model.SetPose(CarPos_Ros->WorldPose()).SetLocalScale(Vec3(scale));
    });
    // The small model is seen from outside only.
    if (Object* interior = CarToDisplay ? CarToDisplay->FindChild("Interior") : nullptr) interior->SetActive(false);
}

void NewCarUnlocked::ForceDisplayCar() {
    Display(*CarDynamicData::carDynamicData->SortedDynamicCars.at(forced_CarNumb), true);
    // Steps after showing, so the first call shows place 0, and 24 is followed by 0.
    forced_CarNumb = (forced_CarNumb + 1) % kCarsInCycle;
}

void NewCarUnlocked::OK() {
    // Sets the clock to normal speed, since a game paused behind this screen would otherwise stay
    // paused.
    clocks::SetTimeScale(1);
    if (interimCanvas) interimCanvas->SetActive(true);
    // The model was made without a parent, so destroying this object would not take it along.
    if (CarToDisplay) Destroy(*CarToDisplay);
    Destroy(Self());
    CarUnlockBlip = true;
}

void NewCarUnlocked::DriveNow() {
    const std::string& name = offered->_CarName;
    // A car the player owns already is driven for nothing: charging its price again would take coins for nothing
    // bought. The balance is checked first, so coins never run below zero.
    const int price = IsCarUnlocked(name) ? 0 : offered->_CoinValue;
    if (ScoreManager::GetCoinBalance() < price) return CarsStore::cannotAfford.Raise({.price = price, .carName = name});
    // For an owned car the price is 0: the check above passes even with no coins, and nothing is
    // subtracted here.
    ScoreManager::UpdateCoinBalance(-price, ConsumableChangeType::Spent);
    UnlockCar(name);
    CurrentCar = name;
    LogInfo("Car Purchased " + name);
    // Written out before the scene changes below.
    prefs::Save();
    CarUnlockBlip = false;

    const std::optional<CarsLevels::LevelLeft> level = CarsLevels::levelLeft();
    // Without a level just left, or with a next number of 0, there is nothing to continue to, so
    // level selection opens.
    if (!level || level->nextLevelNumber == 0) return scenes::Load(sceneNameLevelSelectScolvar);
    CarsLevels::loadLevelNumber.Raise(level->nextLevelNumber);
}

void NewCarUnlocked::Home() {
    CarsLevels::levelEndHome.Raise();
}

void NewCarUnlocked::StartLevel(const std::string& sceneName) {
    scenes::Load(LoadingMultipleScenes::SceneLoaderName, scenes::Mode::Additive);
    LogInfo("added loading scene");
    gameState = GameStates::GAME_PLAY;
    Start(StartSceneCo(sceneName));
}

// Takes the name by value: the routine goes on after StartLevel has returned, when a reference to
// the caller's string might no longer hold.
Routine NewCarUnlocked::StartSceneCo(std::string sceneName) {
    co_await Seconds(0.1f);
    scenes::Load(sceneNameRoadsigns);
    // Added second, so the level joins the road signs scene and does not replace it.
    scenes::Load(sceneName, scenes::Mode::Additive);
}

Routine NewCarUnlocked::StartLevelDelayedMain() {
    co_await Seconds(0.01f);
    const std::vector<std::string> build = scenes::BuildList();
    if (!build.empty()) scenes::LoadAsync(build.front());
}
