#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "game/cars/catalogue/dynamic_car_properties.h"

/// A pack that the garage can advertise.
struct IAPPackToDisplay {
    std::string name;
    Ref<Object> iapGO;
    Ref<ui::Text> iapPriceText;
};

/// The garage's screen: the details of the car on show and the ways to get it. It keeps no state of the game's.
class BaseGarageUIManager : public Component {
public:
    static inline Ref<BaseGarageUIManager> instance;

    Ref<Object> dragPanel;
    Ref<Object> CarCategoryScrollPanel, FadePanel;
    Ref<ui::Text> coinBalance;

    // The car's details.
    int carnumb = 0;  ///< Where the car on show stands in its list, from 1.
    Ref<Object> CarNumberParent;
    Ref<ui::Text> CarNumber, CarSpeed;
    Ref<ui::Text> CarName;  ///< Hidden whenever a car is shown: the car speaks for itself.
    Ref<ui::Image> speedFill;
    std::vector<Ref<ui::Image>> healthBars;
    Color barON, barOFF;
    Ref<Object> UnlockVehicleLabel, ownedLabel, DesignerCarBrandImage, CustOptionsDummyPanel;

    // The ways to get it.
    Ref<Object> BottomButtonsPanel;
    Ref<ui::Arrangement> purchaseButtonsVerticalLayoutGroup;
    Ref<Object> IAPButton, CoinsButton, BluePrintsButton, KeysButton, WatchVideoButton;
    Ref<Object> TestDriveVideoButton, TestDriveButton, SelectCurrentCar;
    Ref<ui::Text> IAPButtonText, CoinButtonText, BluePrintsButtonText, KeysButtonText;
    Ref<ui::Text> WatchVideoButtonText, TestDriveVideoButtonText, TestDriveButtonText;
    Ref<ui::Text> TestDriveInfoText;  ///< Its parent is the box to hide.
    Ref<Object> BottomCarUnlockByMissionPanel, BottomCarUnlockByCratePanel;
    Ref<ui::Text> CarUnlockByMissionPanelText;
    Ref<Object> MapDownloadPanel, LAPanel;  ///< For the cars that come with a city; unset while there is no city.

    std::vector<IAPPackToDisplay> iAPPackToDisplays;
    IAPPackToDisplay currentSelectedIAPPackToDisplay;

    Builder addCarsPrefab;
    Ref<Object> addCarsParentTransform;

    void UpdateVehicleDetails(const CarRecord& car);
    /// Shows the details of a car whose model is still on its way, and offers nothing for it until the model is here.
    void ShowCarOnItsWay(const CarRecord& car);
    void UpdateCategoryDetails(VehicleCategory category);
    /// Shows the wallet's balance.
    void UpdateCoinBalance();
    void UpdateCoinBalance(int balance);
    /// Advertises the next pack of the rotation that the player can buy.
    void ShowIAPDisplayIfPossible();
    /// Takes down the advertisement of a pack that has been bought.
    void UIRefresh();
    void UpdateUIText() { UIRefresh(); }
    void AddCarUIShowAndHide(bool show);
    void SetTestDriveDrivingText();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ShowStats(const _DynamicCarProperties& car);
    void ShowPrices(const _DynamicCarProperties& car);
    void ShowWaysToGet(const _DynamicCarProperties& car);
    void ShowTestDriveInfo();
    void ShowNotices(const _DynamicCarProperties& car);
    bool TryPackDisplay(const std::string& name);
    Routine EnableDragPanel();

    Ref<Object> addCarsInGarageUIRef;
    std::string captionedCar;  ///< Whose test-drive caption was drawn last.
};
