// Buying and unlocking the panel's car: coins, videos, its pack, and the drive button of a car that is owned.

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_state.h"
#include "game/ads/placements.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/links/store_link.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/score_manager.h"
#include "game/promotion/game_services_helper.h"
#include "game/upsell/car_customisation_upsell_ui_handler.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/upsell/car_upsell_reports.h"

using namespace VNLGameConstants;
using Status = GameOverCarUpsellStatusEnum;

namespace {

constexpr char kLog[] = "CAR UPSELL:--";

}  // namespace

// Marks a car as owned on its record and by name. Clearing the three ways to unlock also stops
// later coin and pack taps, which test those flags. A name without a record is still unlocked by
// name. Nothing is saved here: callers save afterwards.
void CarUpsellInGameOver::OwnCar(const std::string& name) {
    if (const CarRecord car = CarDynamicData::Find(name)) {
        car->_UnlockByCoin = car->_UnlockByAds = car->_UnlockByIAP = false;
        car->_IsCarUnlocked = true;
    }
    UnlockCar(name);
}

// Reports the tap, then either buys the car or raises the not-enough-coins request. The coins are
// taken only after the offer, the price, the ownership and the balance have all been checked.
void CarUpsellInGameOver::CarUpsellCoinPurchaseButtonPressed() {
    const CarRecord car = currentShownUpsellCarProperties;
    if (!car || car->_CarName.empty()) return;
    // Sent before the status changes, because the event's name depends on the status the panel had
    // when it was tapped.
    RightSideUpsellEvent("tap", eGameOverCarUpsellStatus, CarUpsellOption::Coins, "Coins");
    eGameOverCarUpsellStatus = Status::UpsellOptionShownInterest;
    const int price = car->_CoinValue;
    // A car owned meanwhile by another way (its videos, a pack) must not cost its coins a second time.
    if (!car->_UnlockByCoin || price <= 0 || Owns(*car)) return;

    const upsell_reports::Offer offer{*car, currentCarPositionInThatCategory, SourceForFirebaseEvent, OnRevive()};
    // A balance equal to the price goes through. A shortage takes no coins and leaves the car as
    // it was.
    if (ScoreManager::GetCoinBalance() < price) {
        upsell_reports::NotEnoughCoins(offer, "shown");
        // The model's view stays dark under the popup and comes back when it closes, whoever closes it.
        CarsStore::cannotAfford.Raise({.price = price,
                                       .currency = StorePreference::COINS,
                                       .carName = car->_CarName,
                                       .source = firebaseEventSource,
                                       .closed = [camera = carCamera] { SetShown(camera, true); }});
        SetShown(carCamera, false);
        return;
    }
    // The wallet counts the spend towards the coins spent in all; the panel adds nothing of its own.
    ScoreManager::UpdateCoinBalance(-price, ConsumableChangeType::Spent);
    // The counter is raised first so that the user property carries the total with this car
    // included.
    fb_unlock_car = fb_unlock_car + 1;
    VNLFirebaseHelper::UserProperty("unlock_car", std::to_string(fb_unlock_car.Get()));
    upsell_reports::CarBoughtWithCoins(*car, price);
    // This stored balance is lowered only if it covers the whole price: 500 with a price of 300
    // becomes 200, while 200 with the same price stays 200.
    if (prefs::GetInt(KEY_COINSBALANCEPURCHASED, 0) >= price)
        prefs::SetInt(KEY_COINSBALANCEPURCHASED, prefs::GetInt(KEY_COINSBALANCEPURCHASED, 0) - price);
    // Ownership is set before the save, so that the save includes it, and before the buttons are
    // reset, so that they are rebuilt for an owned car.
    OwnCar(car->_CarName);
    prefs::Save();
    LogInfo(std::string(kLog) + "Car Purchased " + car->_CarName);
    ResetTheCarUpsellButtonsNow(*car);
}

// The refusal is reported when there is a car, but the model's view comes back in either case, or
// it would stay dark.
void CarUpsellInGameOver::LaterCar() {
    if (const CarRecord car = currentShownUpsellCarProperties)
        upsell_reports::NotEnoughCoins({*car, currentCarPositionInThatCategory, SourceForFirebaseEvent}, "later");
    SetShown(carCamera, true);
}

void CarUpsellInGameOver::CarPopUpStore() {
    if (const CarRecord car = currentShownUpsellCarProperties) {
        upsell_reports::NotEnoughCoins({*car, currentCarPositionInThatCategory, SourceForFirebaseEvent},
                                       "buy_coins_open_store");
    }
    SetShown(carCamera, true);
    // The store's panel, its origin and the game state are set before the scene is loaded, so that
    // they are in place when it starts.
    openStoreCoinPanel = true;
    storeComingFrom = "not_enough_coins_popup_car";
    AnalyticsEvent("open_store").Mode().Level().Add("source", SourceForFirebaseEvent).Send();
    gameState = GameStates::STORE;
    scenes::Load(StoreSceneName, scenes::Mode::Additive);
}

void CarUpsellInGameOver::feedbackPanelClose() {
    SetShown(carCamera, true);
}

void CarUpsellInGameOver::NoInternetPopupClose() {
    SetShown(carCamera, true);
}

// Starts a rewarded video for the shown car; the countdown of owed videos is not touched here but
// in `CarUnlockByVideoAdsDecrease`.
void CarUpsellInGameOver::CarUpsellWatchVideoToUnlockCarButtonPressed() {
    const CarRecord car = currentShownUpsellCarProperties;
    if (!car || car->_CarName.empty()) return;
    RightSideUpsellEvent("tap", eGameOverCarUpsellStatus, CarUpsellOption::VideoAds, "video");
    eGameOverCarUpsellStatus = Status::UpsellOptionShownInterest;
    isWatchVideoForCarUnlockFromGameOver = true;
    isWatchVideoSource = IsWatchVideoSource::None;
    // Earlier subscribers are removed first, or they would also be told of this video. The new one
    // must be added before the video is shown.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    // The car is captured at the tap, so the ad is counted for that car even if the panel shows
    // another by then. The position is the number of videos already counted: with 3 needed and 2
    // still owed it is 1.
    VNLAdHelper::OnRewardedVideoWatched.Add(*this, [car](AdType type) {
        upsell_reports::CountAd(car->_CarName + "_Unlock_AdFill", car->_AdsValue - car->UnlockVideosLeft(), type);
    });
    VNLAdHelper::ShowRewardedVideo(RewardedPlacements::GetUnlockCarPlacement());
}

void CarUpsellInGameOver::UnlockCarbyAds() {
    CarUnlockByVideoAdsDecrease();
}

void CarUpsellInGameOver::CarUnlockByVideoAdsDecrease() {
    const CarRecord car = currentShownUpsellCarProperties;
    if (!car || car->_CarName.empty()) return;
    // The count comes first, because the last video makes the car owned and the buttons have to
    // reflect that.
    CountUnlockVideo(*car);
    ResetTheCarUpsellButtonsNow(*car);
}

// Takes one video off what the car still owes and unlocks it at zero: 3 owed becomes 2, and 1 owed
// becomes 0 with the car owned. A car that owes nothing is left alone, so a surplus video cannot
// push the count below 0.
void CarUpsellInGameOver::CountUnlockVideo(const _DynamicCarProperties& car, bool secondOffer) {
    const std::string name = car._CarName;
    const int owed = car.UnlockVideosLeft();
    if (owed < 1) return;
    // Read before `OwnCar` can change the answer. A car already owned in another way still has its
    // videos counted down, but neither the video nor an unlock is reported.
    const bool wasOwned = Owns(car);
    const int left = owed - 1;
    const upsell_reports::Offer offer{car, currentCarPositionInThatCategory, SourceForFirebaseEvent, OnRevive()};
    const std::string fillKey = name + "_Unlock_AdFill";
    if (!wasOwned) upsell_reports::UnlockVideoCounted(offer, left, prefs::GetIntArray(fillKey));
    if (left < 1) {
        // The record of the ads watched is read before its key is deleted, since the unlock report
        // needs it.
        const std::vector<int> fill = prefs::GetIntArray(fillKey);
        prefs::Delete(fillKey);
        OwnCar(name);
        if (!wasOwned) upsell_reports::CarUnlockedByVideos(offer, fill, secondOffer);
    }
    // The new count is stored even at 0, together with the unlock, and one save covers both.
    prefs::SetInt(name + KEY_NOADSWATCHED, left);
    prefs::Save();
}

void CarUpsellInGameOver::CarUpsellDriveButtonPressed() {
    const CarRecord car = currentShownUpsellCarProperties;
    if (!car || car->_CarName.empty()) return;
    RightSideUpsellEvent("tap", eGameOverCarUpsellStatus, CarUpsellOption::None, "drive");
    SetText(rightCarUpsellDriveText.Get(), Tr("Garage.Driving.Button"));
    // The car is noted before `LoadNextLevel`, which may leave this scene.
    CarBeforeTestDrive = car->_CarName;
    LoadNextLevel();
}

// Only asks for the purchase: the car is not unlocked until the store calls back through
// `OnPackGranted`. Once the car is owned its pack flag is cleared, so another tap ends at the
// check below.
void CarUpsellInGameOver::CarUpsellPackButtonPressed() {
    const CarRecord car = currentShownUpsellCarProperties;
    if (!car || car->_CarName.empty() || !car->_UnlockByIAP) return;
    CarsStore::buyPack.Raise(car->_IAP_id(), SourceForFirebaseEvent,
                             CarsStore::Granted{*this, [this](const std::string& id) { OnPackGranted(id); }});
}

void CarUpsellInGameOver::OnPackGranted(const std::string& productId) {
    const CarRecord car = currentShownUpsellCarProperties;
    // Compares the granted product with the car shown now, not the one shown at the tap. A grant
    // for another product leaves this car as it is.
    if (!car || productId != car->_IAP_id()) return;
    // The car is owned and saved before the buttons, achievements and report, so those steps
    // already find the purchase stored.
    OwnCar(car->_CarName);
    prefs::Save();
    LogInfo(std::string(kLog) + "Car Purchased " + car->_CarName);
    ResetTheCarUpsellButtonsNow(*car);
    GameServicesHelper::UnlockAchievements(ACH_Collector);
    GameServicesHelper::UnlockAchievements(ACH_Owned_It);
    fb_bought_iap = fb_bought_iap + 1;
    upsell_reports::CarBoughtAsPack(*car, currentCarPositionInThatCategory);
}

// A bought police decal continues exactly as if the select button had been pressed.
void CarUpsellInGameOver::PoliceDecalPurchased() {
    CarCustomisationSelectButtonPressed();
}
