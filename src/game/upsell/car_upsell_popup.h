#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/core/lib/answer.h"
#include "game/upsell/car_upsell_manager.h"

namespace ui {
class Text;
class Image;
}  // namespace ui

/// What the three-card popup asks of the free-drive screens that open it, so that it can hand back to them. They join
/// these when they register.
namespace UpsellPopupLink {

/// The challenge screens take over again: the popup's flag is cleared and the next challenge of the kind starts.
inline const Answer<void> challengeDriveNow{[] {}};
/// The passenger-ride reward screen is on show.
inline const Answer<bool> isRideRewardShowing{[] { return false; }};
/// The ride reward screen takes over again: its flag is cleared and the next ride starts.
inline const Answer<void> nextRide{[] {}};

}  // namespace UpsellPopupLink

namespace VNL::CarUpsellDecisionTree {

class CarUpsellPopupUIHandler;

/// One card of the popup: the car's picture, name, health and top speed, and its price with a buy button.
class UpsellHandler : public Component {
public:
    std::vector<Ref<ui::Image>> currencyImages;
    Ref<ui::Text> priceText;
    Ref<ui::Text> slashPriceText;
    Ref<Object> slashPriceParentGO;  ///< The struck-through full price, shown or hidden whole.
    Ref<ui::Image> carImage;
    Ref<ui::Text> carNameText;
    Ref<ui::Text> carSpeedText;
    /// The health meter. Our bars are drawn shapes rather than pictures, so a bar is lit by tinting it: `barON` for
    /// each of the car's lives, `barOFF` for the rest.
    std::vector<Ref<ui::Image>> healthBars;
    Color barON, barOFF;

    Ref<CarUpsellPopupUIHandler> carUpsellPopupUIHandlerRef;

    void Init(const CarUpsellDataToShow& card, const std::string& currencySprite, CarUpsellPopupUIHandler* popup);
    void BuyButtonPressed();
    void SetCarSprite(const CarUpsellDataToShow& card);
    void SetImage(const std::string& sprite);
    const CarUpsellDataToShow& GetCarUpsellData() const { return carUpsellData; }

private:
    CarUpsellDataToShow carUpsellData;
};

/// The popup that shows the cards of a choice. Buying a card buys the car with coins and drives it at once; while it
/// is open the ad banner is hidden.
class CarUpsellPopupUIHandler : public Component {
public:
    static constexpr char PrefabPath[] = "CarUpsell/Popup/";
    static constexpr char PrefabNameCarUpsellPopup[] = "CarUpsellCanvas";
    /// Both joined.
    static std::string TemplatePath();

    Ref<ui::Image> currencyImage;
    Ref<ui::Text> CurrentBalanceText;
    std::string coinSprite;
    std::vector<Ref<UpsellHandler>> upsellHandlers;
    Ref<ui::Text> source;  ///< The screen the popup belongs to, for analytics and the level source.

    bool isBannerActive = false;
    /// The cards of the popup opened last, in card order.
    static inline std::vector<CarUpsellDataToShow> carsDataList;

    void Init(const CarsSelectedResult& result, int currentCurrency);
    void BuyButtonPressed(const CarUpsellDataToShow& card);
    /// Whether the card's car was bought. A car the player owns already is never charged for.
    bool CarUnlock(const CarUpsellDataToShow& card);
    void DriveButtonPressed(const CarUpsellDataToShow& card);
    void NextOWEvent();
    void NextPassengerMission();
    void CloseButtonPressed();
    static void DisplayUpsellPopupFirebaseEvent(const std::string& action);

    void OnDestroy() override;

private:
    std::string Source() const;
    void DriveOn();
    void RebuildUpsellList();
};

}  // namespace VNL::CarUpsellDecisionTree
