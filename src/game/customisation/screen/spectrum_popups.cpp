/*
 * Opens, reports and closes the three purchase popups. Opening picks the car, makes the popup
 * visible and has the button controller set up its options; only then is the offer reported, since
 * the report reads those options. Closing goes the other way: it reports while car and options are
 * still there, then hides the popup and destroys the component's object. A popup object therefore
 * serves for one opening.
 */
#include "game/customisation/screen/spectrum_popups.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/ui/controls.h"
#include "game/analytics/catalogue/garage_events.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/customisation/car_customisation.h"
#include "game/customisation/car_customisation_ui.h"
#include "game/customisation/screen/customise_option.h"

namespace {

constexpr char kPopupEvent[] = "display_customization_popup";

}  // namespace

// Sends nothing without a controller, a car or at least one option. The first option travels as
// the main currency, and each further one becomes a "count_" parameter with its amount.
void CustomisationPopupParts::Report(const std::string& itemType, const std::string& action,
                                     const std::string& source) const {
    if (!buttonController || !car) return;
    const std::vector<CurrencyCustomiseOption*> options = buttonController->Options(false);
    if (options.empty()) return;
    const auto wordOf = [](const CurrencyCustomiseOption& option) { return ToLower(EnumName(option.priceOption)); };
    // Videos can be paid in parts, so their amount is what is still left; other ways report the
    // full price.
    const auto amountOf = [](const CurrencyCustomiseOption& option) {
        return option.priceOption == PriceOptions::VIDEO ? option.RemainingPrice() : option.price;
    };
    // The other ways wait in the pending event, which the first way's report completes and sends.
    for (size_t i = 1; i < options.size(); ++i)
        VNLFirebaseHelper::LogFireBaseEvent(kPopupEvent, "count_" + wordOf(*options[i]), amountOf(*options[i]));
    // The garage number goes out one higher than it is stored: 0 is reported as 1.
    VNLFirebaseEventsManager::DisplayCustomisationPopup(car->_CarName, car->_CarNumbInGarage + 1,
                                                        EnumName(car->_CarCategory), itemType, wordOf(*options.front()),
                                                        amountOf(*options.front()), action, source);
}

namespace {

// The root is activated before the controller is initialised.
void Open(Component& popupObject, CustomisationPopupParts& parts) {
    if (parts.popup) parts.popup->SetActive(true);
    (void)popupObject;
    if (parts.buttonController) parts.buttonController->ForceInit();
}

void Close(Component& popupObject, CustomisationPopupParts& parts) {
    if (parts.popup) parts.popup->SetActive(false);
    Destroy(popupObject.Self());
}

}  // namespace

// Without a customisation instance, `car` keeps its earlier value, and if that is empty nothing is
// reported.
void ColorSpectrumPopup::OpenPopup() {
    if (CarCustomisation::instance) car = CarCustomisation::instance->thisCar;
    Open(*this, *this);
    Report("color_spectrum", "shown", "catalog");
}

// The report must come first, as the shared `Close` hides the popup and destroys the object.
void ColorSpectrumPopup::Close() {
    Report("color_spectrum", "close", "catalog");
    ::Close(*this, *this);
}

void NeonSpectrumPopup::OpenPopup() {
    if (CarCustomisation::instance) {
        car = CarCustomisation::instance->thisCar;
        LogInfo(Format("CarCustomisation.instance.NeonSpectrumIndex : {0} , car._NeonPricing : {1}",
                       CarCustomisation::NeonSpectrumIndex, car ? car->_NeonPricing.size() : 0));
    }
    Open(*this, *this);
    Report("neon_spectrum", "shown", "catalog");
}

void NeonSpectrumPopup::Close() {
    Report("neon_spectrum", "close", "catalog");
    ::Close(*this, *this);
}

// A source of `None` or an empty callback leaves the value set earlier in place. The options,
// however, are given `from` in either case. All this is done before the other overload runs, which
// passes the callback on and reports the source.
void PoliceDecalPopup::OpenPopup(const _DynamicCarProperties& forCar, FirebaseEventSource from,
                                 std::function<void()> purchased) {
    // Opening sells nothing: "PoliceDecalPurchased" is logged where the purchase is made, by the offer's callback.
    if (from != FirebaseEventSource::None) source = EnumName(from);
    if (purchased) successCallback = std::move(purchased);
    if (buttonController) {
        for (CurrencyCustomiseOption* option : buttonController->Options(true)) option->firebaseEventSource = from;
    }
    OpenPopup(forCar);
}

void PoliceDecalPopup::OpenPopup(const _DynamicCarProperties& forCar) {
    // The popup keeps its own copy, so it does not depend on how long the caller's car lives.
    car = std::make_shared<_DynamicCarProperties>(forCar);
    if (popup) popup->SetActive(true);
    if (buttonController) {
        // Handed over before `ForceInit`, so the callback is in place when the options are set up.
        buttonController->successCallback = successCallback;
        buttonController->ForceInit();
    }
    Report("police_decals", "shown", source);
}

void PoliceDecalPopup::Close() {
    Report("police_decals", "close", source);
    if (popup) popup->SetActive(false);
    // The livery toggle belongs to the customisation screen; when the popup was opened without
    // that screen, there is none to switch off.
    if (const Ref<CarCustomisationUI> screen = CarCustomisationUI::instance; screen && screen->_policeDecal)
        screen->_policeDecal->SetOn(false);
    Destroy(Self());
}
