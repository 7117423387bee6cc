#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/analytics/firebase_event_source.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/customisation/customisation_keys.h"
#include "game/store/currency_purchaser.h"

class AnalyticsEvent;
class CurrencyButtonController;
class CurrencyPurchaseButton;
class PurchaseButton;
enum class StorePreference;

/// A way to buy one customisation option inside a purchase popup or the level-end offer.
class CustomiseOption : public Component {
public:
    CustomiseOptions customiseOption = CustomiseOptions::COLORS;
    CarPaintFinish::Type finishType = CarPaintFinish::Type::GLOSSY;
    int optionIndex = 0;
    FirebaseEventSource firebaseEventSource = FirebaseEventSource::catalogue;
    CarRecord car;
    CustomOptionPricing pricing;
    std::function<void()> successCallback;

    void SetCallback(std::function<void()> callback) { successCallback = std::move(callback); }
    /// Tells the customisation screen, then the one who asked.
    void OnPurchaseSuccess();
    /// Takes the car and the option's price row.
    void TakePricing();

    void OnEnable() override { TakePricing(); }
};

/// Pays for the option in one currency or by videos, through a currency purchase button. With `priceOption` IAP the
/// way is the one of the option's slot among those its price row offers.
class CurrencyCustomiseOption : public CustomiseOption {
public:
    Ref<CurrencyPurchaseButton> purchaseButton;
    PriceOptions priceOption = PriceOptions::IAP;
    int price = 0;
    int priceIndex = 0;
    Ref<CurrencyButtonController> buttonController;

    PriceOptions PriceOption() const { return priceOption; }
    int Price() const { return price; }
    /// The price, and for videos those still to watch.
    int RemainingPrice() const;

    void OnEnable() override;
    void ForceInit();
    void SetPrice();
    void SetPriceIndex(int index) { priceIndex = index; }
    void SetButtonController(CurrencyButtonController& controller) { buttonController = controller; }
    static StorePreference PriceOptionToStorePreference(PriceOptions option);

private:
    void Init();
    void SetPriceByOption();
    void SetPriceByIndex();
    void HideSlot();
    void PurchaseResult(bool success);
    void UnlockByVideo();
};

/// Sells the option as a store product through the store's purchase button, when its price row names one.
class IAPCustomiseOption : public CustomiseOption {
public:
    Ref<PurchaseButton> IAPButton;

    void OnEnable() override;

private:
    /// "iap_get" when the button is tapped and "iap_buy" once the product is the player's share these values.
    void AddPurchaseValues(AnalyticsEvent& event) const;
    void ReportTap() const;
    void PurchaseResult(bool success);
};

/// Groups the currency options of one popup: numbers them, hides the dividers of empty slots and, once one has sold,
/// stops the others selling twice.
class CurrencyButtonController : public Component {
public:
    std::vector<Ref<Object>> buttonSeparators;
    std::function<void()> successCallback;

    void OnCreate() override;
    void OnEnable() override;
    void ForceInit();
    void PurchaseSuccess();
    void SetCallback(std::function<void()> callback) { successCallback = std::move(callback); }
    void ButtonDisabled(int index);
    void CustomisationPurchased();

    std::vector<CurrencyCustomiseOption*> Options(bool includeInactive) const;
};
