/*
 * Answers questions about the loaded catalogue and builds the sorted lists that the answers come
 * from. UpdateCategoryLists must run after DynamicCars changes: lookups by name read
 * SortedDynamicCars, and CarsOf reads the category lists. These lists share their records with
 * DynamicCars, so a flag changed on a car shows in all of them, but membership changes only with a
 * rebuild. Ownership questions go to the stored unlocks instead of the records.
 */
#include <ranges>
#include <stdexcept>

#include "game/cars/car_dynamic_data.h"
#include "game/cars/links/customisation_link.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/upsell.h"

namespace {

using Car = _DynamicCarProperties;

// The test goes through std::invoke, so it can be a lambda or a pointer to a bool member such as
// &Car::isAssetBundle. The order of the cars is kept.
template <class Test>
std::vector<CarRecord> Where(const std::vector<CarRecord>& cars, Test test) {
    std::vector<CarRecord> found;
    std::ranges::copy_if(cars, std::back_inserter(found),
                         [&](const CarRecord& car) { return std::invoke(test, *car); });
    return found;
}

std::vector<std::string> NamesOf(const std::vector<CarRecord>& cars) {
    std::vector<std::string> names;
    for (const CarRecord& car : cars) names.push_back(car->_CarName);
    return names;
}

// A car wears either a colour or a decal. The selection of the other kind can still be stored, so
// the paint mode has to agree before that selection counts as fitted.
bool IsFitted(const std::string& car, CustomiseOptions kind, int number, CarPaintFinish::Type finish) {
    const CarPaintMode mode = CarDynamicData::CurrentPaintModeForTheCar(car);
    if (kind == CustomiseOptions::COLORS && mode != CarPaintMode::COLOR) return false;
    if (kind == CustomiseOptions::DECALS && mode != CarPaintMode::DECAL) return false;
    return CarsCustomisation::selectedOption(car, kind, finish) == number;
}

}  // namespace

void CarDynamicData::ApplyStoredUnlocks(size_t count) {
    // The count is cut to the list's size first, because take works with a signed number and a
    // very large size_t would turn negative.
    for (const CarRecord& car : DynamicCars | std::views::take(std::min(count, DynamicCars.size()))) {
        // Stored unlocks only add to what the record says; a car without one keeps the state its
        // document gave it.
        if (!IsCarUnlocked(car->_CarName)) continue;
        car->_IsCarUnlocked = true;
        car->_UnlockByCoin = car->_UnlockByIAP = car->_UnlockByAds = false;
    }
}

void CarDynamicData::UpdateCategoryLists() {
    // This has to come first, since the MYCARS list below is chosen by _IsCarUnlocked.
    ApplyStoredUnlocks();
    SortedDynamicCars = DynamicCars;
    // The stable sort leaves cars of equal garage number in catalogue order.
    std::ranges::stable_sort(SortedDynamicCars, {}, &Car::_CarNumbInGarage);

    SortedCategoryCars.clear();
    for (const VehicleCategory category : EnumValues<VehicleCategory>()) {
        const auto belongs = [category](const Car& car) {
            return category == VehicleCategory::MYCARS ? car._IsCarUnlocked : car._CarCategory == category;
        };
        SortedCategoryCars.push_back({EnumName(category), Where(SortedDynamicCars, belongs)});
    }
    // The popular list is the first category and follows the configured names in their order, not
    // the cars' own category. Names that the catalogue lacks are dropped.
    std::vector<CarRecord>& popular = SortedCategoryCars.front()._SortedCarsList;
    popular.clear();
    for (const std::string& name : VNLGameConstants::PopularCars.Get()) {
        if (const CarRecord car = GetCarProperties(name)) popular.push_back(car);
    }
    maxCarCount = NoOfCategories;
}

const std::vector<CarRecord>& CarDynamicData::CarsOf(VehicleCategory category) const {
    // The category's value is the index, so the lists must stay in enum order. Before the first
    // UpdateCategoryLists there are no lists and at() throws.
    return SortedCategoryCars.at(static_cast<size_t>(category))._SortedCarsList;
}

CarRecord CarDynamicData::GetCarProperties(std::string_view name) const {
    const auto found = std::ranges::find(SortedDynamicCars, name, &Car::_CarName);
    return found == SortedDynamicCars.end() ? nullptr : *found;
}

// The unnamed bool only selects this overload, which ignores case. If several names match, the
// first in garage order wins.
CarRecord CarDynamicData::GetCarProperties(std::string_view name, bool) const {
    const auto found = Where(SortedDynamicCars, [&](const Car& car) { return EqualsIgnoringCase(car._CarName, name); });
    return found.empty() ? nullptr : found.front();
}

CarRecord CarDynamicData::Find(std::string_view name) {
    // Gives null both before the catalogue exists and for an unknown name, so static callers need
    // one check.
    return carDynamicData ? carDynamicData->GetCarProperties(name) : nullptr;
}

// The reference stays valid only while the catalogue or another holder keeps the record. A reload
// replaces the records, so it should not be stored.
const Car& CarDynamicData::Require(std::string_view name) const {
    const CarRecord car = GetCarProperties(name);
    if (!car) throw std::runtime_error(Format("There is no car \"{0}\" in the catalogue", name));
    return *car;
}

VehicleCategory CarDynamicData::GetTheVehicleCategoryOfThisCar(std::string_view name) {
    const CarRecord car = Find(name);
    return car ? car->_CarCategory : VehicleCategory::MUSCLE;
}

int CarDynamicData::GetTestDriveBalance(std::string_view name) const {
    const CarRecord car = GetCarProperties(name);
    // Levels count only once the videos are watched: with 1 video left the balance is 0, with none
    // left and 3 levels remaining it is 3.
    if (!car || car->_IsCarUnlocked || !car->_IsTestDrive || car->TestDriveVideosLeft() >= 1) return 0;
    return car->TestDriveLevelsLeft();
}

std::vector<CarRecord> CarDynamicData::GetClientCars() const {
    return Where(SortedDynamicCars, [](const Car& car) { return !car.isAssetBundle; });
}

std::vector<std::string> CarDynamicData::GetUnlockedCarList() const {
    return NamesOf(Where(DynamicCars, [](const Car& car) { return IsCarUnlocked(car._CarName); }));
}

bool CarDynamicData::IsCarUnlocked(const std::string& name) {
    return VNLGameConstants::IsCarUnlocked(name);
}

bool CarDynamicData::isAllCarUnlocked() const {
    // Both sides count over DynamicCars, so an empty catalogue counts as fully unlocked.
    return GetUnlockedCarList().size() == DynamicCars.size();
}

bool CarDynamicData::IsThisPopularCar(std::string_view) {
    if (!carDynamicData) return false;
    const std::string current = VNLGameConstants::CurrentCar;
    return std::ranges::count(carDynamicData->CarsOf(VehicleCategory::POPULAR), current, &Car::_CarName) > 0;
}

std::vector<std::string> CarDynamicData::GetNextAssetBundleCarNames(const std::string& name, int count) const {
    const std::vector<std::string> names = NamesOf(Where(SortedDynamicCars, &Car::isAssetBundle));
    const auto first = std::ranges::find(names, name);
    // The run includes the named car and is given whole or not at all. With download cars A, B, C,
    // D, asking for 2 from C gives C and D, while 3 from C gives C alone. An unknown name has a
    // distance of 0 and comes back by itself.
    if (count < 1 || names.end() - first < count) return {name};
    return {first, first + count};
}

void CarDynamicData::LoadAssetBundleCars() const {
    AssetBundleDownloadManager::LoadCarsAsync(NamesOf(Where(SortedDynamicCars, [](const Car& car) {
        // Cars that are not yet downloaded are left out, so this call asks only for bundles
        // already on the device.
        return car.isAssetBundle && AssetBundleDownloadManager::IsCarDownloaded(car._CarName);
    })));
}

bool CarDynamicData::IsThisCarCustomisationAvalibleForThisCar(const Car& car, CustomiseOptions kind) const {
    return car.Offers(kind);
}

// The result is 3 for an option that is owned and fitted, 2 for owned only, 1 when its counter is
// over, and 0 otherwise or when the car does not offer the kind. The first option of the tier that
// is owned or has its counter over decides; later ones are not looked at.
int CarDynamicData::IsCustomisationUnlockedForCar(const Car& car, CustomiseOptions kind, CustomOptionType tier,
                                                  CarPaintFinish::Type finish) const {
    if (!car.Offers(kind)) return 0;
    // Only colours are owned per finish; the other kinds are looked up under GLOSSY whatever
    // finish was passed.
    const CarPaintFinish::Type ownedIn = kind == CustomiseOptions::COLORS ? finish : CarPaintFinish::Type::GLOSSY;
    const Car::Prices prices = car.PricesOf(kind, finish);
    for (int number = 0; number < std::ssize(prices); ++number) {
        if (prices[number].Label != tier) continue;
        if (VNLGameConstants::IsCustomisationUnlockedForCar(car._CarName, kind, number, ownedIn))
            return IsFitted(car._CarName, kind, number, ownedIn) ? 3 : 2;
        if (VNLGameConstants::IsCounterOverForCarCustomisationCounter(car._CarName, kind, number, finish, 1)) return 1;
    }
    return 0;
}

int CarDynamicData::GetCustomisationOptionIndexFromCustomisationType(const Car& car, CustomiseOptions kind,
                                                                     CustomOptionType tier,
                                                                     CarPaintFinish::Type finish) const {
    const Car::Prices prices = car.PricesOf(kind, finish);
    const auto found = std::ranges::find(prices, tier, &CustomOptionPricing::Label);
    // The index counts within the full price list, not within the tier, and is that of the first
    // match. A kind the car does not offer gives -1 even if prices exist for it.
    return car.Offers(kind) && found != prices.end() ? static_cast<int>(found - prices.begin()) : -1;
}

CustomisationPricingData::PricingData CarDynamicData::GetPricingDataFromType(CustomiseOptions kind,
                                                                             OptionTier tier) const {
    return _dynamicCustomisationPricingDataSO.GetPricingDataFromType(tier, kind);
}

CarPaintMode CarDynamicData::CurrentPaintModeForTheCar(const std::string& name) {
    // The mode is stored per car under its name plus "_PaintMode"; a car with nothing stored gets
    // the mode of value 0.
    return static_cast<CarPaintMode>(prefs::GetInt(name + "_PaintMode", 0));
}
