/*
 * Reads the cars' star ranges from the saved preferences at the start, and finds the star
 * thresholds on either side of a given count. The two lookups use carStars alone, not the ranges
 * loaded in OnStart.
 */
#include "game/cars/legacy/car_and_level_unlock_manager.h"

#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/core/lib/lasting.h"

void CarAndLevelUnlockManager::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void CarAndLevelUnlockManager::OnStart() {
    const auto starsFor = [](size_t car) {
        return static_cast<float>(prefs::GetInt(Format("unlock_car_{0}", car), 0));
    };
    // An authored list shorter than the cars' is made up with zeros; a longer one keeps its extra entries.
    if (minMaxStarForCars.size() < carStats.size()) minMaxStarForCars.resize(carStats.size());
    // Neighbouring cars share a saved number: the first car's range runs from unlock_car_1 to
    // unlock_car_2, the second's starts at unlock_car_2. Where a car's own key is absent, the
    // authored value stays.
    for (size_t i = 0; i < carStats.size(); ++i) {
        if (prefs::Has(carStats[i].minPrefsKey)) minMaxStarForCars[i].x = starsFor(i + 1);
        if (prefs::Has(carStats[i].maxPrefsKey)) minMaxStarForCars[i].y = starsFor(i + 2);
    }
}

void CarAndLevelUnlockManager::Update() {
    if (!platform::IsDeveloper()) return;
    if (input::KeyDown(Key::P) && !carStats.empty()) GetLatestUnlockedCar();
    if (input::KeyDown(Key::M)) LogInfo("0");
}

void CarAndLevelUnlockManager::CheckIfLevelIsAlreadyUnlocked() const {
    prefs::Save();
}

void CarAndLevelUnlockManager::CheckIfCarIsAlreadyUnlocked() const {
    if (subHeader) subHeader->text.clear();
}

// A threshold equal to the count is included, and 0 means that none is reached. The list need not
// be sorted.
int CarAndLevelUnlockManager::GetNextLowerStars(int stars) const {
    int highest = 0;
    for (const int threshold : carStars) {
        if (threshold <= stars) highest = std::max(highest, threshold);
    }
    return highest;
}

// Strictly higher: with thresholds 10, 20 and 30, a count of 20 gives 30. The result is 10000 when
// nothing is higher.
int CarAndLevelUnlockManager::GetNextHigherStars(int stars) const {
    int lowest = 10000;
    for (const int threshold : carStars) {
        if (threshold > stars) lowest = std::min(lowest, threshold);
    }
    return lowest;
}
