#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/analytics/firebase_event_source.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/level/customisation_link.h"

class CurrencyButtonController;

/// What the three purchase popups share: they open over the screen, report what they offered to analytics, and close
/// by destroying themselves. The purchase options under `buttonController` do the selling.
struct CustomisationPopupParts {
    Ref<Object> popup;  ///< The visible root.
    Ref<CurrencyButtonController> buttonController;
    CarRecord car;

    /// "display_customization_popup" for the active options, the first of them as the main currency.
    void Report(const std::string& itemType, const std::string& action, const std::string& source) const;
};

/// Offers the free paint colour of the spectrum.
class ColorSpectrumPopup : public Component, public CustomisationPopupParts {
public:
    void OpenPopup();
    void Close();
};

/// Offers the free neon colour.
class NeonSpectrumPopup : public Component, public CustomisationPopupParts {
public:
    void OpenPopup();
    void Close();
};

/// Offers a car's police livery, from the customisation screen or from a police stop.
class PoliceDecalPopup : public PoliceDecalOffer, public CustomisationPopupParts {
public:
    std::string source;
    std::function<void()> successCallback;

    void OpenPopup(const _DynamicCarProperties& forCar, FirebaseEventSource from,
                   std::function<void()> purchased) override;
    void OpenPopup(const _DynamicCarProperties& forCar);
    void Close() override;
    bool IsShown() const { return popup && popup->IsActive(); }
};
