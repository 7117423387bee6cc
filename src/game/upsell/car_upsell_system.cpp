#include "game/upsell/car_upsell_system.h"

#include "engine/storage/prefs.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/core/constants/cars.h"

namespace CarUpsellSystem {

namespace {

constexpr Stored<int> kCounter{"CarUpsellOrderCounter", -1};

bool Owned(const std::string& car) {
    return prefs::GetBool(VNLGameConstants::KEY_ISCARUNLOCKED + car, false);
}

/// A car the order may not show now: one still to be downloaded, or the one the player drives.
bool PassedOver(const std::string& name) {
    const CarRecord record = CarDynamicData::Find(name);
    if (!record) return true;
    if (record->isAssetBundle) return true;
    return name == VNLGameConstants::CurrentCar.Get();
}

}  // namespace

// Told apart by outline: a supercar, a pickup, a bus, a vintage car and so on, not fourteen of one shape.
const std::array<const char*, 14> CarUpsellOrder{
    "Mclaren_MP4", "Raptor",        "Ferrari_Enzo",     "ts_vin_001", "Aston_Martin_DB11",
    "GMC_Yukov",   "Dodge_Charger", "Mercedes_Sls_Amg", "ts_con_011", "Zonvord_Wraith",
    "gw_czy_002",  "hm_spt_032",    "ts_suv_003",       "Bmw_M6_GT3"};

int CarUpsellOrderCounter() {
    return kCounter.Get();
}

void CarUpsellOrderCounter(int position) {
    kCounter = position >= static_cast<int>(CarUpsellOrder.size()) || position < -1 ? 0 : position;
}

void UpdateCarUpsellState() {
    if (isInterestShownInCarUpsell) return;
    CarUpsellOrderCounter(CarUpsellOrderCounter() + 1);
    PrevCarUpsellState = CarUpsellState.Get();
    CarUpsellState = static_cast<int>(CarUpsellStatus::RESET);
}

std::string GetCarToShow() {
    if (CarUpsellOrderCounter() < 0) CarUpsellOrderCounter(0);
    for (size_t tries = 0; tries < CarUpsellOrder.size(); ++tries) {
        const std::string name = CarUpsellOrder.at(static_cast<size_t>(CarUpsellOrderCounter()));
        if (!PassedOver(name)) return name;
        if (name == VNLGameConstants::CurrentCar.Get()) isInterestShownInCarUpsell = false;
        CarUpsellState = static_cast<int>(CarUpsellStatus::RESET);
        CarUpsellOrderCounter(CarUpsellOrderCounter() + 1);
    }
    return CarUpsellOrder.at(static_cast<size_t>(CarUpsellOrderCounter()));
}

void Car_UpsellState_UpsellCounter_UpdateLogic(const _DynamicCarProperties* car) {
    bool allOwned = true;
    for (const char* name : CarUpsellOrder) allOwned = allOwned && Owned(name);
    if (allOwned) {
        CarUpsellOrderCounter(CarUpsellOrderCounter() + 1);
        CarUpsellState = static_cast<int>(CarUpsellStatus::NONE);
        return;
    }
    switch (static_cast<CarUpsellStatus>(CarUpsellState.Get())) {
        case CarUpsellStatus::RESET:
            if (car && car->_TestDriveAdsValue > 0) CarUpsellState = static_cast<int>(CarUpsellStatus::TEST_DRIVE);
            break;
        case CarUpsellStatus::TEST_DRIVE: CarUpsellState = static_cast<int>(CarUpsellStatus::RESET); break;
        case CarUpsellStatus::VIDEO: CarUpsellState = static_cast<int>(CarUpsellStatus::IAP_COINS); break;
        case CarUpsellStatus::IAP_COINS: CarUpsellState = static_cast<int>(CarUpsellStatus::MAX); break;
        case CarUpsellStatus::NONE:
        case CarUpsellStatus::MAX: break;
    }
    prefs::Delete("isInteracted");
}

}  // namespace CarUpsellSystem
