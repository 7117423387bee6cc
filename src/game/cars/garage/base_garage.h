#pragma once

#include "engine/scene/component.h"
#include "game/analytics/firebase_event_source.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/cars/garage/car_type_data.h"
#include "game/core/constants/cars.h"
#include "game/core/ui_refresh_event.h"

enum class AdType;
class CategoryScroller;
class GarageTurntable;
struct Currency;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// A car of the garage, and where it stood in the list when the player asked for it.
struct BrowsedCar {
    CarRecord record;
    int index = 0;
    std::string category;

    const _DynamicCarProperties* operator->() const { return record.get(); }
    explicit operator bool() const { return record != nullptr; }
    int Number() const { return index + 1; }
};

/// Shows (true) or hides the panel that stands past the last owned car.
using AddCarPanelEvent = Signal<bool>;
/// Tells of a car category, such as the one the garage opened with.
using VehicleCategoryEvent = Signal<VehicleCategory>;

/// Tells of a car record, such as the one now on show.
using VehicleEvent = Signal<const CarRecord&>;

/// The garage: one car at a time on the turntable, to be browsed, bought, tried and chosen. Where the player is in the
/// lists is stored, as `CurrentCarCategory` and `Last_Current_Index`.
class BaseGarage : public Component {
public:
    static inline Ref<BaseGarage> _inst;
    static inline AddCarPanelEvent OnAddCarPanelEvent;  ///< The panel that stands past the last owned car.
    static inline VehicleCategoryEvent OnSetCategoryForFirstTime;
    static void AddCarPanelEventTrigger(bool isShow) { OnAddCarPanelEvent.Raise(isShow); }
    static void OnSetCategoryForFirstTimeTrigger(VehicleCategory category) {
        OnSetCategoryForFirstTime.Raise(category);
    }
    static inline Signal<const std::string&>& CarBought = VNLGameConstants::carUnlocked;
    static inline FirebaseEventSource NotEnougToBuyCarSource = FirebaseEventSource::catalogue;
    static inline VehicleTypes curVehicleType = VehicleTypes::CAR;

    VehicleEvent _vehicleChanged;
    UIRefreshEvent _UIRefreshed;              ///< Raised once the screen has been refreshed for a pack grant.
    std::vector<CarRecord> LocalGarageOrder;  ///< The list being browsed.
    int CurrentListSize = 0;                  ///< How many catalogue records a refresh walks.

    Ref<Object> carSpawnPoint, cameraPosition;
    bool AutoAdjustCam = true;  ///< Another component places the camera; only its field of view is eased here.
    float newFOV = 50;
    float GarageCamMargin = 1, HeightOffset = 0;
    float speedbarvalue = 37;

    Ref<Object> NextButton, PreviousButton, CategoryUpBtn, CategoryDownBtn;
    Ref<CategoryScroller> CarCategoryScroll;
    bool ShowNextPrevButton = true;  ///< False from a step until a downloadable car has arrived.

    // The garage's own download panel. Content delivery brings its own dialogs, so these may be unset.
    Ref<Object> CarRedownloadPopup, DownloadingPanel, DownloadingCancelConfirmPanel, LowMemoryPopup;
    Ref<ui::Image> FillImage;
    Ref<ui::Text> DownloadingPercentageText;
    /// Cars of a batch still to download; a change is logged.
    float tempCarCounter() const { return tempCarCounterREf; }
    void tempCarCounter(float count);
    bool startDownloadAnim = false;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    // Browsing.

    /// Without a record while the add-car panel shows.
    BrowsedCar CarOnShow() const;
    Object* CurrentVisibleCar() const { return _currentVisibleCar.Get(); }
    /// The catalogue name of the car model on show, or none.
    std::optional<std::string> CurrentModelName() const;
    void SetCarCategory(const std::string& category, float delay = 0, bool force = false);
    void SetPopularCategoryFirstCar();
    void SetMyCarCategoryDrivingCar();
    void GenerateCar();
    static Object* GenerateCar(const _DynamicCarProperties& car, Object& spawn);
    void _Next();
    void _Previous();
    /// The neighbouring category that has cars.
    static int GetNextCategoryNumber(const std::string& category);
    static int GetPrevCategoryNumber(const std::string& category);
    int GetSpeedBars(float speed) const;
    Bounds GetCurrentCarBounds() const;
    float GetCurrentCarLength() const { return GetCurrentCarBounds().Size().z; }
    float GetCurrentVehicleAspect() const;
    void CarShownEvent(const std::string& action = "shown", const std::string& buttonName = "") const;
    /// The spectrum picker's step for a car's default colour; the garage only logs it.
    static void SliderColorApplication(Color color, bool checkOldColor);

    // Keeping up with the catalogue.

    /// Rebuilds the lists at once, and redraws the car's details a moment later.
    Routine ReInit();
    void ReInitNow() { Start(ReInit()); }
    void ReLoadLocalGarage();
    static bool CheckForDriveEmAll();

    // Downloadable cars.

    /// Takes the path of the car's template; with an empty one it steps back.
    void InstantiateAssetBundleCar(const std::string& model);
    void ShowNoInternetPopup();
    void ShowRedownloadCarPopup();
    void DownloadPopupShownEvent() const;
    void CancelDownload();
    void CancelDownloadYes();
    void CancelDownloadNo();
    void TakeBackToThePreviousCar();
    void LowMemoryPopupOk();
    void ShowDownloadProgress();
    void ShowDownloadAnim();
    static std::string FormatBytes(int64_t bytes);

    // Unlocking.

    /// The coin button's tap; a rental car is asked about first, by its popup.
    void CoinPurchaseButton();
    /// Buys the car on show with coins, without another question.
    void CoinPurchaseConfirmed();
    void BluePrintPurchaseButton();
    void KeyPurchaseButton();
    void WatchVideoToUnlockCar();
    void WatchVideoToTestDriveCar();
    /// These two count a video for the car on show.
    void UnlockCarbyAds(AdType type) { CountUnlockVideo(CarOnShow(), type); }
    void TestDriveCarbyAds(AdType type) { CountTestDriveVideo(CarOnShow(), type); }
    void IAP_Combo_MegaPackPurchaseNonConsumableProductResult(const std::string& productId);
    void IAP_AllInOnePackPurchaseNonConsumableProductResult(const std::string& productId);
    void IAPPacksPurchased();
    void OpenStore();
    void CarPopUpStore();
    /// The player leaves a shortfall for later: nothing changes.
    void LaterCar();
    void IAP_CarCategory();
    void BuyCarCategory(VehicleCategory) {}

    // Leaving.

    void SelectCar();
    void TestDriveCar();
    void BackButtonPressed();
    /// The furthest level of the current chapter.
    static std::string GetLevelName();
    static void StartLevel(const std::string& levelName);

private:
    enum class Drive { Selection, Test };

    void OpenOn(VehicleCategory category, bool force);
    void TakeListOfStoredCategory();
    /// Where a category opens: the player's own cars on the car they drive, every other list on its first car.
    int OpeningIndex() const;
    void Step(int by);
    void PutAwayCar();
    void ShowCarAtIndex();
    void PlaceModel(const std::string& templatePath);
    void ShowBrowseControls(bool shown);
    void SetCameraAngleAndColor();
    void EaseCameraRig();
    void SetCamera3();
    void LoadCarTypeData(const std::string& typeName);

    Routine checkForCarDataUpdate();
    Routine ReLoadLocalGarageOrder();
    void Init();
    void LoadDownloadableCar(const std::string& name, bool inBatch);
    void FetchCarSteppedTo(const std::string& name);
    void StartBackgroundDownload();
    void ShowDownloadFill(float fill);

    void Buy(const Currency& currency);
    void CountUnlockVideo(const BrowsedCar& car, AdType type);
    void CountTestDriveVideo(const BrowsedCar& car, AdType type);
    void RefreshAfterPack();

    void TakeDriveRoute(Drive drive);
    /// Back to the driving the garage was opened from, each clearing its own entry flag.
    static void FromPauseScreen();
    static void FromIngameScreen();
    static void FromInterimScreen();
    static void FromEndScreen();
    static void FromGargeRentalDrive();
    void DriveOnFromLevelEnd();

    Ref<Object> _currentVisibleCar;
    Ref<GarageTurntable> _mouseRotator;
    std::string previousCategory;
    CarTypeData carTypeData;
    float t = 0;  ///< How far the download bar's idle creep has sped up.
    float tempCarCounterREf = 0;
};
