/*
 * Turns a product id, a list of names or a car category into lasting unlocks by walking the car
 * records. An id is matched against a car's own id first and then against its options, in the same
 * order wherever it is looked up, so selling, owning and granting agree on what it means. What the
 * player gets is written to the preference store, and for a whole car the record in memory is
 * changed to match. Paid options leave two notes: one that the option was bought, which the
 * ownership check reads, and one that it is unlocked. The car walks do nothing while the car
 * catalogue is not loaded.
 */
#include "game/store/iap_grants.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/catalogue/option_pricing.h"
#include "game/cars/garage/base_garage.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/mission_event_tracker.h"
#include "game/core/score_manager.h"
#include "game/store/iap_catalogue.h"
#include "game/upsell/car_upsell_in_game_over.h"

using namespace VNLGameConstants;

namespace iap_grants {

namespace {

// Changes the record in memory only; `MarkCarUnlocked` stores the flag. Both sale flags are
// cleared together, so an unlocked record no longer reads as one to be bought with money or coins.
void UnlockRecord(_DynamicCarProperties& car) {
    car._IsCarUnlocked = true;
    car._UnlockByIAP = car._UnlockByCoin = false;
}

}  // namespace

// The list is const, but each `CarRecord` points to its car, so callers can still change the cars
// through it. Callers must test the result for null before they use it.
const std::vector<CarRecord>* Cars() {
    return CarDynamicData::carDynamicData ? &CarDynamicData::carDynamicData->DynamicCars : nullptr;
}

std::optional<SoldOption> OptionSoldAs(const _DynamicCarProperties& car, const std::string& productId) {
    // The id alone is not enough: a price that carries it but is not marked `unlockByIAP` does not
    // count as sold.
    const auto sells = [&](const CustomOptionPricing& price) { return price.unlockByIAP && price.iapId == productId; };
    for (size_t colour = 0; colour < car._ColorPricing.size(); ++colour) {
        for (const FinishFields& finish : kFinishFields) {
            // `finish.price` is a pointer to a member, so one loop reads each finish's price of
            // the same colour. Numbers count from 0: a match on the third colour gives number 2.
            if (sells(car._ColorPricing[colour].*finish.price))
                return SoldOption{CustomiseOptions::COLORS, static_cast<int>(colour), finish.finish};
        }
    }
    for (const CustomiseOptions kind : {CustomiseOptions::DECALS, CustomiseOptions::RIMS, CustomiseOptions::SPOILERS,
                                        CustomiseOptions::NEONS, CustomiseOptions::POLICE_DECAL}) {
        // These kinds have no finish of their own here. `GLOSSY` only fills the argument and the
        // result, and neither key builder reads the finish for them.
        const _DynamicCarProperties::Prices prices = car.PricesOf(kind, CarPaintFinish::Type::GLOSSY);
        for (size_t number = 0; number < prices.size(); ++number) {
            if (sells(prices[number])) return SoldOption{kind, static_cast<int>(number), CarPaintFinish::Type::GLOSSY};
        }
    }
    return std::nullopt;
}

// The key is written by `GrantCarOrOption` and read by `OwnsCarOrOption`, so a changed form would
// lose purchases already noted. For a car named "X", decal 2 gives "X_IAP_DECALS2", and glossy
// colour 2 gives "X_IAP_COLORSGLOSSY2".
std::string BoughtByPackKey(const std::string& carName, const SoldOption& option) {
    if (option.kind == CustomiseOptions::COLORS)
        return carName + "_IAP_" + EnumName(option.kind) + EnumName(option.finish) + std::to_string(option.number);
    return carName + "_IAP_" + EnumName(option.kind) + std::to_string(option.number);
}

bool SellsCarOrOption(const std::string& productId) {
    const std::vector<CarRecord>* cars = Cars();
    if (!cars || cars->empty()) return false;
    return std::ranges::any_of(
        *cars, [&](const CarRecord& car) { return car->_IAP_id() == productId || OptionSoldAs(*car, productId); });
}

// The first match settles the answer, even when it is false; later cars are not asked. The stored
// notes are read, not the flags of the record.
bool OwnsCarOrOption(const std::string& productId) {
    const std::vector<CarRecord>* cars = Cars();
    if (!cars) return false;
    for (const CarRecord& car : *cars) {
        if (car->_IAP_id() == productId) return prefs::GetBool(KEY_ISCARUNLOCKED + car->_CarName);
        if (const std::optional<SoldOption> option = OptionSoldAs(*car, productId))
            return prefs::GetBool(BoughtByPackKey(car->_CarName, *option));
    }
    return false;
}

void GrantCarOrOption(const std::string& productId) {
    const std::vector<CarRecord>* cars = Cars();
    if (!cars) return;
    for (const CarRecord& car : *cars) {
        if (car->_IAP_id() == productId) {
            // The car is stored as unlocked before the garage restarts, so a garage that reads it
            // again finds the new state.
            MarkCarUnlocked(*car);
            UnlockCar(car->_CarName);
            RestartGarage();
            return;
        }
        if (const std::optional<SoldOption> option = OptionSoldAs(*car, productId)) {
            // This note has no save of its own; the unlock on the next line ends with one, after
            // both values are set.
            prefs::SetBool(BoughtByPackKey(car->_CarName, *option), true);
            UnlockCustomisationOption(car->_CarName, option->number, option->kind, option->finish);
            return;
        }
    }
}

// Nothing here recognises a repeated call, so it must run once for each purchase. With 20000 noted
// as bought, a pack of 75000 makes the stored total 95000.
void AddBoughtCoins(int coins) {
    ScoreManager::UpdateCoinBalance(coins, ConsumableChangeType::Bought);
    prefs::SetInt(KEY_COINSBALANCEPURCHASED, prefs::GetInt(KEY_COINSBALANCEPURCHASED) + coins);
    prefs::Save();
    CoinsBought += coins;
}

void MarkCarUnlocked(_DynamicCarProperties& car) {
    prefs::SetBool(KEY_ISCARUNLOCKED + car._CarName, true);
    prefs::Save();
    UnlockRecord(car);
}

void UnlockEveryCar(bool withCustomisation) {
    const std::vector<CarRecord>* cars = Cars();
    if (!cars) return;
    for (const CarRecord& car : *cars) {
        MarkCarUnlocked(*car);
        // This call is the one difference from `MarkEveryCarUnlocked`, which leaves it out.
        UnlockCar(car->_CarName);
        if (withCustomisation) UnlockAllCarCustomisationOption(car->_CarName);
    }
}

void MarkEveryCarUnlocked(bool withCustomisation) {
    const std::vector<CarRecord>* cars = Cars();
    if (!cars) return;
    for (const CarRecord& car : *cars) {
        MarkCarUnlocked(*car);
        if (withCustomisation) UnlockAllCarCustomisationOption(car->_CarName);
    }
}

void MarkCarsUnlocked(std::initializer_list<const char*> names) {
    // `Cars()` is dereferenced below without a test, so this guard has to come first.
    if (!CarDynamicData::carDynamicData) return;
    for (const CarRecord& car : *Cars()) {
        if (std::ranges::find(names, car->_CarName) != names.end()) MarkCarUnlocked(*car);
    }
}

void UnlockCategory(VehicleCategory category) {
    const std::vector<CarRecord>* cars = Cars();
    if (!cars) return;
    for (const CarRecord& car : *cars) {
        // A record that cannot be handled ends the round; the rest of the category stays as it is.
        if (!car) return LogError("BuyCarCategory: the car list holds an empty record");
        // Each car is saved as it is marked, so the cars handled before a failure stay unlocked.
        try {
            if (car->_CarCategory == category) MarkCarUnlocked(*car);
        } catch (const std::exception& error) {
            return LogError(std::string("BuyCarCategory: ") + error.what());
        }
    }
}

// Sets the flags alone; the cars of a category are unlocked by `UnlockCategory`.
void SetAllCategoryFlags() {
    for (const iap_catalogue::CategoryPack& pack : iap_catalogue::CategoryPacks()) pack.flag = true;
}

// The flags are read to find the chapters still locked, so they may be set only after the loop;
// set earlier, no chapter would be reported. With night driving already open, two chapters are
// reported.
void UnlockEveryChapter(const std::string& productId) {
    const std::string mode = GetTheCurrentModeStringForFirebaseEvents();
    const std::pair<bool, const char*> chapters[] = {
        {NightUnlocked, "night_driving"}, {ChallengesUnlocked, "challenges"}, {FreeDriveUnlocked, "free_drive"}};
    for (const auto& [unlocked, word] : chapters) {
        if (unlocked) continue;
        AnalyticsEvent("chapter_unlock")
            .Add("content_name", mode)
            .Add("level", lastPlayedLevelInt())
            .Add("chapter_unlocked", word)
            .Add("source", "chapter_select_screen")
            .Add("type", "iap")
            .Send();
        VNLFirebaseEventsManager::UnlockItemFirebaseEvent({.item_type = "chapter",
                                                           .source = "chapter_select_screen",
                                                           .item_name = word,
                                                           .type = "iap",
                                                           .count = AllInOne_Pack_IAP.Get(),
                                                           .iap = productId});
    }
    NightUnlocked = true;
    ChallengesUnlocked = true;
    FreeDriveUnlocked = true;
    MissionSystem::MissionEventTracker::ChapterUnlock(curMode);
}

void UnlockCustomisationOption(const std::string& carName, int number, CustomiseOptions option,
                               CarPaintFinish::Type finishType) {
    // This key differs from the one of `BoughtByPackKey`: for a car "X", glossy colour 2 gives
    // "X_colorUnlocked_GLOSSY2" and decal 2 gives "X_DECALS_2". The finish counts for colours
    // only.
    const std::string key = option == CustomiseOptions::COLORS
                                ? carName + "_colorUnlocked_" + EnumName(finishType) + std::to_string(number)
                                : carName + "_" + EnumName(option) + "_" + std::to_string(number);
    prefs::SetBool(key, true);
    prefs::Save();
}

// Does nothing while there is no garage, so a grant may be made from another screen.
void RestartGarage() {
    if (BaseGarage::_inst) BaseGarage::_inst->ReInitNow();
}

void ResetUpsellButtons() {
    if (CarUpsellInGameOver::_inst) CarUpsellInGameOver::_inst->ResetTheCarUpsellButtonsNow();
}

}  // namespace iap_grants
