#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/stored.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/property/rentals/car_rental_ui_handler.h"

class BaseGarage;
class CarRentalsGaragePopup;
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace VNLGameConstants {
// First-time hints and reports of the garage's rentals, each true until it has been given.
inline constexpr Stored<bool> isUnlockedHandFtue{"isUnlockedHandFtue", true};
inline constexpr Stored<bool> isLockedHandFtue{"isLockedHandFtue", true};
inline constexpr Stored<bool> FirebaseEventsDisplayFTUE{"FirebaseEventsDisplayFTUE", true};
inline constexpr Stored<bool> BuyThisCarFTUE{"BuyThisCarFTUE", true};
inline constexpr Stored<bool> isDriveFTUE{"isDriveFTUE", true};
inline constexpr Stored<bool> isContuineDriveFTUE{"isContuineDriveFTUE", true};
inline constexpr Stored<bool> VisitOpenWorldFTUE{"VisitOpenWorldFTUE", true};
}  // namespace VNLGameConstants

/// Opens the rentals screen over the garage, made once from its template; its blip tells when a rent is due.
class CarRentalsGarageButton : public CarRentalsButton {
public:
    static constexpr char kGaragePanelPath[] = "Prefabs/CarRentalsGarageTab";

    CarRentalsGarageButton() { panelPath = kGaragePanelPath; }
    bool IsRentalsUIEnable() const;
};

/// The garage's face of the rentals: when the car on show is a rental car, a button shows its daily rent and opens a
/// popup that buys the car, drives it or takes it to the open world to earn.
class CarRentalsGarageHandler : public Component {
public:
    static inline Ref<CarRentalsGarageHandler> instance;

    std::shared_ptr<RentalData> rentalsDataSO;
    Ref<BaseGarage> _baseGarage;
    Ref<Object> rentalButton, rentalBtnParent;
    Ref<ui::Text> rentText, rentCoinImageText;
    Ref<CarRentalsGaragePopup> carRantalsPrefab;
    Ref<Object> infoHand;
    Ref<Object> englishField, otherLanguageField;
    std::vector<Ref<Object>> otherCanvases;  ///< Off while the popup is open.
    Ref<Object> rentsAvailBlip;
    std::vector<std::string> listedRentalCars;
    CarRecord _car;
    bool newCarUnlocked = false;
    Ref<CarRentalsGarageButton> rentalButtonControler;
    std::string purchaseButtonName;

    /// The handler of the loaded garage, or none.
    static CarRentalsGarageHandler* Instance();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// A car that waits for its download raises no change when browsed to: the car on show is followed here too.
    void LateUpdate() override;

    void CheckBlip();
    void EnableOtherCanvases(bool on);
    void VehicleChanged(const CarRecord& car);
    void CarpurchaseSuccessDone(const std::string& carName);
    void ShowGarageRentalsPopup();
    void AddCarUIShowAndHide(bool shown);
    /// The garage's coin button on a rental car: its popup opens on the question whether to buy. False for a car that
    /// is not a rental car.
    bool AskBeforeBuying(const std::string& carName);
    /// Closes the popup when it is open; false when it was not.
    bool CloseOpenPopup();
    /// The rent of a rental car after the remote rents, or 0.
    int RentOf(const std::string& carName) const;
};

/// The popup of a rental car in the garage, in three looks: locked (its price and buy), just bought (drive) and owned
/// before (drive on, or visit the open world to earn).
class CarRentalsGaragePopup : public Component {
public:
    Ref<ui::Image> carImage;
    Ref<ui::Text> priceText;
    Ref<Object> buyButton, driveButton, lockContent, unlockContent, readyContent, readyButtons, readyHeader;
    /// The question before the coins go: "no", and the button that buys, with the price on it.
    Ref<Object> confirmButtons;
    Ref<ui::Text> confirmText;
    CarRentData rentalData;

    void Init(bool isNewUnlock);
    void Show();
    void Close();
    /// The buy button's tap: the price is asked to be confirmed first.
    void AskToBuy();
    void CancelBuy();
    void BuyThisCar();
    void Drive();
    void DriveEvent();
    void ContinueDriving();
    void VisitOpenWorld();
    void EnableOtherCanvases(bool on);
    bool IsOpen() const { return Self().IsActiveSelf(); }

    /// The display reports of the popup's buttons, with the first-time twin while `flag` holds.
    void ReportTap(const std::string& buttonName, const Stored<bool>* flag) const;
};

/// Builds the garage's rentals into its screen: the rental button, the tab button with its blip, the popup and the
/// place where the rentals screen opens.
void BuildGarageRentals(Object& screen, BaseGarage& garage);
