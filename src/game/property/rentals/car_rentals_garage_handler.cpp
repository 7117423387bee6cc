/*
 * Follows the car on show in the garage and, when it is a rental car, offers its daily rent and a
 * popup to buy or drive it. The handler keeps the shown record in `_car`, fed by the garage's
 * signals and by a check in each late update. Opening the popup copies that record into
 * `rentalData`, which picks the popup's look and fills its reports. A purchase runs through the
 * garage, whose car-bought signal makes the handler open the popup again in its unlocked look. The
 * garage's other canvases are off while the popup is open, so closing it must switch them back on.
 */
#include "game/property/rentals/car_rentals_garage_handler.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/analytics/play_sources.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_state.h"
#include "game/content/maps/city_map.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/openworld/free_drive_state.h"
#include "game/property/rentals/car_rental_ui_handler.h"
#include "game/property/rentals/rentals_garage_link.h"
#include "game/property/rentals/rentals_reports.h"

namespace {

constexpr float kPopupAfterPurchase = 0.5f;  ///< Seconds of game time.
constexpr char kDailyKey[] = "Rentals.Garage.Daily.Text";
constexpr char kLockedKey[] = "Rentals.Garage.Locked.Title";
constexpr char kRentedOutKey[] = "Rentals.Garage.RentedOut.Text";

std::string CategoryOf(const CarRentData& car) {
    return std::string(EnumName(car.category));
}

/// The parameters that every report of the garage's rentals carries, before its own.
EventPairs Common(const std::string& buttonName, const CarRentData& car) {
    // The reported number is one above `carNumber`: a car with number 4 is sent as item_no 5.
    return {{"button_name", buttonName},
            {"investment_name", "cars"},
            {"item_category", CategoryOf(car)},
            {"item_name", car.carName},
            {"item_no", std::to_string(car.carNumber + 1)}};
}

void ReportDisplay(const std::string& event, const std::string& buttonName, const std::string& action,
                   const CarRentData& car) {
    EventPairs pairs = Common(buttonName, car);
    pairs.emplace_back("action", action);
    pairs.emplace_back("state", car.isUnLocked ? "unlocked" : "locked");
    pairs.emplace_back("source", "catalog");
    pairs.emplace_back("content_name", RentalsModeName());
    pairs.emplace_back("level", std::to_string(VNLGameConstants::lastPlayedLevelInt()));
    VNLFirebaseHelper::LogFireBaseEvent(event, pairs);
}

void ReportTapScreenButton(const std::string& buttonName, const CarRentData& car) {
    EventPairs pairs = Common(buttonName, car);
    pairs.emplace_back("source", "catalog");
    pairs.emplace_back("content_name", RentalsModeName());
    pairs.emplace_back("level", std::to_string(VNLGameConstants::lastPlayedLevelInt()));
    VNLFirebaseHelper::LogFireBaseEvent("tap_screen_button", pairs);
}

// Null when no garage is loaded, so callers test the result before they use it.
BaseGarage* Garage() {
    return BaseGarage::_inst.Get();
}

}  // namespace

// The tab button.

bool CarRentalsGarageButton::IsRentalsUIEnable() const {
    return carRentalsPanel && carRentalsPanel->Self().IsActive() && carRentalsPanel->IsEnabled();
}

// The handler.

CarRentalsGarageHandler* CarRentalsGarageHandler::Instance() {
    // The first call after the cached reference is lost searches the scene and caches what it
    // finds; with no handler there the result is null.
    if (instance) return instance.Get();
    const std::vector<CarRentalsGarageHandler*> found = FindComponents<CarRentalsGarageHandler>();
    if (!found.empty()) instance = found.front();
    return instance.Get();
}

void CarRentalsGarageHandler::OnCreate() {
    instance = this;
    rentalsDataSO = RentalData::Load();
    // An empty table stands in when none loads: the methods below call `rentalsDataSO->Find`
    // without a null test, and with no entries each car simply counts as no rental car.
    if (!rentalsDataSO) rentalsDataSO = std::make_shared<RentalData>();
}

void CarRentalsGarageHandler::OnEnable() {
    rentalsDataSO->ApplyRemoteRents(VNLGameConstants::CarRentalRewards.Get());
    listedRentalCars.clear();
    for (const CarRent& entry : rentalsDataSO->rentalData) listedRentalCars.push_back(entry.carName);
    if (_baseGarage) _baseGarage->_vehicleChanged.Add(*this, &CarRentalsGarageHandler::VehicleChanged);
    BaseGarage::CarBought.Add(*this, &CarRentalsGarageHandler::CarpurchaseSuccessDone);
    BaseGarage::OnAddCarPanelEvent.Add(*this, &CarRentalsGarageHandler::AddCarUIShowAndHide);
    // The rentals screen only raises `closed`; hiding the object it opened in and bringing the
    // garage back happens here. `CloseOpenPopup` relies on this listener too.
    rentals_garage::closed.Add(*this, [this] {
        if (rentalButtonControler && rentalButtonControler->parent) rentalButtonControler->parent->SetActive(false);
        EnableOtherCanvases(true);
    });
    CheckBlip();
}

// Mirrors `OnEnable`. The signals outlive this component's enabled state, so a listener left
// behind would still be called. The `closed` listener is a lambda with no name to pass, hence it
// is removed by its owner alone.
void CarRentalsGarageHandler::OnDisable() {
    if (_baseGarage) _baseGarage->_vehicleChanged.Remove(*this, &CarRentalsGarageHandler::VehicleChanged);
    BaseGarage::CarBought.Remove(*this, &CarRentalsGarageHandler::CarpurchaseSuccessDone);
    BaseGarage::OnAddCarPanelEvent.Remove(*this, &CarRentalsGarageHandler::AddCarUIShowAndHide);
    rentals_garage::closed.Remove(*this);
}

void CarRentalsGarageHandler::LateUpdate() {
    if (!_baseGarage) return;
    const BrowsedCar shown = _baseGarage->CarOnShow();
    // `VehicleChanged` stores the record in `_car` first, so one change of car is handled once and
    // not in every frame. This also picks up the first car if `_baseGarage` was not yet set when
    // `OnEnable` ran and its signal was not subscribed.
    if (shown.record != _car) VehicleChanged(shown.record);
}

void CarRentalsGarageHandler::CheckBlip() {
    if (rentsAvailBlip) rentsAvailBlip->SetActive(CarRentalUIHandler::AnyClaimsAvailable());
}

void CarRentalsGarageHandler::EnableOtherCanvases(bool on) {
    for (const Ref<Object>& canvas : otherCanvases)
        if (canvas) canvas->SetActive(on);
    // Checked on every switch, since rents may have been collected or fallen due while the
    // canvases were off.
    CheckBlip();
}

int CarRentalsGarageHandler::RentOf(const std::string& carName) const {
    const CarRent* entry = rentalsDataSO ? rentalsDataSO->Find(carName) : nullptr;
    return entry ? entry->rent : 0;
}

void CarRentalsGarageHandler::VehicleChanged(const CarRecord& car) {
    // Stored before the early return below, even for an empty record or a car that is not for
    // rent; otherwise `LateUpdate` would see a difference in every frame and call this again.
    _car = car;
    LogInfo("car changed " + (car ? car->_CarName : std::string()));
    if (!car || !rentalsDataSO->Find(car->_CarName)) {
        LogInfo("");
        if (rentalButton) rentalButton->SetActive(false);
        if (infoHand) infoHand->SetActive(false);
        return;
    }
    LogInfo("SHOW RENTAL OPTION");
    if (rentalButton) rentalButton->SetActive(true);
    // The daily rent, and what it means for this car: one to buy and rent out, or one that already earns it.
    const int rent = RentOf(car->_CarName);
    const bool owned = car->_IsCarUnlocked;
    // Both language fields get the same words, and the switch at the end shows just one of them:
    // the English field for English, the other for the rest.
    const std::string meaning = Tr(owned ? kRentedOutKey : kLockedKey);
    if (rentText) rentText->text = Tr(kDailyKey, std::to_string(rent));
    if (rentCoinImageText) rentCoinImageText->text = meaning;
    if (ui::Text* other = otherLanguageField ? otherLanguageField->Get<ui::Text>() : nullptr) other->text = meaning;
    // Owned and locked cars have separate hints. Opening the popup on a locked car clears only
    // `isLockedHandFtue`, so the hand still appears later on the first owned rental car.
    const bool hand = owned ? VNLGameConstants::isUnlockedHandFtue.Get() : VNLGameConstants::isLockedHandFtue.Get();
    if (infoHand) infoHand->SetActive(hand);
    const bool english = localisation::Language() == localisation::kEnglish;
    if (englishField) englishField->SetActive(english);
    if (otherLanguageField) otherLanguageField->SetActive(!english);
}

void CarRentalsGarageHandler::CarpurchaseSuccessDone(const std::string& carName) {
    LogInfo(carName);
    BaseGarage* garage = Garage();
    const BrowsedCar shown = garage ? garage->CarOnShow() : BrowsedCar{};
    // The popup is about the car on show, not about `carName`, which is only logged. Without a
    // garage the default `BrowsedCar` is empty and ends the call here.
    if (!shown) return;
    LogInfo(shown->_CarName);
    if (!rentalsDataSO->Find(shown->_CarName)) return;
    _car = shown.record;
    // These two fields carry the purchase over the delay: `ShowGarageRentalsPopup` reads them for
    // the look and the reported button, then resets them.
    newCarUnlocked = true;
    purchaseButtonName = "car_unlock_coins";
    After(kPopupAfterPurchase, &CarRentalsGarageHandler::ShowGarageRentalsPopup);
}

void CarRentalsGarageHandler::ShowGarageRentalsPopup() {
    if (rentalButtonControler && rentalButtonControler->IsRentalsUIEnable()) {
        LogError("RentalsPanel is Active");
        return;
    }
    LogError("ShowGarageRentalsPopup");
    if (!_car || !carRantalsPrefab) return;
    CarRentalsGaragePopup& popup = *carRantalsPrefab;
    // A snapshot of the record: `isUnLocked` stays as it was at opening until the popup is opened
    // again, even if the car is bought meanwhile. `RentOf` gives the rent after the remote values.
    popup.rentalData = {_car->_CarName,       _car->_CoinValue,       _car->_CarNumbInGarage,
                        _car->_IsCarUnlocked, RentOf(_car->_CarName), _car->_CarCategory};
    // The look is set before the popup is shown, so the parts of the last car never appear.
    popup.Init(newCarUnlocked);
    popup.Show();
    // An empty name means that no purchase led here, so the opening is reported as
    // "earn_rent_daily"; after a purchase it is "car_unlock_coins".
    const std::string button = purchaseButtonName.empty() ? "earn_rent_daily" : purchaseButtonName;
    ReportTapScreenButton(button, popup.rentalData);
    ReportDisplay("display_car_rental_business", button, "shown", popup.rentalData);
    if (VNLGameConstants::FirebaseEventsDisplayFTUE.Get()) {
        ReportDisplay("display_ftue_car_rental_business", button, "shown", popup.rentalData);
        VNLGameConstants::FirebaseEventsDisplayFTUE.Set(false);
    }
    if (infoHand) infoHand->SetActive(false);
    // Both are used up by one opening. Left set, the next owned car would get the just-bought look
    // and be reported as a purchase.
    newCarUnlocked = false;
    purchaseButtonName.clear();
    (popup.rentalData.isUnLocked ? VNLGameConstants::isUnlockedHandFtue : VNLGameConstants::isLockedHandFtue)
        .Set(false);
}

bool CarRentalsGarageHandler::AskBeforeBuying(const std::string& carName) {
    if (!rentalsDataSO->Find(carName) || !_car || _car->_CarName != carName) return false;
    ShowGarageRentalsPopup();
    // `ShowGarageRentalsPopup` returns nothing, so the open state tells whether it worked.
    // `AskToBuy` has to come after it, because `Init` hides the confirm buttons.
    if (!carRantalsPrefab || !carRantalsPrefab->IsOpen()) return false;
    carRantalsPrefab->AskToBuy();
    return true;
}

void CarRentalsGarageHandler::AddCarUIShowAndHide(bool shown) {
    if (rentalBtnParent) rentalBtnParent->SetActive(!shown);
}

// Closes one layer per call, topmost first: the popup, then a purchase question in the rentals
// screen, then that screen. With the question open, the first call answers "no" and the second
// closes the screen. False means that nothing was open.
bool CarRentalsGarageHandler::CloseOpenPopup() {
    if (carRantalsPrefab && carRantalsPrefab->IsOpen()) {
        carRantalsPrefab->Close();
        return true;
    }
    if (rentalButtonControler && rentalButtonControler->parent && rentalButtonControler->parent->IsActiveSelf()) {
        // A purchase waiting for its answer is answered "no" first.
        CarRentalUIHandler* rentals = FindComponent<CarRentalUIHandler>();
        if (rentals && rentals->buyConfirm && rentals->buyConfirm->IsActive()) {
            rentals->CancelBuy();
            return true;
        }
        rentals_garage::closed.Raise();
        return true;
    }
    return false;
}

// The popup.

void CarRentalsGaragePopup::Init(bool isNewUnlock) {
    if (carImage) carImage->sprite = CarRentalUIHandler::getImage(rentalData.carName);
    if (priceText) priceText->text = std::to_string(rentalData.carPrice);
    const bool owned = rentalData.isUnLocked;
    const auto show = [](const Ref<Object>& part, bool on) {
        if (part) part->SetActive(on);
    };
    show(driveButton, owned);
    show(unlockContent, owned);
    show(buyButton, !owned);
    show(lockContent, !owned);
    // The parts of the third look and the confirm buttons start off, so a question left open for
    // the last car does not carry over.
    show(readyContent, false);
    show(readyButtons, false);
    show(confirmButtons, false);
    // Owned before: the drive look set above is replaced by the ready one. A locked car thus ends
    // with `lockContent` and `buyButton`, a just-bought one with `unlockContent` and
    // `driveButton`, and this one with `readyContent` and `readyButtons`.
    if (owned && !isNewUnlock) {
        show(unlockContent, false);
        show(readyContent, true);
        show(readyButtons, true);
        show(driveButton, false);
    }
    // Reads the part's own switch, since `Init` runs while the popup itself may still be hidden.
    show(readyHeader, readyContent && readyContent->IsActiveSelf());
    EnableOtherCanvases(false);
}

void CarRentalsGaragePopup::Show() {
    Self().SetActive(true);
}

void CarRentalsGaragePopup::Close() {
    Self().SetActive(false);
    EnableOtherCanvases(true);
    ReportTap("catalog_rental_close", nullptr);
}

// `flag` may be null for a button without a first-time report, such as close. Otherwise the twin
// goes out on the first tap, and clearing the flag stops it from then on.
void CarRentalsGaragePopup::ReportTap(const std::string& buttonName, const Stored<bool>* flag) const {
    ReportDisplay("display_car_rental_business", buttonName, "tap", rentalData);
    if (flag && flag->Get()) {
        ReportDisplay("display_ftue_car_rental_business", buttonName, "tap", rentalData);
        flag->Set(false);
    }
}

void CarRentalsGaragePopup::AskToBuy() {
    if (confirmText) confirmText->text = Tr("Purchase.Confirm.Button", std::to_string(rentalData.carPrice));
    if (buyButton) buyButton->SetActive(false);
    if (confirmButtons) confirmButtons->SetActive(true);
}

void CarRentalsGaragePopup::CancelBuy() {
    if (confirmButtons) confirmButtons->SetActive(false);
    // The buy button returns only for a car that was locked when the popup opened.
    if (buyButton) buyButton->SetActive(!rentalData.isUnLocked);
}

void CarRentalsGaragePopup::BuyThisCar() {
    // Puts the buy button back first, so the popup has its plain locked look if it stays open
    // after the attempt.
    CancelBuy();
    // Set before the purchase, which is where the coins may turn out to be too few.
    BaseGarage::NotEnougToBuyCarSource = FirebaseEventSource::property_investment;
    if (BaseGarage* garage = Garage()) garage->CoinPurchaseConfirmed();
    // Sent after the purchase, but from the snapshot, so the state is still the one from before
    // it.
    ReportTap("catalog_rental_unlock_car", &VNLGameConstants::BuyThisCarFTUE);
    VNLGameConstants::levelFromSource = "catalog_rental_unlock_car";
    // Too few coins: the not-enough popup opens over this one, which keeps its locked look. A purchase gives the
    // garage its screen for the new car; its car-bought signal brings the popup back in its unlocked look.
    const CarRecord car = CarDynamicData::Find(rentalData.carName);
    if (!car || !car->_IsCarUnlocked) return;
    // Hidden without `Close`, which would also report a tap on the close button.
    Self().SetActive(false);
    EnableOtherCanvases(true);
}

// Kept apart from the reports because two buttons share it: drive pairs it with `DriveEvent`,
// continue with `ContinueDriving`.
void CarRentalsGaragePopup::Drive() {
    VNLGameConstants::GarageRentalDrive = true;
    if (BaseGarage* garage = Garage()) garage->SelectCar();
}

void CarRentalsGaragePopup::DriveEvent() {
    ReportTap("catalog_rental_drive", &VNLGameConstants::isDriveFTUE);
    VNLGameConstants::levelFromSource = "catalog_rental_drive";
}

void CarRentalsGaragePopup::ContinueDriving() {
    ReportTap("catalog_rental_continue_driving", &VNLGameConstants::isContuineDriveFTUE);
    VNLGameConstants::levelFromSource = "catalog_rental_continue_driving";
}

// The mode, city and flags are set before `SelectCar`, so that they are in place when the garage
// acts on the choice.
void CarRentalsGaragePopup::VisitOpenWorld() {
    VNLGameConstants::LastPlayedChapter.Set(ChapterMode::FREE);
    VNLGameConstants::lastPlayedCity = FreeDriveCity::LA;
    VNLGameConstants::GarageRentalDrive = true;
    VNLGameConstants::cameFromGarageRentalPopup = true;
    if (BaseGarage* garage = Garage()) garage->SelectCar();
    ReportTap("catalog_rental_visit_open_world", &VNLGameConstants::VisitOpenWorldFTUE);
    VNLGameConstants::levelFromSource = "catalog_rental_visit_open_world";
}

void CarRentalsGaragePopup::EnableOtherCanvases(bool on) {
    if (CarRentalsGarageHandler* handler = CarRentalsGarageHandler::Instance()) handler->EnableOtherCanvases(on);
}
