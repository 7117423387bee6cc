/*
 * Runs the car offer popup: it fills the cards, takes coins for the chosen car and sends the
 * player on to drive it. `Init` hands each card its data and a way back to the popup; a card's buy
 * button returns that data to the popup, which charges, unlocks, saves, reports and then drives.
 * Where the drive leads depends on the mode, the active scene, the next level and the connection.
 * The cards shown last are kept in a static list that the display event reads, so the list must be
 * filled before the event is sent. The ad banner is hidden on opening and restored on destruction
 * if it was showing.
 */
#include "game/upsell/car_upsell_popup.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/analytics/date_master.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/links/store_link.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/car_paths.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"
#include "game/openworld/event_handler.h"
#include "game/upsell/chapter_ends.h"
#include "game/upsell/level_link.h"

using namespace VNLGameConstants;

namespace VNL::CarUpsellDecisionTree {

using namespace CarUpsellConstants;

namespace {

/// Top speeds are kept in units of which 1.3 make a mile an hour.
constexpr float kSpeedPerMph = 1.3f;

void SetText(const Ref<ui::Text>& text, const std::string& words) {
    if (text) text->text = words;
}

// Ownership is kept both as a flag on the record and by car name, and either one counts. Testing
// just one could charge for a car that the other already marks as owned.
bool Owns(const _DynamicCarProperties& car) {
    return car._IsCarUnlocked || IsCarUnlocked(car._CarName);
}

std::string ModeName() {
    return ToLower(EnumName(curMode));
}

/// The car's three purchase reports.
void ReportCarBought(const _DynamicCarProperties& car, int price, const std::string& source) {
    // The origin of the coins is worked out once from the price and goes into all three reports,
    // so that they agree with one another.
    const std::string origin = IsCoinsBought(price);
    AnalyticsEvent("car_unlock")
        .Add("car_name", car._CarName)
        .Add("car_no", car._CarNumbInGarage + 1)
        .Add("content_name", ModeName())
        .Add("level", lastPlayedLevel.Get())
        .Add("source", source)
        .Add("session", SessionCounter.Get())
        .Add("days_since_install", std::to_string(DateMaster::DayNumber()))
        .Add("gameplays", GamePlayCounter.Get())
        .Add("coins", price)
        .Add("coin_used", origin)
        .Add("vehicle_category", EnumName(car._CarType))
        .Send();
    AnalyticsEvent("spend_virtual_currency")
        .Add("item_name", "cars_" + car._CarName)
        .Add("virtual_currency_name", "coins")
        .Add("coins", price)
        .Add("coin_source", origin)
        .Add("content_name", ModeName())
        .Add("level", lastPlayedLevel.Get())
        .Send();
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent({
        .item_type = "car",
        .source = source,
        .item_category = EnumName(car._CarCategory),
        .item_name = car._CarName,
        .item_no = std::to_string(Last_Current_Index.Get() + 1),
        .type = "car_coins",
        .count = std::to_string(price),
        .curruncy_spent_type = CurruncySpentTypeForEvents::COINS,
        .curruncy_spent = origin,
    });
}

}  // namespace

// A card ------------------------------------------------------------------------------------------------------------

void UpsellHandler::Init(const CarUpsellDataToShow& card, const std::string& currencySprite,
                         CarUpsellPopupUIHandler* popup) {
    // The card keeps its own data because the buy button later passes it to the popup. The car may
    // be missing: the picture, name, health and speed then stay as the template has them, while
    // the prices are still filled in.
    if (popup) carUpsellPopupUIHandlerRef = *popup;
    carUpsellData = card;
    SetCarSprite(card);
    if (const CarRef& car = card.carData) {
        // Bars count from 0, so a car with Health 3 lights bars 0, 1 and 2 and leaves the rest
        // dark. A speed of 260 is shown below as 200mph.
        for (int bar = 0; bar < std::ssize(healthBars); ++bar) {
            if (healthBars[static_cast<size_t>(bar)])
                healthBars[static_cast<size_t>(bar)]->color = bar < car->Health ? barON : barOFF;
        }
        // Single precision, and halves to the even neighbour, as every speed of the game is shown.
        SetText(carSpeedText, Format("{0}mph", RoundToInt(static_cast<float>(car->Speed) / kSpeedPerMph)));
        // A car that the catalogue does not know gets a blank name rather than the template's
        // text.
        const CarRecord record = CarDynamicData::Find(car->CarName);
        SetText(carNameText, record ? record->title : std::string());
    }
    for (const Ref<ui::Image>& image : currencyImages) {
        if (image) image->sprite = currencySprite;
    }
    // A discounted card shows the reduced price next to the struck-through full one; an
    // undiscounted card shows the full price alone and hides the struck-through group. Another
    // type leaves the price texts untouched.
    switch (card.carUpsellType) {
        case CarUpsellType::Discount:
        case CarUpsellType::HigherDiscount:
            SetText(priceText, std::to_string(card.discountedPrice));
            if (slashPriceParentGO) slashPriceParentGO->SetActive(true);
            SetText(slashPriceText, std::to_string(card.originalPrice));
            break;
        case CarUpsellType::NoDiscounted:
            SetText(priceText, std::to_string(card.originalPrice));
            if (slashPriceParentGO) slashPriceParentGO->SetActive(false);
            break;
        default: break;
    }
}

void UpsellHandler::BuyButtonPressed() {
    if (carUpsellPopupUIHandlerRef) carUpsellPopupUIHandlerRef->BuyButtonPressed(carUpsellData);
}

// A car delivered as an asset bundle gets its picture through `SetImage` once the bundle is there;
// until it has been downloaded the card keeps the template's picture. Other cars take theirs
// directly, provided that the car's template exists.
void UpsellHandler::SetCarSprite(const CarUpsellDataToShow& card) {
    const CarRef& car = card.carData;
    if (!car || car->CarName.empty()) return;
    if (car->CarAssetbundle) {
        if (car->CarAssetbundleDownloaded)
            AssetBundleDownloadManager::LoadCarImage(car->CarName, {*this, &UpsellHandler::SetImage});
        return;
    }
    // A missing picture keeps the template's.
    if (HasTemplate(CarTemplatePath(car->CarName))) SetImage(CarImagePath(car->CarName));
}

void UpsellHandler::SetImage(const std::string& sprite) {
    if (carImage && !sprite.empty()) {
        // The template's picture is a tinted outline, so the tint must go back to white or the car
        // would be drawn in the outline's colour. An empty sprite name leaves both untouched.
        carImage->sprite = sprite;
        carImage->color = kWhite;
    }
}

// The popup ---------------------------------------------------------------------------------------------------------

std::string CarUpsellPopupUIHandler::TemplatePath() {
    return std::string(PrefabPath) + PrefabNameCarUpsellPopup;
}

std::string CarUpsellPopupUIHandler::Source() const {
    return source ? source->text : std::string();
}

void CarUpsellPopupUIHandler::Init(const CarsSelectedResult& result, int currentCurrency) {
    if (currencyImage) currencyImage->sprite = coinSprite;
    SetText(CurrentBalanceText, std::to_string(currentCurrency));
    // The list is static and outlives a popup, so the cards of an earlier one have to be cleared
    // first.
    carsDataList.clear();
    // Stops at the shorter of the two lists: with three handlers and two cards, the third handler
    // is not touched. A card whose handler is null is still recorded for the event.
    for (size_t i = 0; i < upsellHandlers.size() && i < result.carUpsellDataList.size(); ++i) {
        if (upsellHandlers[i]) upsellHandlers[i]->Init(result.carUpsellDataList[i], coinSprite, this);
        carsDataList.push_back(result.carUpsellDataList[i]);
    }
    // The banner's state has to be read before it is hidden, since `OnDestroy` uses it to decide
    // whether to bring the banner back.
    isBannerActive = VNLAdHelper::IsBannerDisplayed();
    VNLAdHelper::ToggleBanner(false);
    DisplayUpsellPopupFirebaseEvent("show");
}

// Three ways out: an owned car is driven without payment, a successful purchase is followed by the
// drive, and a refused one leaves the popup as it is. `CarUnlock` makes the decision and the
// payment.
void CarUpsellPopupUIHandler::BuyButtonPressed(const CarUpsellDataToShow& card) {
    if (!card.carData) return;
    const CarRecord record = CarDynamicData::Find(card.carData->CarName);
    if (!record) return;
    // A car bought from this popup before (the drive step can be refused while offline) is driven, not paid again.
    if (Owns(*record)) {
        DriveButtonPressed(card);
        return RebuildUpsellList();
    }
    if (!CarUnlock(card)) {
        // A refusal raises the not-enough-coins request just when the coins are the reason: a
        // price of 500 with a balance of 300 does, a price of 0 does not.
        if (card.carPurchasePrice > 0 && ScoreManager::GetCoinBalance() < card.carPurchasePrice) {
            CarsStore::cannotAfford.Raise({.price = card.carPurchasePrice,
                                           .currency = StorePreference::COINS,
                                           .carName = record->_CarName,
                                           .source = FirebaseEventSource::endscreen});
        }
        return;
    }
    // The popup stays when the level cannot start offline: its balance follows the purchase.
    SetText(CurrentBalanceText, std::to_string(ScoreManager::GetCoinBalance()));
    DriveButtonPressed(card);
    RebuildUpsellList();
}

void CarUpsellPopupUIHandler::RebuildUpsellList() {
    // Every car may be offered again, the others of this popup too.
    if (const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get())
        CarUpsellManager::SetCarCategoryList(catalogue->SortedDynamicCars);
}

// All conditions are tested before anything changes, so a refusal leaves the wallet and the car
// untouched. A balance equal to the price is enough: 800 coins buy a car for 800 and leave 0.
bool CarUpsellPopupUIHandler::CarUnlock(const CarUpsellDataToShow& card) {
    const CarRecord car = card.carData ? CarDynamicData::Find(card.carData->CarName) : nullptr;
    const int price = card.carPurchasePrice;
    if (!car || price <= 0 || ScoreManager::GetCoinBalance() < price || Owns(*car)) return false;
    ScoreManager::UpdateCoinBalance(-price, ConsumableChangeType::Spent);
    fb_total_coins_spent_on_cars += price;
    // The record's flag and the stored unlock are set together, and the category lists are updated
    // after both. The save comes before the reports, so the purchase is already stored when they
    // go out.
    car->_IsCarUnlocked = true;
    UnlockCar(car->_CarName);
    if (CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get()) catalogue->UpdateCategoryLists();
    prefs::Save();
    ReportCarBought(*car, price, Source());
    return true;
}

void CarUpsellPopupUIHandler::DriveButtonPressed(const CarUpsellDataToShow& card) {
    try {
        // The exception leads to the catch below, so a card without a car ends at chapter select,
        // as does a failure inside `DriveOn`.
        if (!card.carData) throw std::runtime_error("the card has no car");
        // With the source text set by the layout this gives "level_end_popup_carupsell". The
        // source and the chosen car are set and saved before `DriveOn`, because that call may
        // already load the next scene.
        levelFromSource = Source() + "_carupsell";
        CurrentCar = card.carData->CarName;
        prefs::Save();
        DriveOn();
    } catch (const std::exception& error) {
        LogError(std::string("DriveButtonPressed have car null : ") + error.what());
        scenes::Load(sceneNameChapterSelect);
    }
}

// The checks run from the most specific case to the general one, and the first match wins. The end
// of a chapter and free drive come before the connection test, so neither is held back by being
// offline.
void CarUpsellPopupUIHandler::DriveOn() {
    const bool atLevelEnd = scenes::Active() == sceneNameGameOver;
    const int thisLevel = UpsellLevel::thisLevelNumber(), nextLevel = UpsellLevel::nextLevelNumber();
    // A non-null name means that a scene is due after this level; it is followed only from the
    // game over scene.
    if (const char* levelSelect = upsell_chapters::SceneAfterLastLevel(curMode, thisLevel); atLevelEnd && levelSelect) {
        gameState = GameStates::LEVEL_SELECT;
        return scenes::Load(levelSelect);
    }
    if (curMode == ChapterMode::FREE) {
        // In free drive a running event takes precedence over a ride reward, and plain free
        // driving is what remains.
        if (EventHandler::IsEventActive()) return NextOWEvent();
        if (UpsellPopupLink::isRideRewardShowing()) return NextPassengerMission();
        return UpsellLevel::startFreeDrive();
    }
    if (scenes::Active() == sceneNameChapterSelect) return scenes::Load(sceneNameChapterSelect);
    // The popup stays, so that the car can be driven once the device is online again.
    if (nextLevel > Grace_plays && !network::IsOnline()) return ShowNoInternetPopup();
    // Moves on only if the next level is unlocked and has a number. After level 7 that is 8 when
    // unlocked; otherwise, or when the next number is 0, level 7 is loaded again.
    const bool onward = ScoreManager::isNextLevelUnlocked() && nextLevel != 0;
    UpsellLevel::loadLevel(onward ? nextLevel : thisLevel);
}

// The popup is hidden first and then control goes back to the challenge screens. Until one of them
// has registered, the default answer does nothing.
void CarUpsellPopupUIHandler::NextOWEvent() {
    Self().SetActive(false);
    UpsellPopupLink::challengeDriveNow();
}

void CarUpsellPopupUIHandler::NextPassengerMission() {
    Self().SetActive(false);
    UpsellPopupLink::nextRide();
}

void CarUpsellPopupUIHandler::CloseButtonPressed() {
    // The event is sent first, before the hand-over below can change the running event or ride
    // that it may describe.
    DisplayUpsellPopupFirebaseEvent("close");
    // In free drive, closing must also start the next challenge or ride, as the screen that opened
    // the popup has handed control to it. In other modes the popup just goes away.
    if (curMode == ChapterMode::FREE) {
        if (EventHandler::IsEventActive()) {
            NextOWEvent();
        } else if (UpsellPopupLink::isRideRewardShowing()) {
            NextPassengerMission();
        }
    }
    Self().SetActive(false);
    Destroy(Self());
}

void CarUpsellPopupUIHandler::OnDestroy() {
    // Restoring the banner here rather than in the close button covers other ways of destroying
    // the popup too. If the banner was not showing at `Init`, it stays off.
    if (isBannerActive) VNLAdHelper::ToggleBanner(true);
}

// Joins the cards into parallel lists with a comma after every entry: prices of 500 and 900 become
// "500,900,". Being static, it works from `carsDataList` and needs no popup at hand.
void CarUpsellPopupUIHandler::DisplayUpsellPopupFirebaseEvent(const std::string& action) {
    std::string names, categories, numbers, prices, discounted;
    for (const CarUpsellDataToShow& card : carsDataList) {
        // A card without a car is left out of all five lists, and a car unknown to the catalogue
        // adds an empty category and zeros. Either way, entries at the same position belong to the
        // same car.
        if (!card.carData) continue;
        const CarRecord record = CarDynamicData::Find(card.carData->CarName);
        names += card.carData->CarName + ",";
        categories += (record ? EnumName(record->_CarCategory) : std::string()) + ",";
        numbers += std::to_string(record ? record->_CarNumbInGarage : 0) + ",";
        prices += std::to_string(record ? record->_CoinValue : 0) + ",";
        discounted += std::to_string(card.discountedPrice) + ",";
    }
    AnalyticsEvent event("display_upsell_popup");
    event.AddIfGiven("action", action)
        .Add("type", "car")
        .Add("level", lastPlayedLevelInt())
        .Add("car_name", names)
        .Add("car_category", categories)
        .Add("car_no", numbers)
        .Add("car_price", prices)
        .Add("discounted_price", discounted)
        .Add("source_type", "level_end_next");
    if (curMode == ChapterMode::FREE) event.OpenWorldInfo();
    event.Add("content_name", GetTheCurrentModeStringForFirebaseEvents()).Send();
}

}  // namespace VNL::CarUpsellDecisionTree
