/*
 * Runs the screen on which cars are bought and their daily rents collected, with its tutorial, its
 * reports and the button that opens it. The stored tutorial stage, 0 to 3, decides what a refresh
 * shows; from stage 1 on, the tiles are destroyed and built anew from the rents and the car
 * catalogue, so a change must reach the catalogue before the rebuild. A tile's collection comes
 * back through the `collected` event, a purchase through the tile's `onBuy` and the confirm
 * dialog. The earnings total is shared through storage, and `rentEarned` tells the counter to read
 * it again.
 */
#include "game/property/rentals/car_rental_ui_handler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/effects.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"
#include "game/analytics/date_master.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/scene_names.h"
#include "game/core/score_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/property/rentals/car_rent_item.h"
#include "game/property/rentals/rentals_garage_link.h"
#include "game/property/rentals/rentals_reports.h"
#include "game/property/rentals/rentals_state.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/store/not_enough_ui_handler.h"

namespace {

constexpr float kTutorialPageThree = 5;  ///< Seconds.
constexpr float kLockedTileAlpha = 0.25f;

/// The catalogue's cars, cheapest first; equal prices keep the catalogue's order.
std::vector<CarRecord> CarsByPrice() {
    // Without a catalogue the list is empty. A null record sorts as price 0 and stays in the list,
    // so whoever walks it must check each record.
    std::vector<CarRecord> cars;
    if (const Ref<CarDynamicData> catalogue = CarDynamicData::carDynamicData) cars = catalogue->DynamicCars;
    std::ranges::stable_sort(cars, {}, [](const CarRecord& car) { return car ? car->_CoinValue : 0; });
    return cars;
}

// Null when no record carries the name; null records are passed over.
CarRecord FindIn(const std::vector<CarRecord>& cars, const std::string& name) {
    const auto found = std::ranges::find_if(cars, [&](const CarRecord& car) { return car && car->_CarName == name; });
    return found == cars.end() ? nullptr : *found;
}

// An empty set stands in when nothing could be loaded, so callers use the result without a null
// check.
std::shared_ptr<RentalData> LoadedRents() {
    std::shared_ptr<RentalData> data = RentalData::Load();
    return data ? data : std::make_shared<RentalData>();
}

void ReportDetails() {
    VNLFirebaseHelper::LogFireBaseEvent("display_investment_details", {{"source", CarRentalUIHandler::GetSource()},
                                                                       {"action", "shown"},
                                                                       {"investment_name", "cars"},
                                                                       {"investment_period", "daily"}});
}

}  // namespace

// Reports.

void CarRentalUIHandler::ReportDisplay(const std::string& buttonName, const std::string& action, const CarRentData* car,
                                       int coins, int collectCount, bool firstTime) {
    // Until Close has set the popup flag to 1, each report counts as first-time, whatever the
    // caller passed.
    firstTime = firstTime || VNLGameConstants::Ftue_carRentals_popup.Get() == 0;
    EventPairs pairs{{"content_name", "free_drive"},
                     {"level", std::to_string(VNLGameConstants::lastPlayedLevelInt())},
                     {"action", action},
                     {"source", GetSource()}};
    // An empty value leaves its key out of the event altogether.
    const auto addText = [&](const char* key, const std::string& value) {
        if (!value.empty()) pairs.emplace_back(key, value);
    };
    addText("item_category", car ? std::string(EnumName(car->category)) : "");
    addText("item_name", car ? car->carName : "");
    addText("button_name", buttonName);
    addText("investment_name", "cars");
    // The screen's own display names no car: its first-time report carries no number.
    const int number = car ? car->carNumber : (firstTime ? -1 : 0);
    // Car numbers count from 0 and the report from 1: car 4 is sent as item 5. Without a car, a
    // first-time report has -1 and leaves the key out, while a later one has 0 and sends 1.
    if (!firstTime || number != -1) pairs.emplace_back("item_no", number + 1);
    pairs.emplace_back("total_earnings", TotalRentalEarnings());
    if (coins != 0) pairs.emplace_back("count_coins", coins);
    if (!firstTime && collectCount != 0) pairs.emplace_back("count_collect", collectCount);
    pairs.emplace_back("investment_period", "daily");
    VNLFirebaseHelper::LogFireBaseEvent(firstTime ? "display_ftue_investment_popup" : "display_investment_popup",
                                        pairs);
}

// The screen.

void CarRentalUIHandler::OnCreate() {
    if (tutorialCarImage) tutorialCarImage->sprite = getImage("Ford_Mustang");
    Start(Show());
}

// The remote rents are applied before the first list is built, because each tile copies its rent
// when it is made.
Routine CarRentalUIHandler::Show() {
    rantalsDataSO = LoadedRents();
    co_await RealSeconds(0.1f);
    rantalsDataSO->ApplyRemoteRents(VNLGameConstants::CarRentalRewards.Get());
    ShowCarRentalsList();
}

// The subscription lasts only while the screen is enabled. A null `rantalsDataSO` means that the
// rents are not loaded yet; the first list is then left to Show.
void CarRentalUIHandler::OnEnable() {
    collected.Add(*this, &CarRentalUIHandler::OnRewardCollected);
    LogError("ENABLE");
    if (VNLGameConstants::Ftue_carRentals_popup.Get() != 0) {
        ReportDisplay("", "shown", nullptr);
    } else {
        ReportDisplay("", "show", nullptr);
    }
    ReportDetails();
    // Shown again, the tiles follow what changed while the screen was away: a rental car bought in the garage
    // meanwhile must not keep a buy button that would take its price a second time.
    if (rantalsDataSO) {
        // ShowTutorial2 reports a tap on the start button, but a refresh is no tap: the flag keeps
        // that report out. The list call returns before the flag is cleared, so it covers exactly
        // this refresh.
        refreshingOnShow = true;
        ShowCarRentalsList();
        refreshingOnShow = false;
    }
}

// A collection raised while the screen is off does not reach it; the rebuild in OnEnable makes up
// for that.
void CarRentalUIHandler::OnDisable() {
    collected.Remove(*this, &CarRentalUIHandler::OnRewardCollected);
}

// The first collection ends tutorial stage 1. The stage must move before the list is shown, since
// the list picks its page by it. At stages 1 to 3 the rebuild destroys the very tile whose
// CollectRent raised the event.
void CarRentalUIHandler::OnRewardCollected() {
    if (VNLGameConstants::Ftue_carRentals.Get() == 1) VNLGameConstants::Ftue_carRentals.Set(2);
    ShowCarRentalsList();
}

// Everything is first put in a neutral state, pages and list off and the banner on, so that each
// stage below only has to change what differs. A stage outside 0 to 3 leaves it at that: banner
// only, no list.
void CarRentalUIHandler::ShowCarRentalsList() {
    LogInfo("ShowCarRentalsList");
    for (const Ref<Object>& page : {tutorialPage1, tutorialPage2, tutorialPage3})
        if (page) page->SetActive(false);
    if (listView) listView->SetActive(false);
    if (totalEarningsBanner) totalEarningsBanner->SetActive(true);
    switch (VNLGameConstants::Ftue_carRentals.Get()) {
        // No tiles are built at this stage; ShowTutorial2 builds the first ones.
        case 0: ShowTutorial1(); break;
        case 1: ShowTutorial2(); break;
        case 2:
            if (listView) listView->SetActive(true);
            ShowTutorial3();
            // The tiles released here are replaced by the next call, so what lasts is the scroll
            // view, which stage 1 had locked.
            FinishTutorial();
            InitList();
            break;
        case 3:
            DropSlide();
            if (listView) listView->SetActive(true);
            FinishTutorial();
            InitList();
            break;
        default: break;
    }
}

void CarRentalUIHandler::ShowTutorial1() {
    if (listView) listView->SetActive(false);
    if (totalEarningsBanner) totalEarningsBanner->SetActive(false);
    if (tutorialPage1) tutorialPage1->SetActive(true);
}

// Builds the list with only its first tile usable, which leads the player to that one. It also
// switches page one off itself, so it works straight from page one as well as through
// ShowCarRentalsList.
void CarRentalUIHandler::ShowTutorial2() {
    if (tutorialPage1) tutorialPage1->SetActive(false);
    if (tutorialPage2) tutorialPage2->SetActive(true);
    if (listView) listView->SetActive(true);
    if (totalEarningsBanner) totalEarningsBanner->SetActive(true);
    InitList();
    // Must follow InitList: the lock is put on the tiles themselves, and a rebuild would replace
    // them with new ones.
    LockAllButFirst(true);
    // Raises the stage without ever lowering it: 0 becomes 1, while 2 or 3 stays.
    VNLGameConstants::Ftue_carRentals.Set(std::max(1, VNLGameConstants::Ftue_carRentals.Get()));
    if (!refreshingOnShow) ReportDisplay("lets_start", "tap", nullptr, 0, 0, true);
}

// Slides the list in over one second and shows page three beside it; SlideInPageThree clears both
// away later.
void CarRentalUIHandler::ShowTutorial3() {
    if (scrollPanel) {
        if (ui::Frame* frame = scrollPanel->Get<ui::Frame>())
            LogInfo(Format("rect {0},{1}", frame->LaidOutSize().x, frame->Position().x + frame->LaidOutSize().x));
        ui::Node(*scrollPanel).SlideIn({-650, 0}, 1);
        ui::Entrance& entrance = scrollPanel->Require<ui::Entrance>();
        entrance.duration = 1;
        entrance.Restart();
    }
    if (tutorialPage3) tutorialPage3->SetActive(true);
    Start(SlideInPageThree());
}

// The stage stays 2 until the wait is over, so a list shown again within those five seconds plays
// the slide and page three once more. Only stage 3 ends the tutorial for good.
Routine CarRentalUIHandler::SlideInPageThree() {
    co_await Seconds(kTutorialPageThree);
    DropSlide();
    if (tutorialPage3) tutorialPage3->SetActive(false);
    VNLGameConstants::Ftue_carRentals.Set(3);
}

void CarRentalUIHandler::DropSlide() {
    // The slide belongs to the tutorial: the list shown again later stands in its place at once.
    if (scrollPanel)
        if (ui::Entrance* entrance = scrollPanel->Get<ui::Entrance>()) Destroy(*entrance);
}

void CarRentalUIHandler::FinishTutorial() {
    LockAllButFirst(false);
}

// Dims and blocks every tile but the first, or undoes it, and does the same to the list's
// scrolling without dimming it. "First" is the first tile built, in the order of the rents, not
// the cheapest car. With one tile or none only the scrolling changes.
void CarRentalUIHandler::LockAllButFirst(bool locked) {
    for (size_t i = 1; i < rentalsTilesList.size(); ++i) {
        const Ref<CarRentItem>& tile = rentalsTilesList[i];
        if (!tile) continue;
        ui::Group& group = tile->Self().GetOrAdd<ui::Group>();
        group.alpha = locked ? kLockedTileAlpha : 1;
        group.interactable = !locked;
    }
    if (listView)
        if (ui::ScrollView* view = listView->GetInChildren<ui::ScrollView>(true)) view->interactable = !locked;
}

// Rebuilds all tiles from the rents, in the rents' own order; the price order of `carList` does
// not affect them. Any reference to an old tile is stale afterwards.
void CarRentalUIHandler::InitList() {
    carList = CarsByPrice();
    rantalsDataSO = rantalsDataSO ? rantalsDataSO : LoadedRents();
    listedRentalCars.clear();
    // Every rent's car is named here, even one that gets no tile below because the catalogue lacks
    // it.
    for (const CarRent& entry : rantalsDataSO->rentalData) listedRentalCars.push_back(entry.carName);
    for (const Ref<CarRentItem>& tile : rentalsTilesList)
        if (tile) Destroy(tile->Self());
    rentalsTilesList.clear();
    for (const CarRent& entry : rantalsDataSO->rentalData) {
        const CarRecord car = FindIn(carList, entry.carName);
        if (!car || !scrollPanel || !tileTemplate) continue;
        CarRentItem& tile = tileTemplate(*scrollPanel);
        rentalsTilesList.emplace_back(tile);
        // A copy, not a link: the tile keeps the price, rent and ownership of this moment until
        // the next rebuild. It must be filled before Init, which takes its texts, panels and timer
        // key from it.
        tile.carRentalData = {car->_CarName,       car->_CoinValue, car->_CarNumbInGarage,
                              car->_IsCarUnlocked, entry.rent,      car->_CarCategory};
        tile.Init();
        tile.onBuy = [screen = Ref<CarRentalUIHandler>(this)](const CarRentData& data) {
            if (screen) screen->AskToBuy(data);
        };
    }
    // Counted last because the count walks the new tiles; an owned car without a tile is not in
    // it.
    if (carsOnRentText) carsOnRentText->text = Tr(kCarsOnRentKey) + " " + std::to_string(TotalCarsEligableForRent());
}

// Without a confirm dialog the purchase goes ahead at once. Otherwise the car waits in
// `pendingPurchase` until ConfirmBuy or CancelBuy; asking for another car replaces it.
void CarRentalUIHandler::AskToBuy(const CarRentData& data) {
    if (!buyConfirm) return BuyTheCar(data);
    pendingPurchase = data;
    if (buyConfirmText) buyConfirmText->text = Tr("Purchase.Confirm.Button", std::to_string(data.carPrice));
    buyConfirm->SetActive(true);
}

void CarRentalUIHandler::ConfirmBuy() {
    // Emptied before the purchase runs, so a second confirm finds nothing and cannot charge twice.
    const std::optional<CarRentData> data = std::exchange(pendingPurchase, std::nullopt);
    if (buyConfirm) buyConfirm->SetActive(false);
    if (data) BuyTheCar(*data);
}

void CarRentalUIHandler::CancelBuy() {
    pendingPurchase.reset();
    if (buyConfirm) buyConfirm->SetActive(false);
}

// Charges the price, unlocks the car, reports it and rebuilds the tiles. Ownership is not checked
// here, so callers must pass a car that is not yet owned; Init hides the buy panel on owned ones.
void CarRentalUIHandler::BuyTheCar(const CarRentData& data) {
    LogInfo("buy this car " + data.carName);
    // The balance may equal the price: 500 coins buy a car of 500 and leave 0. With 499 nothing is
    // charged and the not-enough popup opens instead.
    if (ScoreManager::GetCoinBalance() < data.carPrice) {
        auto request = std::make_shared<NotEnoughPopup::NotEnoughPopupData>();
        request->priceValue = data.carPrice;
        request->storePreference = StorePreference::COINS;
        request->carName = data.carName;
        request->offerTarget = NotEnoughPopup::OfferTarget::ITEM;
        request->sourceForEvent = FirebaseEventSource::property_investment;
        const Ref<InvestmentUIManager> window = InvestmentUIManager::instance;
        // The investment window's canvas stays off while the popup is up, and the popup's closing
        // event turns it back on. Dropping that callback would leave the window invisible.
        if (window) window->DisableCanvas();
        request->PopupClosedEvent = [window] {
            if (window) window->EnableCanvas();
        };
        NotEnoughUIHandler::ShowNotEnoughPopupOpenWorld(request);
        return;
    }
    // The price, the car and the tile change in one frame, so they are saved together or not at all.
    ScoreManager::UpdateCoinBalance(-data.carPrice, ConsumableChangeType::Spent);
    VNLGameConstants::fb_total_coins_spent_on_cars.Set(VNLGameConstants::fb_total_coins_spent_on_cars.Get() +
                                                       data.carPrice);
    VNLGameConstants::UnlockCar(data.carName);
    const std::string coinUsed = VNLGameConstants::IsCoinsBought(data.carPrice);
    const std::string mode = RentalsModeName();
    const std::string level = std::to_string(VNLGameConstants::lastPlayedLevelInt());
    VNLFirebaseHelper::LogFireBaseEvent("car_unlock",
                                        {{"car_name", data.carName},
                                         {"car_no", VNLGameConstants::Last_Current_Index.Get() + 1},
                                         {"content_name", mode},
                                         {"level", level},
                                         {"source", "investement_popup"},
                                         {"session", VNLGameConstants::SessionCounter.Get()},
                                         {"days_since_install", DateMaster::DayNumber()},
                                         {"gameplays", VNLGameConstants::GamePlayCounter.Get()},
                                         {"coins", data.carPrice},
                                         {"coin_used", coinUsed},
                                         {"vehicle_category", VNLGameConstants::CurrentCarCategory.Get()}});
    VNLFirebaseHelper::LogFireBaseEvent("spend_virtual_currency", {{"item_name", "cars_" + data.carName},
                                                                   {"virtual_currency_name", "coins"},
                                                                   {"coins", data.carPrice},
                                                                   {"coin_source", coinUsed},
                                                                   {"content_name", mode},
                                                                   {"level", level}});
    UnlockedItem item = RentalCarItem(data, "car_coins", data.carPrice);
    item.curruncy_spent_type = CurruncySpentTypeForEvents::COINS;
    item.curruncy_spent = coinUsed;
    item.currency_type = "COINS";
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(item);
    if (const Ref<CarDynamicData> catalogue = CarDynamicData::carDynamicData) {
        // InitList reads ownership from this record, so the flag has to be set before the rebuild;
        // otherwise the new tile would still offer the car for sale.
        if (CarRecord car = catalogue->GetCarProperties(data.carName)) car->_IsCarUnlocked = true;
        catalogue->UpdateCategoryLists();
    }
    InitList();
    // The garage exists only in some scenes; where there is one, it is set up again so that it
    // shows the new car.
    if (const Ref<BaseGarage> garage = BaseGarage::_inst) garage->ReInitNow();
}

void CarRentalUIHandler::Close() {
    // Reported before the popup flag is set, so that closing the very first visit still counts as
    // a first-time report.
    ReportDisplay("close", "tap", nullptr);
    VNLGameConstants::Ftue_carRentals_popup.Set(1);
    InvestmentUIManager::ShowHudControls();
    InvestmentUIManager::HideWindowRoot();
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->ShowMap(0);
    rentals_garage::closed.Raise();
}

// Statics.

std::string CarRentalUIHandler::getImage(const std::string& carName) {
    // "Ford_Mustang" gives "CarsImage/Ford_Mustang_Image".
    return "CarsImage/" + carName + "_Image";
}

int CarRentalUIHandler::TotalRentalEarnings() {
    return VNLGameConstants::TotalRentalEarningsStored.Get();
}

// Takes the new total, not an amount to add: with 300 stored, a rent of 50 is passed as 350. It is
// stored before the event because listeners read the stored value back.
void CarRentalUIHandler::SetTotalRentalEarnings(int total) {
    VNLGameConstants::TotalRentalEarningsStored.Set(total);
    rentEarned.Raise();
}

// Counts owned cars among the present tiles, whether or not their rent is due, so it is 0 before
// InitList has run.
int CarRentalUIHandler::TotalCarsEligableForRent() const {
    const auto owned = static_cast<int>(std::ranges::count_if(
        rentalsTilesList, [](const Ref<CarRentItem>& tile) { return tile && tile->carRentalData.isUnLocked; }));
    LogInfo(Format("TotalCarsEligableForRent {0}", owned));
    return owned;
}

// Works from stored rents, the catalogue and the collection times, so it needs no open screen. A
// car counts only when it is owned and has a rent.
bool CarRentalUIHandler::AnyClaimsAvailable() {
    const std::shared_ptr<RentalData> rents = LoadedRents();
    for (const CarRecord& car : CarsByPrice()) {
        if (!car || !car->_IsCarUnlocked || !rents->Find(car->_CarName)) continue;
        // A clock earlier than the last collection counts as due, so that a turned-back clock cannot hide a rent.
        const int64_t left = CarRentItem::MillisecondsLeft(car->_CarName);
        // Collected an hour ago, a rent has 23 hours left and is not due. With the clock set back
        // to an hour before the collection, 25 hours are left, which is more than a whole period,
        // and it counts. A rent never collected gives 0 and counts too.
        if (left <= 0 || left >= CarRentItem::kRentPeriod) return true;
    }
    return false;
}

// Whether the garage scene is loaded decides it; any other place reports as the in-game button.
std::string CarRentalUIHandler::GetSource() {
    return scenes::IsLoaded(VNLGameConstants::sceneNameGarage) ? "garage" : "ingame_investment_button";
}

// The earnings counter.

void RentEarningsCounter::OnEnable() {
    CarRentalUIHandler::rentEarned.Add(*this, &RentEarningsCounter::Refresh);
    // Totals raised while the counter was off were missed, so it reads the stored one at once.
    Refresh();
}

void RentEarningsCounter::OnDisable() {
    CarRentalUIHandler::rentEarned.Remove(*this, &RentEarningsCounter::Refresh);
}

void RentEarningsCounter::Refresh() {
    if (text) text->text = std::to_string(CarRentalUIHandler::TotalRentalEarnings());
}

// The button.

void CarRentalsButton::ShowRentals() {
    // Other panels go off first, so that the rentals do not open on top of them.
    for (PanelBase* panel : FindComponents<PanelBase>())
        if (panel->Self().IsActive()) panel->Self().SetActive(false);
    if (parent) parent->SetActive(true);
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->HideMap(0);
    if (carRentalsPanel) {
        const bool shown = carRentalsPanel->Self().IsActive() && carRentalsPanel->IsEnabled();
        LogInfo(std::string("ShowRentals is active? ") + (shown ? "True" : "False"));
        // Both the object and its component must be on for the screen to count as shown; if either
        // is off, both are switched on.
        if (!shown) {
            carRentalsPanel->Self().SetActive(true);
            carRentalsPanel->Enable(true);
        }
        return;
    }
    if (!parent) return;
    // Built on the first call and kept, so later calls take the branch above and reuse it. Without
    // a parent nothing is made.
    if (Object* made = Instantiate(panelPath, parent.Get())) {
        made->SetActive(true);
        carRentalsPanel = made->GetInChildren<CarRentalUIHandler>(true);
    }
}
