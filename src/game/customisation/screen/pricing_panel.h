#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/cars/catalogue/option_pricing.h"
#include "game/core/constants/customise_options.h"

namespace ui {
class Button;
class Frame;
class Group;
class Text;
}  // namespace ui

/// The price bubble of the customisation screen: over a tapped locked option, one button for each way of paying it
/// (coins, keys, blueprints, videos), each handing the unlock to the car's customisation.
class PricingPanel : public Component {
public:
    static inline Ref<PricingPanel> instance;

    Ref<ui::Button> CoinButton, VideoAdsButton, KeysButton, BlueprintButton;
    Ref<ui::Frame> DownArrow;

    bool IsShowing() const { return _isShowing; }
    void SetIsShowing(bool showing);
    int AdsRequired() const { return _AdsRequired; }
    void SetAdsRequired(int count);
    void SetPricing(const CustomOptionPricing& pricing) { _pricing = pricing; }
    const CustomOptionPricing& Pricing() const { return _pricing; }

    /// Hides the panel of the screen, if there is one.
    static void Hide() {
        if (instance) instance->SetIsShowing(false);
    }

    void SetupPricingPanel(CustomiseOptions kind, int number, Object* caller);
    void UpdatePricingPanel(CustomiseOptions kind, int number);
    void UpdateUI(CustomiseOptions kind, int number);
    void AlignPanel(Object& caller);
    void SetDefaults();

    void OnCreate() override;
    void OnStart() override;

private:
    std::array<ui::Button*, 4> Buttons() const;

    Ref<ui::Text> _coinButtonText, _videoAdButtonText, _keyButtonText, _blueprintButtonText;
    int _AdsRequired = 0;
    CustomOptionPricing _pricing;
    bool _isShowing = false;
    Ref<ui::Group> _displayPanel;
    Ref<Object> _myParent;
    float downArrowPositionY = 0;
};
