/*
 * Shows one discounted car, sells it for coins and then lets the player drive it. SetInfo copies
 * the offer and looks up the catalogue record, and UpdateUI draws from both. The purchase swaps
 * the price parts for the drive button in the same panel. The button handlers use the record
 * without a check, so SetInfo must have found the car before a tap arrives.
 */
#include "game/cars/legacy/featured_car_popup.h"

#include "engine/base/log.h"
#include "engine/ui/frame.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/car_images.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_reports.h"
#include "game/cars/garage/garage_state.h"
#include "game/cars/links/level_link.h"
#include "game/cars/links/store_link.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/score_manager.h"

using namespace VNLGameConstants;

namespace {

constexpr char kSource[] = "catalogue_feature_car_popup";

}  // namespace

void FeaturedCarPopup::SetInfo(const FeaturedCarData& offer) {
    carData = offer;
    car = CarDynamicData::Find(offer.carName);
    DriveButton->SetActive(false);
}

void FeaturedCarPopup::UpdateUI() {
    if (!car) return;
    discountText->text = Format("{0}%", carData.discountPercentage);
    discountPriceText->text = std::to_string(carData.discountPrice);
    originalPriceText->text = std::to_string(car->_CoinValue);
    // A downloadable car's picture is in its bundle.
    if (car->isAssetBundle)
        return AssetBundleDownloadManager::LoadCarImage(car->_CarName, {*this, &FeaturedCarPopup::SetImage});
    // Reached by cars whose picture is not in a bundle; the bundle branch has returned and
    // delivers its picture through SetImage later, without the adjustments below.
    LogInfo("Car Image Called 1");
    SetImage(CarImagePath(car->_CarName));
    // Two pictures that are drawn unlike the others.
    if (!carImage) return;
    Object& picture = carImage->Self();
    if (ui::Frame* frame = picture.Get<ui::Frame>(); frame && car->_CarName == "Shark") {
        frame->SetPosition({-223.99f, 16.6f});
        frame->size.y = 924.064f;
        frame->fitsHeight = false;
    }
    if (car->_CarName == "Lamborghini_PoliceCar") {
        const Vec3 scale = picture.LocalScale();
        // Replaces the horizontal scale alone; the other two keep what the layout gave them.
        picture.SetLocalScale({1, scale.y, scale.z});
    }
}

void FeaturedCarPopup::SetImage(const std::string& sprite) {
    // An empty path leaves the picture that is already shown.
    if (carImage && !sprite.empty()) carImage->sprite = sprite;
}

void FeaturedCarPopup::ReportTap(const std::string& button) const {
    FeaturedCarManager::FirebaseEventsDisplay("tap", carData, *car, button);
}

void FeaturedCarPopup::CoinPurchaseButton() {
    const int price = carData.discountPrice;
    // A car already owned is not paid for again, and a document without a price gives none away.
    if (IsCarUnlocked(car->_CarName) || price <= 0) return;
    LogInfo("Discount Price");
    LogInfo("Discount Price 2");
    LogInfo(Format("Discount Price 3 {0}", price));
    // Reported before the balance is checked, so taps by players who are short of coins are
    // counted as well.
    ReportTap("coins");
    // With a price of 5000, a balance of 4999 ends here with nothing taken, while 5000 goes on and
    // leaves 0.
    if (ScoreManager::GetCoinBalance() < price) {
        return CarsStore::cannotAfford.Raise(
            {.price = price, .carName = car->_CarName, .source = FirebaseEventSource::catalog_feature_car});
    }
    ScoreManager::UpdateCoinBalance(-price, ConsumableChangeType::Spent);
    fb_total_coins_spent_on_cars += price;
    UnlockCar(car->_CarName);
    garage_reports::Bought({car, Last_Current_Index, CurrentCarCategory}, garage_reports::kCoinWords, price,
                           IsCoinsBought(price), kSource);

    for (const Ref<Object>& part : {coinPurchaseButton, StrikeOutPanel, DiscountPanel}) part->SetActive(false);
    DriveButton->SetActive(true);
    FeaturedCarManager::ResetFeaturedCarFlag(car->_CarName);
    // Keeps ShowPopup quiet until TimerUpdate begins the next day.
    FeaturedCarManager::isFeaturedCarUnlockedToday = true;
    // The popup may stand where there is no garage; if there is one, it is set up again after the
    // purchase.
    if (BaseGarage::_inst) BaseGarage::_inst->ReInitNow();
}

void FeaturedCarPopup::Drive() {
    ReportTap("drive");
    curMode = LastPlayedChapter;
    // Mode and car are set before either start is raised below, so whatever handles the start can
    // read them.
    CurrentCar = car->_CarName;
    if (curMode == ChapterMode::FREE) {
        CarsLevels::startFreeDrive.Raise(false);
    } else {
        GarageRentalDrive = false;
        BaseGarage::StartLevel(BaseGarage::GetLevelName());
    }
    levelFromSource = kSource;
}

void FeaturedCarPopup::Close() {
    ReportTap("close");
    Disable(false);
}
