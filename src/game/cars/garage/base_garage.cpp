/*
 * Runs the garage screen around two stored values, the category and the index in its list, which
 * CarOnShow turns into a catalogue record. SetCarCategory takes a new list and GenerateCar opens
 * it, while _Next and _Previous move the index and go on to a neighbouring category past either
 * end. Local models go through PlaceModel, which tells the listeners of the new car and sets the
 * vehicle type that Update eases the camera towards. A reload of the catalogue runs beside this as
 * a routine and ends in ReInit, which takes the list again.
 */
#include "game/cars/garage/base_garage.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/storage/assets.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/car_template_path.h"
#include "game/cars/catalogue/catalogue_state.h"
#include "game/cars/garage/car_disposer.h"
#include "game/cars/garage/colour_unlocks.h"
#include "game/cars/garage/garage_reports.h"
#include "game/cars/garage/hud/base_garage_ui_manager.h"
#include "game/cars/garage/hud/category_strip.h"
#include "game/cars/garage/showroom/garage_turntable.h"
#include "game/cars/links/customisation_link.h"
#include "game/cars/links/vehicle_link.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/versions.h"
#include "game/core/lib/helpers.h"
#include "game/core/score_manager.h"
#include "world/cars/car_model.h"

using namespace VNLGameConstants;

namespace {

// GetCarCategoryForGarage reads this flag by the same literal key, so a change of the key has to
// be made in both places.
constexpr Stored<bool> isMyCarFtueDone{"MyCarFTUEDone", false};
constexpr float kRedrawDelay = 0.25f;

// The pointer is not checked: the catalogue must exist before the garage's OnCreate, whose routine
// already asks for its version.
CarDynamicData& Catalogue() {
    return *CarDynamicData::carDynamicData;
}

// A name that matches no category counts as SUV, so callers always get a usable value.
VehicleCategory CategoryNamed(const std::string& name) {
    return EnumHelper<VehicleCategory>::ToEnum(name, VehicleCategory::SUV);
}

int NeighbourWithCars(const std::string& category, int step) {
    constexpr int kCount = CarDynamicData::NoOfCategories;
    int number = static_cast<int>(CategoryNamed(category));
    for (int tried = 0; tried < kCount; ++tried) {
        // Adding kCount before the remainder keeps a step back from going negative: from 0 with
        // step -1 it gives kCount - 1. The last try lands on the starting category again, so that
        // one is returned when no category has cars.
        number = (number + step + kCount) % kCount;
        LogInfo(Format("{0} {1}", step > 0 ? "Next Category" : "prev Category", number));
        if (!Catalogue().CarsOf(static_cast<VehicleCategory>(number)).empty()) break;
    }
    return number;
}

/// The player must never be left in a car that is gone from the catalogue, or that is no longer theirs to drive.
void RepairCurrentCar() {
    const CarRecord car = CarDynamicData::Find(CurrentCar.Get());
    if (car && (car->_IsCarUnlocked || car->IsUnlockedForLiveEvent() || car->IsUnlockedForTestDrive())) return;
    const std::string lastOwned = LastDrivenUnlockedCar;
    // A known car that may not be driven gives way to the last one driven, if there is one. A car
    // missing from the catalogue goes straight to the default.
    CurrentCar = car && !lastOwned.empty() ? lastOwned : DefaultCar;
}

std::optional<Vec3> RigPositionFor(VehicleTypes type) {
    using enum VehicleTypes;
    const auto isOneOf = [type](std::initializer_list<VehicleTypes> types) {
        return std::ranges::count(types, type) > 0;
    };
    // No position means that the rig stays where the previous car left it.
    if (type == OTHER) return std::nullopt;
    if (isOneOf({BUS, NEW_BUS, MONSTER_CAR, BUS_01, MONSTER_CAR_01, BUS_02})) return Vec3(-1.6f, 0, -10.7f);
    if (isOneOf({MINI_BUS, NEW_MINI_BUS, SUV_03, TAXI, TRUCK, TRUCK_01, SEDAN})) return Vec3(-0.8f, -1.4f, -11.5f);
    return Vec3(-0.43f, -2.06f, -11.95f);
}

void EaseTowards(Object& object, Vec3 localPosition) {
    // The frame time serves as the fraction to cover: a frame of 0.02 s moves the object 2% of the
    // remaining way, so the motion slows as it nears the target.
    object.SetLocalPosition(Lerp(object.LocalPosition(), localPosition, clocks::DeltaTime()));
}

}  // namespace

void BaseGarage::OnCreate() {
    _inst = this;
    clocks::SetTimeScale(1);
    isCarsDynamicDataLoaded = false;
    Start(checkForCarDataUpdate());
    _mouseRotator = FindComponent<GarageTurntable>();
}

void BaseGarage::OnStart() {
    garage_reports::FirstVisit();
    LogInfo("FLOWS:BG Start");
    AssetBundleDownloadManager::StopDownloads();
    CheckForColorUnlockCars();
    CarColorCheckUpdateScenario();
    // Looked up again before the first model is placed, because PlaceModel makes the turntable's
    // base object the parent of the car.
    _mouseRotator = FindComponent<GarageTurntable>();
    CurrentListSize = static_cast<int>(Catalogue().SortedDynamicCars.size());
    LogInfo(Format("count : {0}", LocalGarageOrder.size()));
    LogInfo(Format("Coin Val : {0}", ScoreManager::GetCoinBalance()));

    // Every visit, after a restart too, opens on the player's own cars with the car they drive on the turntable: the
    // popular list is one tap away, and a player coming back looks for their car first.
    SetMyCarCategoryDrivingCar();
    OnSetCategoryForFirstTimeTrigger(VehicleCategory::MYCARS);
    isMyCarFtueDone = true;
    // Added after the opening above, so a model placed directly by it does not reach this handler.
    // The redraw by Init a moment later does.
    _vehicleChanged.Add(*this, &BaseGarage::StartBackgroundDownload);
}

void BaseGarage::Update() {
    const BrowsedCar car = CarOnShow();
    // Step clears ShowNextPrevButton, so after a step to a downloadable car this line leaves the
    // controls alone until the flag is set again. A car that needs no download gets them back on
    // the next frame.
    if (car && (!car->isAssetBundle || ShowNextPrevButton)) ShowBrowseControls(true);
    EaseCameraRig();
    SetCamera3();
}

void BaseGarage::OnDestroy() {
    AssetBundleDownloadManager::StopBackgroundDownloadingDLCCars();
}

BrowsedCar BaseGarage::CarOnShow() const {
    const int index = Last_Current_Index;
    // An index outside the list is a normal state, not an error. With three cars 0 to 2 are valid,
    // 3 is the place of the add-car panel, and -1 follows a step back from the first car.
    if (index < 0 || index >= std::ssize(LocalGarageOrder)) return {};
    // The catalogue may have been reloaded since the list was taken, and the price paid must be the price shown.
    const CarRecord& listed = LocalGarageOrder[index];
    // A car that the reloaded catalogue no longer has keeps its listed record, so that callers do
    // not take it for the end of the list.
    const CarRecord fresh = CarDynamicData::Find(listed->_CarName);
    return {fresh ? fresh : listed, index, CurrentCarCategory};
}

std::optional<std::string> BaseGarage::CurrentModelName() const {
    // Asks the placed model and not the list, since PlaceModel may have put the default car there
    // instead of the one browsed.
    return _currentVisibleCar ? CarModels::nameOf(*_currentVisibleCar) : std::nullopt;
}

void BaseGarage::SetPopularCategoryFirstCar() {
    // Unforced, so nothing is rebuilt when SetCarCategory has already recorded this category.
    OpenOn(VehicleCategory::POPULAR, false);
}

void BaseGarage::SetMyCarCategoryDrivingCar() {
    OpenOn(VehicleCategory::MYCARS, true);
}

void BaseGarage::OpenOn(VehicleCategory category, bool force) {
    AddCarPanelEventTrigger(false);
    if (!Catalogue().IsCarExistInTheList(CurrentCar.Get())) {
        LogInfo("Car Not found");
        CurrentCar = DefaultCar;
    }
    SetCarCategory(EnumName(category), 0, force);
}

void BaseGarage::SetCarCategory(const std::string& category, float delay, bool force) {
    if (!force && std::exchange(previousCategory, category) == category) return;
    LogInfo("BG  SetCarCategory");
    AddCarPanelEventTrigger(false);
    // The order matters from here: the list is taken for the stored category, and the opening
    // index is searched for in that new list. The old model goes first, because placing the next
    // one overwrites the reference to it.
    CurrentCarCategory = category;
    LogInfo("SetCarCategory CurrentCar " + CurrentCar.Get());
    PutAwayCar();
    TakeListOfStoredCategory();
    Last_Current_Index = OpeningIndex();
    LogInfo(Format("count : {0}", LocalGarageOrder.size()));
    if (CarCategoryScroll)
        CarCategoryScroll->MoveTo(EnumHelper<VehicleCategory>::ToEnum(category, VehicleCategory::POPULAR));
    // During a delay the turntable is empty, but CarOnShow already answers with the new category's
    // car.
    delay > 0 ? After(delay, [this] { GenerateCar(); }) : GenerateCar();
}

int BaseGarage::OpeningIndex() const {
    if (CategoryNamed(CurrentCarCategory) != VehicleCategory::MYCARS) return 0;
    const auto driven =
        std::ranges::find_if(LocalGarageOrder, [](const CarRecord& car) { return car->_CarName == CurrentCar.Get(); });
    // The driven car may be missing from the list, which then opens on its first entry.
    return driven == LocalGarageOrder.end() ? 0 : static_cast<int>(driven - LocalGarageOrder.begin());
}

void BaseGarage::TakeListOfStoredCategory() {
    LocalGarageOrder = Catalogue().CarsOf(CategoryNamed(CurrentCarCategory));
}

void BaseGarage::GenerateCar() {
    LogInfo("BG  GenerateCar " + CurrentCar.Get());
    // ReInit rebuilds the lists before its first wait, and redraws the details 0.25 s later.
    ReInitNow();
    const BrowsedCar car = CarOnShow();
    if (!car) return;
    // This corrects the car the player drives, not the one being browsed, which is placed below
    // whether it is owned or not.
    RepairCurrentCar();
    car->isAssetBundle ? LoadDownloadableCar(car->_CarName, false) : PlaceModel(CarTemplatePath(car->_CarName));
    garage_reports::CategoryOpened(car);
    ShowBrowseControls(true);
}

Object* BaseGarage::GenerateCar(const _DynamicCarProperties& car, Object& spawn) {
    LogInfo("BG  GenerateCar_byname " + car._CarName);
    return Instantiate(CarTemplatePath(car._CarName), &spawn);
}

// The index is not clamped: it may come to -1 or to the list's size, and the callers find that out
// through CarOnShow.
void BaseGarage::Step(int by) {
    ShowNextPrevButton = false;
    Last_Current_Index += by;
    PutAwayCar();
}

void BaseGarage::_Next() {
    if (!AssetBundleDownloadManager::isInitialised && network::IsOnline())
        AssetBundleDownloadManager::InitialiseAssetHandler();
    LogInfo("ASSETBUNDLE-->:BG _Next");
    Step(1);
    if (const BrowsedCar car = CarOnShow()) {
        if (car->isAssetBundle) LogError("ASSETBUNDLE--> IsAssetBundle  + " + car->_CarName);
        ShowCarAtIndex();
        return garage_reports::SteppedForward(car);
    }
    // Past the player's own cars stands the add-car panel, while they have not filled the garage.
    if (CategoryNamed(CurrentCarCategory) == VehicleCategory::MYCARS) {
        const int index = Last_Current_Index;
        // With three cars owned, a step from index 2 gives 3, the list's size, and the panel shows
        // if the garage holds more than three. The next step gives 4, which hides the panel and
        // goes on to the next category.
        if (index == std::ssize(LocalGarageOrder) && index < CarDynamicData::maxCarCount)
            return AddCarPanelEventTrigger(true);
        AddCarPanelEventTrigger(false);
    }

    if (CarCategoryScroll) CarCategoryScroll->ScrollToNext();
    ShowBrowseControls(false);
    // Asked again after the scroll, as the answer depends on the category and index stored by
    // then.
    if (const BrowsedCar first = CarOnShow()) garage_reports::SteppedIntoCategory(first, "next_category");
}

void BaseGarage::_Previous() {
    LogInfo("ASSETBUNDLE-->:BG _Previous");
    Step(-1);
    // Coming back from the panel, the index drops from the list's size to the last car, so the
    // panel has to go before that car is shown.
    if (CategoryNamed(CurrentCarCategory) == VehicleCategory::MYCARS &&
        std::ssize(LocalGarageOrder) >= Last_Current_Index)
        AddCarPanelEventTrigger(false);
    if (const BrowsedCar car = CarOnShow()) {
        ShowCarAtIndex();
        LogInfo(EnumName(curVehicleType));
        return garage_reports::SteppedBack(car);
    }
    if (CarCategoryScroll) CarCategoryScroll->ScrollToPrevious();
    if (const BrowsedCar first = CarOnShow()) garage_reports::SteppedIntoCategory(first, "previous_category");
}

void BaseGarage::PutAwayCar() {
    // The reference is cleared before the car is queued, so a second call finds nothing to put
    // away. The disposer hides the car now and destroys it later.
    if (_currentVisibleCar) CarDisposer::QueueForDispose(*std::exchange(_currentVisibleCar, nullptr));
}

void BaseGarage::ShowCarAtIndex() {
    // The record is used unchecked: _Next and _Previous call this after they have found a car at
    // the index.
    const BrowsedCar car = CarOnShow();
    if (car->isAssetBundle) return FetchCarSteppedTo(car->_CarName);
    PlaceModel(CarTemplatePath(car->_CarName));
    ShowBrowseControls(true);
}

// Callers put the previous car away first, since its reference is overwritten here. A path without
// a template falls back to the default car, and without a turntable the model gets no parent.
void BaseGarage::PlaceModel(const std::string& templatePath) {
    Object* base = _mouseRotator ? _mouseRotator->garageBaseObject.Get() : nullptr;
    const std::string path = HasTemplate(templatePath) ? templatePath : CarTemplatePath(DefaultCar);
    // The showroom shows the car up close, at its full detail on every device.
    _currentVisibleCar = Instantiate(path, base, [this](Object& car) {
        car.SetPose(carSpawnPoint->WorldPose());
        KeepFullDetail(car);
    });
    LogInfo("Current_visible_Car: " + _currentVisibleCar->name);
    CarModels::placedOnShow.Raise(*_currentVisibleCar);
    // An open car stands empty in the showroom; its driver comes with it into a level.
    if (Object* driver = CarModels::driverOf(*_currentVisibleCar)) driver->SetActive(false);
    // A model without a catalogue record is placed without telling the listeners. They are told
    // before curVehicleType changes, so the type should be read from the record passed to them.
    if (const CarRecord car = CarDynamicData::Find(CurrentModelName().value_or(""))) _vehicleChanged.Raise(car);
    SetCameraAngleAndColor();
}

void BaseGarage::ShowBrowseControls(bool shown) {
    for (const Ref<Object>& control : {NextButton, PreviousButton, CategoryUpBtn, CategoryDownBtn}) {
        if (control) control->SetActive(shown);
    }
    if (CarCategoryScroll) CarCategoryScroll->EnableToggles(shown);
}

void BaseGarage::SetCameraAngleAndColor() {
    const std::optional<std::string> model = CurrentModelName();
    // Without a record the type of the previous car stays in force.
    if (const CarRecord car = model ? CarDynamicData::Find(*model) : nullptr) curVehicleType = car->_CarType;
    LoadCarTypeData(EnumName(curVehicleType));
}

void BaseGarage::LoadCarTypeData(const std::string& typeName) {
    const std::shared_ptr<CarTypeData> authored = assets::Load<CarTypeData>("CarTypeData/" + typeName);
    // A type without an asset gets the defaults, so no values of the previous type linger.
    carTypeData = authored ? *authored : CarTypeData{};
}

void BaseGarage::EaseCameraRig() {
    const std::optional<Vec3> target = RigPositionFor(curVehicleType);
    if (target && cameraPosition) EaseTowards(*cameraPosition, *target);
}

void BaseGarage::SetCamera3() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    // While the camera adjusts itself, newFOV is left as others set it. Easing from 50 to 45
    // degrees, a frame of 0.02 s gives 49.9.
    if (!AutoAdjustCam) {
        EaseTowards(camera->Self(), carTypeData._camTargetPositon);
        newFOV = carTypeData._garageFOV;
    }
    camera->fieldOfView = Lerp(camera->fieldOfView, newFOV, clocks::DeltaTime());
}

int BaseGarage::GetNextCategoryNumber(const std::string& category) {
    return NeighbourWithCars(category, 1);
}

int BaseGarage::GetPrevCategoryNumber(const std::string& category) {
    return NeighbourWithCars(category, -1);
}

int BaseGarage::GetSpeedBars(float speed) const {
    // A started bar counts as a whole one: at 37 per bar, a speed of 74 gives 2 bars and 75 gives
    // 3. speedbarvalue must not be zero.
    const int bars = static_cast<int>(std::ceil(speed / speedbarvalue));
    LogInfo(Format("Speed bar {0} Speed {1}", bars, speed));
    return bars;
}

Bounds BaseGarage::GetCurrentCarBounds() const {
    return CarModels::bodyBounds(_currentVisibleCar.Get()).value_or(Bounds{Vec3(0), Vec3(0)});
}

float BaseGarage::GetCurrentVehicleAspect() const {
    const Vec3 size = GetCurrentCarBounds().Size();
    // Length over height: 4.5 by 1.5 gives 3. Without a car the bounds are zero, and the check
    // avoids dividing by that height.
    return size.y > 0 ? size.z / size.y : 0;
}

void BaseGarage::SliderColorApplication(Color color, bool checkOldColor) {
    (void)checkOldColor;
    LogInfo(Format("Color RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", color.r, color.g, color.b, color.a));
}

void BaseGarage::CarShownEvent(const std::string& action, const std::string& buttonName) const {
    if (const BrowsedCar car = CarOnShow()) garage_reports::CarTapped(car, action, buttonName);
}

Routine BaseGarage::checkForCarDataUpdate() {
    LogInfo("ASSETBUNDLE-->:BG checkForCarDataUpdate");
    LogInfo("ASSETBUNDLE-->car_dynamic_data:  " + CarsDynamicData);
    // Nothing is reloaded once dynamicVersionDynamicCars has reached the catalogue's version.
    if (dynamicVersionDynamicCars >= Catalogue().GetCarDataVersion()) co_return;
    isCarsDynamicDataLoaded = false;
    LogInfo("ASSETBUNDLE-->checkForCarDataUpdate LoadGarageData");
    co_await Catalogue().LoadGarageData();
    // Online the documents are read a frame or two later, by a routine of the catalogue's own: the car on show is bound
    // to the records it leaves, not to those it replaces. Offline, or without a connection, there is nothing to wait
    // for. The browse list holds records of the load before too, so the garage takes its lists again.
    co_await Catalogue().OnlineSetUp();
    CarsCustomisation::catalogueReread.Raise();
    ReInitNow();
    co_await NextFrame();
}

Routine BaseGarage::ReInit() {
    LogInfo("BG ReInit");
    // A negative size would turn into a huge size_t, hence the clamp. Unlocks are applied before
    // the category lists are updated, so that the lists are built on the current state.
    Catalogue().ApplyStoredUnlocks(static_cast<size_t>(std::max(CurrentListSize, 0)));
    Catalogue().UpdateCategoryLists();
    TakeListOfStoredCategory();
    LogInfo(Format("count : {0}", LocalGarageOrder.size()));
    if (LocalGarageOrder.empty()) co_return;
    co_await Seconds(kRedrawDelay);
    // Init looks up the car after the wait, so it redraws the one on show by then, even if the
    // player has stepped on.
    Init();
}

void BaseGarage::Init() {
    if (const BrowsedCar car = CarOnShow()) {
        LogInfo("BG Init");
        _vehicleChanged.Raise(car.record);
    }
    // The screen is refreshed even with no car at the index, as when the add-car panel shows.
    if (BaseGarageUIManager::instance) BaseGarageUIManager::instance->UIRefresh();
}

void BaseGarage::ReLoadLocalGarage() {
    CurrentListSize = static_cast<int>(Catalogue().DynamicCars.size());
    Start(ReLoadLocalGarageOrder());
}

Routine BaseGarage::ReLoadLocalGarageOrder() {
    LogInfo("FLOWS:BG  ReLoadLocalGarageOrder");
    co_await Seconds(0.1f);
    Catalogue().UpdateCategoryLists();
    LocalGarageOrder = Catalogue().CarsOf(CarDynamicData::GetTheVehicleCategoryOfThisCar(CurrentCar.Get()));
    LogInfo(Format("count : {0}", LocalGarageOrder.size()));
    ReInitNow();
}

bool BaseGarage::CheckForDriveEmAll() {
    return Catalogue().isAllCarUnlocked();
}
