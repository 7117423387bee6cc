#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/core/lib/ui/panel_base.h"
#include "game/property/rentals/rental_data.h"

class CarRentItem;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The rentals screen: one tile per rental car, in the order of the rental data, with a three-page tutorial that leads
/// to the first collection. It is the rentals tab of the investment window in free drive and of the garage.
class CarRentalUIHandler : public PanelBase {
public:
    static constexpr char kCarsOnRentKey[] = "Rentals.carsOnRent.Text";
    static constexpr char kRentInfoKey[] = "Rentals.RentInfo.Text";
    /// The coin drawn inside the English rent line. A text draws an inline picture only from its sprite mark-up, so
    /// the coin is written as that, not as a word in brackets.
    static constexpr char kCoinToken[] = "<sprite=ui/icons/coin>";

    static inline Signal<> collected;   ///< After every collection of a rent.
    static inline Signal<> rentEarned;  ///< After every change of the total earnings.

    Ref<ui::Image> tutorialCarImage;
    Ref<Object> listView;  ///< The scrolling list of tiles.
    Ref<Object> tutorialPage1, tutorialPage2, tutorialPage3;
    Ref<Object> scrollPanel;  ///< Holds the tiles.
    Ref<ui::Text> carsOnRentText;
    Ref<Object> totalEarningsBanner;
    Ref<Object> buyConfirm;
    Ref<ui::Text> buyConfirmText;
    std::optional<CarRentData> pendingPurchase;
    /// Makes a tile under the scroll panel; the layout supplies it.
    std::function<CarRentItem&(Object& parent)> tileTemplate;

    std::vector<CarRecord> carList;             ///< The catalogue by coin price.
    std::vector<std::string> listedRentalCars;  ///< In the order of the rental data.
    std::vector<Ref<CarRentItem>> rentalsTilesList;
    std::shared_ptr<RentalData> rantalsDataSO;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnRewardCollected();
    void ShowCarRentalsList();
    void ShowTutorial1();
    void ShowTutorial2();
    void ShowTutorial3();
    void FinishTutorial();
    void InitList();
    /// A tile's buy button: the purchase waits for "yes" in `buyConfirm`, whose button carries the price.
    void AskToBuy(const CarRentData& data);
    void ConfirmBuy();
    void CancelBuy();
    void BuyTheCar(const CarRentData& data);
    void Close();

    static std::string getImage(const std::string& carName);
    static int TotalRentalEarnings();
    static void SetTotalRentalEarnings(int total);
    int TotalCarsEligableForRent() const;
    static bool AnyClaimsAvailable();
    static std::string GetSource();

    /// The display reports: the first-time one until the screen has been closed once, then the regular one.
    /// `firstTime` sends the first-time one whatever the state.
    static void ReportDisplay(const std::string& buttonName, const std::string& action, const CarRentData* car,
                              int coins = 0, int collectCount = 0, bool firstTime = false);

private:
    Routine Show();
    Routine SlideInPageThree();
    void DropSlide();
    /// Dims and locks every tile but the first while the tutorial holds the player to it.
    void LockAllButFirst(bool locked);

    /// True while the screen, shown again, rebuilds its tiles: that rebuild is no step of the tutorial.
    bool refreshingOnShow = false;
};

/// Shows the coins that the rents have paid, and follows them.
class RentEarningsCounter : public Component {
public:
    Ref<ui::Text> text;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
};

/// Opens the rentals screen in its parent: made once from its template, shown again after that.
class CarRentalsButton : public Component {
public:
    static constexpr char kPanelPath[] = "Prefabs/CarRentalsTab";

    std::string panelPath = kPanelPath;
    Ref<Object> parent;
    Ref<CarRentalUIHandler> carRentalsPanel;

    void ShowRentals();
};

/// Builds the rentals screen into `parent`, hidden until its container is shown.
CarRentalUIHandler& BuildCarRentalsScreen(Object& parent);
