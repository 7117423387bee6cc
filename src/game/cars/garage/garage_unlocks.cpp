/*
 * Unlocks cars for currency or for watched videos, and refreshes the garage after a pack is
 * bought. The purchase buttons lead to Buy with one of three Currency tables. The video buttons go
 * through RequestVideo to a counting method, which books the ad, lowers the number of videos left
 * and gives the reward when it reaches 0. That progress lies in the preferences under keys that
 * begin with the car's name. A watch flag is up from the request until the video is counted or
 * comes to nothing.
 */
#include "engine/base/log.h"
#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "game/ads/ad_state.h"
#include "game/ads/placements.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/analytics/store_preference.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_reports.h"
#include "game/cars/garage/garage_state.h"
#include "game/cars/garage/hud/base_garage_ui_manager.h"
#include "game/cars/garage/hud/category_strip.h"
#include "game/cars/links/property_link.h"
#include "game/cars/links/store_link.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"
#include "game/device/audio_manager.h"

using namespace VNLGameConstants;

/// Something that cars are bought with.
struct Currency {
    StorePreference kind;
    // This and the price point to a field of the record and not to a car, so one table serves
    // whichever car is on show.
    bool _DynamicCarProperties::*accepted;
    int _DynamicCarProperties::*price;
    int (*balance)();
    // Takes a signed amount: Buy passes the price negated.
    void (*change)(int amount, ConsumableChangeType reason);
    // Called with the price once it has been spent; its answer is the `origin` in the reports.
    std::string (*book)(int amount);
    garage_reports::SpendWords words;
};

namespace {

using Car = _DynamicCarProperties;

// clang-format off
const Currency kCoins{
    StorePreference::COINS, &Car::_UnlockByCoin, &Car::_CoinValue,
    ScoreManager::GetCoinBalance, ScoreManager::UpdateCoinBalance, IsCoinsBought,
    garage_reports::kCoinWords};
const Currency kBlueprints{
    StorePreference::BLUEPRINTS, &Car::_UnlockByBluePrints, &Car::_BluePrintsValue,
    ScoreManager::GetBluePrintsBalance, ScoreManager::UpdateBluePrintBalance, IsBlueprintsBought,
    garage_reports::kBlueprintWords};
const Currency kKeys{
    StorePreference::KEYS, &Car::_UnlockByKeys, &Car::_KeysValue,
    ScoreManager::GetKeysBalance, ScoreManager::UpdateKeysBalance, IsKeysBought,
    garage_reports::kKeyWords};
// clang-format on

/// Books one more ad under `key`. Videos watched before there was such a record count as rewarded ones.
garage_reports::AdFill CountAd(const std::string& key, int watchedBefore, AdType type) {
    std::vector<int> counts = prefs::GetIntArray(key);
    if (counts.size() != 2) counts = {watchedBefore, 0};
    ++counts[type == AdType::Rewarded_Video ? 0 : 1];
    prefs::SetIntArray(key, counts);
    prefs::Save();
    return {counts[0], counts[1]};
}

void RequestVideo(const Owner& owner, bool& watchFlag, const std::string& placement, Callback<AdType> watched) {
    watchFlag = true;
    // Earlier subscribers go first; otherwise this video could also be counted for the car of an
    // earlier request.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    VNLAdHelper::OnRewardedVideoWatched.Add(std::move(watched));
    // The flag is captured by reference and must outlive these subscriptions. Both callers pass a
    // member of the garage, which is also the owner.
    const Action unpaid(owner, [&watchFlag] { watchFlag = false; });
    VNLAdHelper::OnRewardedVideo_NoAds.Add(unpaid);
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(unpaid);
    VNLAdHelper::OnRewardedVideoClosed.Add(unpaid);
    // Comes last, so that the handlers are in place however soon the outcome is known.
    VNLAdHelper::ShowRewardedVideo(placement);
}

void GiveCar(const std::string& name) {
    UnlockCar(name);
    AudioManager::PlayEffect("Success");
}

}  // namespace

void BaseGarage::CoinPurchaseButton() {
    const BrowsedCar car = CarOnShow();
    // When the rentals ask a question first, the purchase stops here, and CoinPurchaseConfirmed
    // goes on without asking again. An owned car raises no question, as Buy turns it away.
    if (car && !IsCarUnlocked(car->_CarName) && CarsRentals::asksBeforeBuying(car->_CarName)) return;
    Buy(kCoins);
}

void BaseGarage::CoinPurchaseConfirmed() {
    Buy(kCoins);
}

void BaseGarage::BluePrintPurchaseButton() {
    Buy(kBlueprints);
}

void BaseGarage::KeyPurchaseButton() {
    Buy(kKeys);
}

void BaseGarage::Buy(const Currency& currency) {
    const BrowsedCar car = CarOnShow();
    // Keeps a second tap from charging for a car that is already owned.
    if (!car || IsCarUnlocked(car->_CarName)) return;
    const int price = *car.record.*currency.price;
    // A price of 0 or less means that the car is not sold for this currency, not that it is free;
    // a negative one would add to the balance.
    if (!(*car.record.*currency.accepted) || price <= 0) return;

    const bool inCoins = currency.kind == StorePreference::COINS;
    if (currency.balance() < price) {
        constexpr FirebaseEventSource kUsual = FirebaseEventSource::catalogue;
        // The source set for a coin refusal serves once: it is read and put back to the usual one
        // in the same step. The other currencies leave it untouched.
        const FirebaseEventSource source = inCoins ? std::exchange(NotEnougToBuyCarSource, kUsual) : kUsual;
        return CarsStore::cannotAfford.Raise(
            {.price = price, .currency = currency.kind, .carName = car->_CarName, .source = source});
    }
    currency.change(-price, ConsumableChangeType::Spent);
    if (inCoins) fb_total_coins_spent_on_cars += price;
    GiveCar(car->_CarName);
    garage_reports::Bought(car, currency.words, price, currency.book(price));
    if (inCoins) CarShownEvent("tap", "buttons_coins");
    ReInitNow();
}

void BaseGarage::WatchVideoToUnlockCar() {
    const BrowsedCar car = CarOnShow();
    if (!car) return;
    // The car is captured by value, so the video counts for the one on show at the tap, even if
    // the player has browsed on.
    RequestVideo(*this, isWatchVideoForCarUnlock, RewardedPlacements::Unlock_Car_Garage,
                 {*this, [this, car](AdType type) { CountUnlockVideo(car, type); }});
    VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents("car_unlock_video", "catalogue");
    CarShownEvent("tap", "buttons_car_video");
}

void BaseGarage::WatchVideoToTestDriveCar() {
    const BrowsedCar car = CarOnShow();
    if (!car) return;
    RequestVideo(*this, isWatchVideoForTestDriveUnlock, RewardedPlacements::Test_Drive_Garage,
                 {*this, [this, car](AdType type) { CountTestDriveVideo(car, type); }});
    VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents("test_drive_car_video", "catalogue");
    CarShownEvent("tap", "buttons_testdrive_video");
}

void BaseGarage::CountUnlockVideo(const BrowsedCar& car, AdType type) {
    isWatchVideoForCarUnlock = false;
    if (!car) return;
    const std::string& name = car->_CarName;
    const std::string fillKey = name + "_Unlock_AdFill";
    const int left = car->UnlockVideosLeft() - 1;
    // With a goal of 3 and 3 left, `left` is 2, so 3 - 2 - 1 = 0 were watched before and this one
    // is reported as 1. The third video brings `left` to 0 and is reported as 3.
    const garage_reports::AdFill fill = CountAd(fillKey, car->_AdsValue - left - 1, type);
    // Read before GiveCar, which unlocks the car; read later, it would suppress the report of the
    // unlock.
    const bool wasLocked = !IsCarUnlocked(name);
    // Below 0 the goal had been met before this video, so the stored number stays and no attempt
    // is reported.
    if (left >= 0) {
        if (wasLocked) garage_reports::UnlockVideoWatched(car, car->_AdsValue - left, fill);
        prefs::SetInt(name + KEY_NOADSWATCHED, left);
    }
    if (left == 0) GiveCar(name);
    if (left == 0 && wasLocked) {
        prefs::Delete(fillKey);
        garage_reports::UnlockedByVideos(car, fill);
    }
    prefs::Save();
    ReInitNow();
}

void BaseGarage::CountTestDriveVideo(const BrowsedCar& car, AdType type) {
    // Lowered before the check for a car, so that the flag falls even without one.
    isWatchVideoForTestDriveUnlock = false;
    if (!car) return;
    const std::string& name = car->_CarName;
    const int left = car->TestDriveVideosLeft() - 1;
    const garage_reports::AdFill fill = CountAd(name + "_TestDrive_AdFill", car->_TestDriveAdsValue - left - 1, type);
    if (left < 0) return;

    garage_reports::TestDriveVideoWatched(car, car->_TestDriveAdsValue - left, fill);
    prefs::SetInt(name + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT, left);
    if (left == 0) {
        prefs::SetInt(name + KEY_TESTDRIVEUNLOCKEDLEVELPLAYEDCOUNT, testDriveLevelsCount);
        garage_reports::TestDriveOpened(car, fill);
        SetTestDriveUnlockSource(name, "garage");
    }
    prefs::Save();
    // Where the car can also be unlocked by ads, the same video counts towards that goal too, with
    // its own record of ads. CountUnlockVideo then refreshes the garage itself.
    if (!car->_UnlockByAds) return ReInitNow();

    CountUnlockVideo(car, type);
    // Asked again, because TestDriveCar takes the car on show and not `car`; if the player has
    // moved to another, no drive starts.
    const BrowsedCar shown = CarOnShow();
    if (left == 0 && shown && shown->_CarName == name) TestDriveCar();
}

void BaseGarage::IAP_Combo_MegaPackPurchaseNonConsumableProductResult(const std::string& productId) {
    if (productId == IAP_Combo_MegaPack) RefreshAfterPack();
}

void BaseGarage::IAP_AllInOnePackPurchaseNonConsumableProductResult(const std::string& productId) {
    if (productId == IAP_All_In_One) RefreshAfterPack();
}

void BaseGarage::RefreshAfterPack() {
    IAPPacksPurchased();
    ReInitNow();
    _UIRefreshed.Raise();
}

void BaseGarage::IAPPacksPurchased() {
    if (BaseGarageUIManager::instance) BaseGarageUIManager::instance->UIRefresh();
    if (CurrentCarCategory.Get() == EnumName(VehicleCategory::MYCARS)) SetMyCarCategoryDrivingCar();
}

void BaseGarage::OpenStore() {
    // Set before the load, so that the store finds it on opening. The scene is added to the garage
    // and does not replace it.
    _storepreference = StorePreference::COINS;
    scenes::Load(StoreSceneName_Android, scenes::Mode::Additive);
}

void BaseGarage::CarPopUpStore() {
    LogInfo("CarPopUpStore");
    OpenStore();
}

void BaseGarage::LaterCar() {
    LogInfo("LaterCar");
}

void BaseGarage::IAP_CarCategory() {
    // The unqualified name would be the garage's own method, which also steps back to the previous
    // car. Offline, the strip is not frozen.
    if (!network::IsOnline()) return VNLGameConstants::ShowNoInternetPopup();
    if (CarCategoryScroll) CarCategoryScroll->Freeze();
}
