/*
 * Applies the packs a player owns to stored unlocks and to the loaded records.
 * CheckForAddedCarsUnlocked is the entry point and runs after a catalogue load, since new records
 * do not carry the flags set on the old ones. The bundle packs lead to the same few unlock
 * functions, which may run more than once in a call.
 */
#include "game/ads/vnl_ad_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/colour_unlocks.h"
#include "game/cars/links/store_link.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/progress.h"

using namespace VNLGameConstants;

namespace {

constexpr const Stored<bool>* kCategoryPacks[] = {
    &SPORTS_PackPurchased, &CONCEPT_PackPurchased, &SUV_PackPurchased,   &VINTAGE_PackPurchased,
    &TRUCKS_PackPurchased, &MUSCLE_PackPurchased,  &SEDAN_PackPurchased, &_911_PackPurchased,
    &HATCH_PackPurchased,  &CRAZY_PackPurchased,   &BUS_PackPurchased,   &DESIGNER_PackPurchased,
};

void GrantToAll(const std::vector<CarRecord>& cars, void (*grant)(const std::string& car)) {
    for (const CarRecord& car : cars) {
        grant(car->_CarName);
        // The record's flags are set beside the stored unlock so that lists already holding this
        // record show the car as owned at once.
        car->_IsCarUnlocked = true;
        car->_UnlockByCoin = car->_UnlockByIAP = car->_UnlockByAds = car->_IsTestDrive = false;
    }
    for (const Stored<bool>* pack : kCategoryPacks) *pack = true;
}

}  // namespace

void CarDynamicData::CheckForAddedCarsUnlocked() {
    if (VIPPackPurchased()) {
        UnlockAllCars();
        UnlockAllCarsCustomisation();
        UnlockNoAds();
    }
    // Owning this pack counts as owning the combo pack too.
    if (AllInOnePurchased) {
        NoAdsPurchased = true;
        // Set before the combo check below, so that branch runs in the same call.
        ComboPurchased = true;
        UnlockAllCars();
        UnlockAllChapters();
        UnlockNoAds();
    }
    if (ComboPurchased) {
        UnlockAllCars();
        UnlockNoAds();
    }
    if (CarsStore::ownsColorSpectrum()) UnlockCarColorSpectrumForAllCars();
}

void CarDynamicData::UnlockAllCars() {
    // The check reads stored unlocks, not record flags. It also holds for an empty catalogue, in
    // which case no category pack is marked as bought.
    if (!isAllCarUnlocked()) GrantToAll(DynamicCars, UnlockCar);
}

void CarDynamicData::UnlockAllCarsCustomisation() {
    GrantToAll(DynamicCars, UnlockAllCarCustomisationOption);
}

void CarDynamicData::UnlockNoAds() {
    NoAdsPurchased = true;
    VNLAdHelper::DestroyBannerAd();
}

void CarDynamicData::UnlockAllChapters() {
    NightUnlocked = true;
    IsChallengesUnlocked = true;
    FreeDriveUnlocked = true;
}

void CarDynamicData::UnlockAllCarColors() {
    for (const std::string& name : GetUnlockedCarList()) UnlockCarColors(name);
}
