/*
 * Puts rules around writes to the current car and its category, and records which cars are
 * unlocked. A write to CurrentCar goes through SetCurrentCar, which may pick a new car for the
 * level-end offer before it stores the name. Unlocking sets the car's flag, perhaps its colours,
 * and then raises carUnlocked.
 */
#include "game/core/constants/cars.h"

#include "game/core/constants/customisation.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/switches.h"

namespace VNLGameConstants {
namespace {

constexpr Stored<std::string> kCurrentCar{"CurrentCar", DefaultCar};
constexpr Stored<std::string> kCurrentCarCategory{"CurrentCarCategory", "POPULAR"};

/// A car on a test drive is not the player's, so the level end keeps offering options for the one they came in.
void OfferCustomisationFor(const std::string& car) {
    // If the new car is not unlocked, the offer goes to the car named in CarBeforeTestDrive.
    const std::string owned = IsCarUnlocked(car) ? car : CarBeforeTestDrive.Get();
    // With no such car the earlier offer stays untouched.
    if (owned.empty()) return;
    CarNameForCarCustomisationInLevelEnd = owned;
    CarCustomisationOptionsForLevelEndCustomise = 0;
}

void SetCurrentCar(const std::string& car) {
    // The comparison must come before the store below, or the names would always be equal and no
    // change would be noticed. An empty name is stored but leaves the offer alone.
    if (!car.empty() && car != kCurrentCar.Get()) OfferCustomisationFor(car);
    kCurrentCar = car;
}

void SelectCityCar(const std::string& car) {
    // Written first, while CarBeforeTestDrive still names the earlier car, which therefore gets
    // the offer if the city car is not unlocked.
    CurrentCar = car;
    LastDrivenUnlockedCar = car;
    CarBeforeTestDrive = car;
}

}  // namespace

constinit const Computed<std::string> CurrentCar{[] { return kCurrentCar.Get(); }, SetCurrentCar};
constinit const Computed<std::string> CurrentCarCategory{[] { return kCurrentCarCategory.Get(); },
                                                         [](const std::string& category) {
                                                             LogInfo("Set CurrentCarCategory called: " + category);
                                                             kCurrentCarCategory = category;
                                                         }};

void UnlockCar(const std::string& car) {
    LogInfo("Unlocking Car " + car);
    Stored<bool>(KEY_ISCARUNLOCKED + car).Set(true);
    const bool withColours = isUnlockingCarUnlockColors == OnStatus;
    LogInfo(std::string("Unlocking Car isUnlockingCarUnlockColors : ") + (withColours ? "unlock" : "lock") +
            " ,Name : " + car);
    if (withColours) UnlockCarColors(car);
    // Raised last, so listeners already find the flag and any colours in place.
    carUnlocked.Raise(car);
}

bool IsCarUnlocked(const std::string& car) {
    return prefs::GetBool(KEY_ISCARUNLOCKED + car);
}

void SelectWashingtonCar() {
    SelectCityCar(WashingtonCar);
}

void SelectLaCar() {
    SelectCityCar(LaCar);
}

void SetOpenWorldEventTestCar(const std::string& car) {
    GetOpenWorldEventTestCar = car;
}

void SetTestDriveUnlockSource(const std::string& car, const std::string& source) {
    prefs::SetString(KEY_ISTESTDRIVEUNCLOCKFROM + car, source);
}

// The key has to be built exactly as in SetTestDriveUnlockSource; "none" means that no source was
// recorded.
std::string GetTestDriveUnlockSource(const std::string& car) {
    return prefs::GetString(KEY_ISTESTDRIVEUNCLOCKFROM + car, "none");
}

}  // namespace VNLGameConstants
