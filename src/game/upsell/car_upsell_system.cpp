/*
 * Walks a fixed ring of cars for the lose screens, keeping the position and the state of the offer
 * in stored preferences so they outlast a run. A showing starts with UpdateCarUpsellState, which
 * steps on or stays; GetCarToShow then searches from the counter, and
 * Car_UpsellState_UpsellCounter_UpdateLogic advances the state for the car found. The search
 * itself moves the counter and resets the state whenever it passes a car over, so asking for the
 * car is not a plain read. Its isCriticalCondition flag decides which branch the update takes,
 * which is why the search has to come first.
 */
#include "game/upsell/car_upsell_system.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/upsell.h"

namespace CarUpsellSystem {

namespace {

constexpr Stored<int> kCounter{"CarUpsellOrderCounter", -1};
constexpr Stored<int> kState{"CarUpsellState", static_cast<int>(CarUpsellStatus::RESET)};
constexpr Stored<int> kPreviousState{"PrevCarUpsellState", static_cast<int>(CarUpsellStatus::RESET)};
// Has to equal the array size declared in the header. Fewer names than this would leave null
// pointers at the end of the order, which the search would try to read.
constexpr int kOrderSize = 14;
/// Owned cars that come with the game, above which an owned car may be shown.
constexpr int kClientCarsNearlyAll = 12;

// Indexed by the enum's value, so the names must stay in the enum's order.
constexpr const char* kStatusNames[] = {"NONE", "TEST_DRIVE", "RESET", "VIDEO", "IAP_COINS", "MAX"};

// The state comes from storage as a bare number and may lie outside the enum; such a value is
// logged as "MAX" instead of reading past the table.
const char* NameOf(CarUpsellStatus state) {
    const int index = static_cast<int>(state);
    return index >= 0 && index < static_cast<int>(std::size(kStatusNames)) ? kStatusNames[index] : "MAX";
}

bool Owned(const std::string& car) {
    return prefs::GetBool(VNLGameConstants::KEY_ISCARUNLOCKED + car, false);
}

// Relies on the setter to wrap: from 13 it asks for 14 and 0 is stored. From the initial -1 it
// reaches 0, the first car.
void MoveOn() {
    CarUpsellOrderCounter(CarUpsellOrderCounter() + 1);
}

}  // namespace

const std::array<const char*, kOrderSize> CarUpsellOrder{"Lambo_Hurracan",
                                                         "Aston_Martin_DB11",
                                                         "Koenigsegg_Agera_R",
                                                         "Mclaren_MP4",
                                                         "Bmw_M6_GT3",
                                                         "Mercedes_Sls_Amg",
                                                         "BMW_i8",
                                                         "Renault_Alpine_Vision_Gran_Turismo",
                                                         "Mersedes_biome",
                                                         "aqs_dgr_001",
                                                         "ts_spt_008",
                                                         "hm_spt_041",
                                                         "ts_spt_015",
                                                         "hm_spt_006"};

int CarUpsellOrderCounter() {
    return kCounter.Get();
}

// Only the upper end wraps. A negative position is stored unchanged, so a reader that indexes the
// order has to deal with -1 first.
void CarUpsellOrderCounter(int position) {
    const int stored = position >= kOrderSize ? 0 : position;
    kCounter = stored;
    LogInfo(Format("CAR UPSELL-->  upsell counter:-{0}", stored));
}

CarUpsellStatus CarUpsellState() {
    return static_cast<CarUpsellStatus>(kState.Get());
}

void CarUpsellState(CarUpsellStatus state) {
    kState = static_cast<int>(state);
}

CarUpsellStatus PrevCarUpsellState() {
    return static_cast<CarUpsellStatus>(kPreviousState.Get());
}

void PrevCarUpsellState(CarUpsellStatus state) {
    kPreviousState = static_cast<int>(state);
}

// With interest shown, counter and state both stay, so the same car continues where its offer
// stood. The interest flag is not cleared here.
void UpdateCarUpsellState() {
    if (isInterestShownInCarUpsell) {
        LogInfo("CAR UPSELL--> Showing interested car");
        return;
    }
    LogInfo("CAR UPSELL--> Interest not shown in last car");
    MoveOn();
    // The old state has to be saved before the reset on the next line overwrites it.
    PrevCarUpsellState(CarUpsellState());
    CarUpsellState(CarUpsellStatus::RESET);
}

// The counter is left on the car returned, so asking again with nothing changed gives the same
// car.
std::string GetCarToShow() {
    // The lose screens move the counter on before they ask; one that did not finds the order's start.
    if (CarUpsellOrderCounter() < 0) CarUpsellOrderCounter(0);
    // Fourteen steps bring the counter back to its start, for example 5 up to 13, then 0 up to 5.
    // Without this bound the search would never end when no car qualifies.
    for (int passedOver = 0; passedOver < kOrderSize; ++passedOver) {
        // Storing the counter back through the setter wraps a saved position that lies past the
        // end, which would otherwise make the lookup below throw.
        CarUpsellOrderCounter(CarUpsellOrderCounter());
        LogInfo(Format("CAR --> CarUpsellOrderCounter {0} {1}", CarUpsellOrderCounter(), kOrderSize));
        const std::string name(Trim(CarUpsellOrder.at(static_cast<size_t>(CarUpsellOrderCounter()))));
        LogInfo("CAR UPSELL--> CarNameToShow " + name);
        const bool unlocked = Owned(name);
        const CarRecord record = CarDynamicData::Find(name);

        // A car with no record is not held back as missing, since only a record can mark it as a
        // downloadable one.
        const bool notDownloaded =
            record && record->isAssetBundle && !AssetBundleDownloadManager::IsCarDownloaded(name);
        const bool current = unlocked && name == VNLGameConstants::CurrentCar.Get();
        if (notDownloaded || current) {
            if (notDownloaded) {
                LogError("CAR UPSELL--> " + name + " is not downloaded, go to garage and try again");
            } else {
                LogInfo("CAR UPSELL--> car same as Current Car " + name);
            }
            // State and interest belonged to the car being passed over, so both are dropped before
            // the next one is tried.
            MoveOn();
            CarUpsellState(CarUpsellStatus::RESET);
            isInterestShownInCarUpsell = false;
            LogInfo("CAR UPSELL--> moving forward");
            continue;
        }
        // Tested after the two exclusions above, so even an owned car is shown only if it is
        // downloaded and not the current one.
        if (unlocked && AreAllCarClientUpsellUnlocked() && AreAllCarAssetBundleNotDownloaded()) {
            isCriticalCondition = true;
            return name;
        }
        isCriticalCondition = false;
        if (!unlocked) return name;
        MoveOn();
        CarUpsellState(CarUpsellStatus::RESET);
    }
    // One turn passed every car over and left the counter where it began: its car, which the screen can look up.
    isCriticalCondition = false;
    return CarUpsellOrder.at(static_cast<size_t>(CarUpsellOrderCounter()));
}

// In the critical case an owned car was shown, so the order moves on and the state becomes NONE.
// Otherwise the counter stays and only the state advances.
void Car_UpsellState_UpsellCounter_UpdateLogic(const _DynamicCarProperties* car) {
    LogInfo("CAR UPSELL--> updating state and counter");
    if (isCriticalCondition) {
        MoveOn();
        CarUpsellState(CarUpsellStatus::NONE);
    } else {
        const CarUpsellStatus before = CarUpsellState();
        const std::string name = car ? car->_CarName : std::string();
        const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
        // Without a catalogue or a car the balance is 0, which keeps the state from entering
        // TEST_DRIVE.
        const int balance = catalogue && car ? catalogue->GetTestDriveBalance(name) : 0;
        LogInfo(std::string("CAR UPSELL--> state previous") + NameOf(before));
        LogInfo(Format("CAR UPSELL--> Car: {0} TestDrive Balance: {1}", name, balance));
        CarUpsellStatus after = before;
        switch (before) {
            case CarUpsellStatus::TEST_DRIVE: after = CarUpsellStatus::RESET; break;
            case CarUpsellStatus::RESET:
                // A test drive needs both the car's flag and a balance of at least 1. With balance
                // 2, successive calls go from RESET to TEST_DRIVE and back to RESET; with balance
                // 0 the state stays at RESET.
                after = car && car->_IsTestDrive && balance >= 1 ? CarUpsellStatus::TEST_DRIVE : CarUpsellStatus::RESET;
                break;
            case CarUpsellStatus::VIDEO: after = CarUpsellStatus::IAP_COINS; break;
            case CarUpsellStatus::IAP_COINS: after = CarUpsellStatus::MAX; break;
            case CarUpsellStatus::NONE:
            case CarUpsellStatus::MAX: break;
        }
        CarUpsellState(after);
        LogInfo(std::string("CAR UPSELL--> state current") + NameOf(after));
    }
    isInteracted = false;
}

// Counts only owned cars that are not downloadable: 12 gives false and 13 gives true. Without a
// catalogue it is false, so the critical case cannot arise.
bool AreAllCarClientUpsellUnlocked() {
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    if (!catalogue) return false;
    int owned = 0;
    for (const CarRecord& car : catalogue->SortedDynamicCars) {
        if (car && !car->isAssetBundle && Owned(car->_CarName)) ++owned;
    }
    return owned > kClientCarsNearlyAll;
}

// Goes by the overall download count, not by each car. It is also true when the catalogue is
// absent or lists no downloadable car, whatever the count says.
bool AreAllCarAssetBundleNotDownloaded() {
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    const bool anyBundleCar = catalogue && std::ranges::any_of(catalogue->SortedDynamicCars, [](const CarRecord& car) {
                                  return car && car->isAssetBundle;
                              });
    return !(anyBundleCar && VNLGameConstants::DownloadedCarCount > 0);
}

// Checks GameOverCarUpsellOrder, a different list from the order walked above. An empty list would
// count as fully owned.
bool AreAllCarUpsellUnlocked() {
    if (VNLGameConstants::VIPPackPurchased()) return true;
    return std::ranges::all_of(VNLGameConstants::GameOverCarUpsellOrder,
                               [](const std::string& name) { return Owned(name); });
}

}  // namespace CarUpsellSystem
