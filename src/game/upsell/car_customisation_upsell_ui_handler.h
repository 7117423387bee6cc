#pragma once

#include "engine/scene/component.h"
#include "game/upsell/customisation_offer.h"

namespace ui {
class Text;
class Image;
}  // namespace ui

/// The customisation offer inside the level-end panel: the option's picture and its price buttons (coins, videos,
/// keys, blueprints, with "or" between them), then a select button or the selected label once the option is owned. It
/// buys nothing itself: its buttons call the customisation of the shown model, and it redraws when that reports back.
class CarCustomisationUpsellUIHandler : public Component {
public:
    /// One way of obtaining the option on offer, as analytics reports it.
    struct OptionToUnlockShow {
        std::string unlockByOption;  ///< "video", "coin", "key", "bp" or "iap".
        int unlockByOptionCount = 0;
        std::string unlockByOptionString;
    };

    Ref<Object> carCustomisationGOParent;
    Ref<ui::Image> carCustomOptionDisplay;  ///< The kind's icon, where no option display can be drawn.
    Ref<Object> optionDisplayHolder;        ///< Where the customisation draws the option itself.
    Ref<ui::Text> optionName;
    Ref<Object> orText, selectButtonGO, selectedTextGO;
    Ref<Object> CoinButton, VideoAdsButton, KeysButton, BlueprintButton;
    Ref<Object> _coinButtonGO, _videoAdsButtonGO, _keysButtonGO, _blueprintButtonGO;
    Ref<ui::Text> _coinButtonText, _videoAdButtonText, _keyButtonText, _blueprintButtonText;
    Ref<Object> PoliceDecalButton;  ///< Shows a police livery's store price; it sells nothing itself.
    Ref<ui::Text> _PoliceDecalButtonText;
    Ref<Object> currencyButtonController;  ///< Holds a police livery's purchase options.
    std::vector<OptionToUnlockShow> optionToUnlockShowList;

    /// The customisation of the model that the offer is made on; found again whenever it is needed.
    std::function<UpsellCustomisation::Model*()> model;

    void Init(CustomisationUpsellState state, CustomiseOptions kind, int option, CarPaintFinish::Type finish);
    void ChangeState(CustomisationUpsellState state);
    void UpdateUI(CustomiseOptions kind, int option);
    CustomisationUpsellState CurrentState() const { return currentState; }
    int AdsRequired() const { return _AdsRequired; }
    void AdsRequired(int videos);

    // The price buttons: each asks the model's customisation to unlock the option on offer.
    void CoinPressed();
    void VideoPressed();
    void KeysPressed();
    void BlueprintsPressed();

    void OnCreate() override { FindDefaults(); }
    void OnDisable() override;

private:
    void FindDefaults();
    void UpdatePricing(CustomiseOptions kind, int option);
    void Redraw();
    void OnFinishSelected(CarPaintFinish::Type finish);
    void Subscribe(UpsellCustomisation::Model& options);
    void Unsubscribe();
    UpsellCustomisation::PurchaseGroup* Group() const;

    CustomisationUpsellState currentState = CustomisationUpsellState::None;
    CustomiseOptions currentCustomiseOptions{};
    int currentOptionNumber = -1;
    CarPaintFinish::Type finishType = CarPaintFinish::Type::GLOSSY;
    int _AdsRequired = 0;
    UpsellCustomisation::Model* subscribed = nullptr;
    CustomiseOptions subscribedKind{};
};
