#include "game/property/rentals/car_rent_item.h"

#include <set>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/score_manager.h"
#include "game/property/rentals/car_rental_ui_handler.h"
#include "game/property/rentals/rentals_reports.h"

namespace {

std::string KeyOf(const std::string& carName) {
    return CarRentItem::TimerKey + carName;
}

void ReportRent(const CarRentData& car, const std::string& action, int collectCount) {
    UnlockedItem item = RentalCarItem(car, "car_daily_rent", car.rentAmount);
    item.action = action;
    item.currency_type = "coins";
    item.countCollect = collectCount;
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(item);
}

/// When the running rent period of `key` began: none when none was stored or the stored text is no time that a clock
/// could have given. A clock turned back a little keeps its wait; one more than a period ahead would hold it for ever.
std::optional<int64_t> StoredStart(const std::string& key) {
    if (!prefs::Has(key)) return std::nullopt;
    const std::string stored = prefs::GetString(key, "");
    const std::optional<int64_t> start = ParseLong(stored);
    if (!start || *start < 0 || *start > ServerTimeManager::NOW() + CarRentItem::kRentPeriod) {
        // Read every second while a tile shows; told once.
        static std::set<std::string> told;
        if (told.insert(key).second)
            LogError(Format("The rent time \"{0}\" of {1} is no time: the rent is due", stored.substr(0, 40), key));
        return std::nullopt;
    }
    return start;
}

}  // namespace

int64_t CarRentItem::MillisecondsLeft(const std::string& carName) {
    const std::optional<int64_t> start = StoredStart(KeyOf(carName));
    return start ? *start + kRentPeriod - ServerTimeManager::NOW() : 0;
}

void CarRentItem::Init() {
    const CarRentData& car = carRentalData;
    _key = KeyOf(car.carName);
    if (carImage) carImage->sprite = CarRentalUIHandler::getImage(car.carName);
    LogInfo(car.carName + " is Unlocked? " + (car.isUnLocked ? "True" : "False"));
    if (nameText) {
        const CarRecord record = CarDynamicData::Find(car.carName);
        nameText->text = record && !record->title.empty() ? record->title : car.carName;
    }
    if (priceText) priceText->text = std::to_string(car.carPrice);
    if (rentInfoText) rentInfoText->text = Format("{0} DAILY", car.rentAmount);
    // The English text puts the coin before the rent; the other tables word the rent alone.
    if (richRentText) {
        richRentText->text = localisation::Language() == localisation::kEnglish
                                 ? Tr(CarRentalUIHandler::kRentInfoKey, CarRentalUIHandler::kCoinToken, car.rentAmount)
                                 : Tr(CarRentalUIHandler::kRentInfoKey, car.rentAmount);
    }
    if (rentText) rentText->text = std::to_string(car.rentAmount);
    if (banner) banner->SetActive(car.isUnLocked);
    if (collectPanel) collectPanel->SetActive(car.isUnLocked);
    if (buyPanel) buyPanel->SetActive(!car.isUnLocked);
    UpdateText();
}

void CarRentItem::UpdateText() {
    Cancel(&CarRentItem::TimerUpdate);
    if (prefs::Has(_key)) {
        Every(0, 1, &CarRentItem::TimerUpdate);
        TimerUpdate();
        return;
    }
    if (timerPanel) timerPanel->SetActive(!(collectButton && collectButton->IsActiveSelf()));
}

void CarRentItem::TimerUpdate() {
    const int64_t left = MillisecondsLeft(carRentalData.carName);
    if (left <= 0) {
        if (collectButton && !collectButton->IsActiveSelf())
            ReportRent(carRentalData, "car_rental_timer", RentCollectedDaysTotal());
        if (collectButton) collectButton->SetActive(true);
        if (timerPanel) timerPanel->SetActive(false);
        return;
    }
    // The hours part leaves out whole days, as a time span shows it.
    const int64_t seconds = left / 1000;
    if (timerText)
        timerText->text = Format("{0:D2}:{1:D2}:{2:D2}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
    if (collectButton) collectButton->SetActive(false);
    if (timerPanel) timerPanel->SetActive(true);
}

void CarRentItem::CollectRent(int amount) {
    // Only an owned car whose rent is due pays: a second tap, or one from a stale tile, pays nothing.
    if (!carRentalData.isUnLocked || !IsDue()) return;
    // The coins, the new collection time and the counts change in one frame, so they are saved together or not at all.
    ScoreManager::UpdateCoinBalance(amount, ConsumableChangeType::EarnedGift);
    ScoreManager::CountEarned(ScoreManager::GameItem::Coin, amount);
    const DateTime now = DateTime::FromEpochMilliseconds(ServerTimeManager::NOW());
    LogInfo("Time now " + now.ToString() + " now " + std::to_string(ServerTimeManager::NOW()));
    SetTimerStart();
    UpdateText();
    const CarRentData car = carRentalData;
    SetRentCollectedDaysTotal(RentCollectedDaysTotal() + 1);
    const int count = RentCollectedDaysTotal();
    CarRentalUIHandler::SetTotalRentalEarnings(CarRentalUIHandler::TotalRentalEarnings() + car.rentAmount);
    CarRentalUIHandler::ReportDisplay("collect", "tap", &car, car.rentAmount, count);
    ReportRent(car, "", count);
    // Last: the screen rebuilds its tiles, this one among them.
    CarRentalUIHandler::collected.Raise();
}

void CarRentItem::Buy() {
    if (onBuy) onBuy(carRentalData);
}

DateTime CarRentItem::GetTimerStart() const {
    return DateTime::FromEpochMilliseconds(StoredStart(_key).value_or(ServerTimeManager::NOW()));
}

void CarRentItem::SetTimerStart() {
    prefs::SetString(_key, std::to_string(ServerTimeManager::NOW()));
    prefs::Save();
}

int CarRentItem::RentCollectedDaysTotal() const {
    return prefs::GetInt(_key + "_days", prefs::GetInt("_days", 0));
}

void CarRentItem::SetRentCollectedDaysTotal(int days) {
    prefs::SetInt(_key + "_days", days);
    prefs::Save();
}
