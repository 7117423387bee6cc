/*
 * Hands out car colours in bulk, either because configuration grants them or because the player
 * comes from an older version. CarColorCheckUpdateScenario compares the stored old version and
 * runs each migration once, guarded by its own stored flag. Apart from
 * UnlockCarColorSpectrumForAllCars, the entry points need the catalogue to exist.
 */
#include "game/cars/garage/colour_unlocks.h"

#include "engine/base/log.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/versions.h"

using namespace VNLGameConstants;

void VNLGameConstants::UnlockCarColorSpectrumForAllCars() {
    LogInfo("UnlockCarColorSpectrumForAllCars");
    if (!CarDynamicData::carDynamicData) return;
    for (const auto& car : CarDynamicData::carDynamicData->SortedDynamicCars) UnlockCarColorSpectrum(car->_CarName);
}

namespace {

constexpr Stored<bool> kSpectrumMigrated{"CarColorSpectrum_updated", false};
constexpr Stored<bool> kColorsMigrated{"CarColor_UpdatedTo1_2", false};
constexpr int kSpectrumColor = 4;

/// The spectrum, once bought for one car, is owned for all.
void MigrateSpectrum(const std::vector<CarRecord>& cars) {
    const auto hasSpectrum = [](const CarRecord& car) {
        return IsCustomisationUnlockedForCar(car->_CarName, CustomiseOptions::COLORS, kSpectrumColor);
    };
    // The purchase flag is raised here but not cleared, so a player who already has it keeps it
    // without any car showing the spectrum.
    if (std::ranges::any_of(cars, hasSpectrum)) IsColorPickerPurchased = true;
    if (IsColorPickerPurchased) UnlockCarColorSpectrumForAllCars();
    // Set last, so a migration cut short is run again.
    kSpectrumMigrated = true;
}

void MigrateColors(const std::vector<CarRecord>& cars) {
    for (const CarRecord& car : cars) {
        const std::string& name = car->_CarName;
        // Cars not owned go back to colour 0, so none keeps a selected colour that was not
        // unlocked.
        IsCarUnlocked(name) ? UnlockCarColors(name) : prefs::SetInt("CurrentColorOf_" + name, 0);
    }
}

}  // namespace

void CheckForColorUnlockCars() {
    if (isUnlockingCarUnlockColors == 1) CarDynamicData::carDynamicData->UnlockAllCarColors();
}

void CarColorCheckUpdateScenario() {
    const std::vector<CarRecord>& cars = CarDynamicData::carDynamicData->SortedDynamicCars;
    // With no old version stored, the current one stands in for it.
    const float oldVersion = prefs::GetFloat(KEY_OLDAPPVERSIONFOR2_1, ApplicationVersion);
    if (!isNewUser && oldVersion < 2.5f) {
        LogInfo("UPDATESCENARIO--> unlocking car colors update scenario");
        if (!kSpectrumMigrated) MigrateSpectrum(cars);
        if (!kColorsMigrated) {
            LogInfo("Unlocking Car Colors Ford_Mustang");
            MigrateColors(cars);
        }
    }
    // Set for new players too, which keeps the colour migration from running for them later.
    kColorsMigrated = true;
    // The float 1.1 widens to slightly more than the double 1.1, so version 1.1 itself is left
    // out.
    if (!isNewUser && static_cast<double>(oldVersion) < 1.1)
        UnlockCarColor("Lambo_Hurracan", CarPaintFinish::Type::GLOSSY, 3);
}
