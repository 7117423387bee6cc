#pragma once

#include "engine/scene/component.h"
#include "game/ads/ad_type.h"
#include "game/analytics/firebase_event_source.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/upsell.h"
#include "game/upsell/customisation_offer.h"

class InstantiateVehicle;
namespace upsell_reports {
struct Offer;
}
class CarCustomisationUpsellUIHandler;
namespace ui {
class Text;
class Image;
}  // namespace ui

/// The car offer beside the level-end screen and the revive popup. Each set-up shows one offer: a car of the upsell
/// order at the step of its funnel that applies now (test drive by videos, test drive now, buy, drive), or a paint or
/// part for one of the player's own cars. The car turns on a lit stage of its own, beside the buttons.
class CarUpsellInGameOver : public Component {
public:
    /// Before the level-end screen's start, which reads the status that this one's start sets.
    static constexpr int kPriority = 5;

    enum class CarUpsellPosition { None, GameOver, Revive, Max };

    /// The layers of the two models and their cameras, which only the panel's own views show.
    static constexpr int kModelLayer = VNLGameConstants::LAYER_UpsellCar;
    static constexpr int kSecondModelLayer = VNLGameConstants::LAYER_UpsellSecondCar;

    /// The panel made last; the level-end screen's, unless a revive popup was made after it.
    static inline Ref<CarUpsellInGameOver> _inst;

    // Settings.
    bool isAutoInit = true;  ///< Runs the offer decision at its own start.
    CarUpsellPosition carUpsellPosition = CarUpsellPosition::GameOver;
    std::string SourceForLevelStartEvent = "end_screen_car_panel";
    std::string SourceForFirebaseEvent = "endscreen";
    FirebaseEventSource firebaseEventSource = FirebaseEventSource::endscreen;
    VehicleCategory currentCarCategory = VehicleCategory::MUSCLE;  ///< The list in which the car's number is found.
    float carScreenX = 0.5f;     ///< Where across its view the car is framed, as a fraction from the left.
    int modelLayer = 0;          ///< Of the model and its cameras, so that only the panel's own view frames it.
    float viewFieldOfView = 50;  ///< Degrees: how wide the panel's own view sees, by its shape.

    // Button groups and texts.
    Ref<Object> rightCarUpsellTestDriveGO, rightCarUpsellCoinGO, rightCarUpsellVideoGO, rightCarUpsellIAPGO,
        rightCarUpsellDriveButtonGO;
    Ref<ui::Text> rightCarUpsellTitleText, rightCarUpsellTitleUpperText, rightCarUpsellTitleBottomText,
        rightCarUpsellCoinText, rightCarUpsellIAPText, rightCarUpsellVideoText, rightCarUpsellTestDriveText,
        rightCarUpsellTestDriveLevelPlayCountText, rightCarUpsellDriveText, rightCarUpsellSubText;
    Ref<Object> rightCarUpSellTitlePatchSingle, rightCarUpSellTitlePatchDouble;
    Ref<Object> offerPanel;  ///< Shown while something is offered.
    Ref<Object> panelBox;    ///< Where the level end places the panel.
    Ref<ui::Text> offerCarName;

    // The 3D view.
    Ref<Object> carCamera;        ///< The model's camera set, kept on the stage while models come and go.
    Ref<Object> carUpsellCamera;  ///< The panel's own camera, where it has one.
    Ref<Object> carUpsellSurfaceMesh, carUpsellBG, carSpawnPoint;
    Ref<InstantiateVehicle> CarSpawner;  ///< Stands the second offer's model.

    // Sub-panels.
    Ref<CarCustomisationUpsellUIHandler> carCustomisationUpsellUIHandler;
    Ref<Object> secondOfferPanel;  ///< Holds the second offer: its view, name and buttons.
    Ref<Object> secondTestDriveButtonGO, secondDriveButtonGO;
    Ref<ui::Text> secondTestDriveText, secondCarName;

    // Run-time state.
    CarRecord currentShownUpsellCarProperties;
    Signal<> carUpsellChanged;  ///< The car on offer changed.
    bool isShowingCarCustomisation = false;
    ::CarCustomisationSelectedCarData carCustomisationSelectedCarData;
    int currentCarPositionInThatCategory = 0;  ///< From 0.
    Ref<Object> CarToDisplay;
    bool isCarSpawned = false;  ///< A car was spawned for the offer; removing its model leaves this.
    CarRecord currentShownUpsellCarProperties_Second;
    Ref<Object> Car;              ///< The second offer's model.
    Ref<Object> secondCarCamera;  ///< Its camera set, on the second stage.

    const CarRecord& CurrentShownUpsellCarProperties() const { return currentShownUpsellCarProperties; }
    ::CarCustomisationSelectedCarData CarCustomisationSelectedCarData() const {
        return carCustomisationSelectedCarData;
    }
    bool isCarSpawn() const { return isCarSpawned; }
    bool IsShowingCar() const { return static_cast<bool>(CarToDisplay); }
    /// The player owns the car: it came owned, or was unlocked since.
    static bool Owns(const _DynamicCarProperties& car);
    /// The name of the car on offer; empty while none is.
    std::string ShownCarName() const;

    // The decision and the layouts.
    void ShowRightSideCarUpsell();
    void ResetTheCarUpsellButtonsNow();
    void ResetTheCarUpsellButtonsNow(const _DynamicCarProperties& car);
    void DynamicTextLocalisation();
    /// The stage's look for a car for sale, which the level-end screen gives it: the view's backdrop and the floor.
    static constexpr Color kSaleBackdrop = Color::Hex(0x2a2466);
    static constexpr Color kSaleFloorTint{0.82f, 0.78f, 0.9f, 1};

    // The test-drive funnel.
    void CarUpsellWatchVideoToTestDrivePressed();
    void UnlockTestDriveByAds();
    void LoadNextLevel();

    // Unlocking and buying.
    void CarUpsellCoinPurchaseButtonPressed();
    void CarUpsellWatchVideoToUnlockCarButtonPressed();
    void CarUpsellDriveButtonPressed();
    void CarUpsellPackButtonPressed();
    void UnlockCarbyAds();
    void CarUnlockByVideoAdsDecrease();
    void LaterCar();
    void CarPopUpStore();
    void feedbackPanelClose();
    void NoInternetPopupClose();
    void PoliceDecalPurchased();

    // The display.
    void InstantiateCar(const std::string& carName, std::function<void()> placed = {});
    void ShowTheCar(const std::string& templatePath, std::function<void()> placed = {});
    void DestroyShownCar();
    void SetupCarPanel(const _DynamicCarProperties& car);

    // The second offer.
    void CheckForSecondTestDriveUpsell();
    void TryNextSecondTestDriveCar();
    void TryPreviousSecondTestDriveCar();
    void ShowSecondTestDriveButtonCarUpsell();
    void CarUpsellWatchVideoToSecondTestDrivePressed();
    void UnlockSecondTestDriveByAds();
    void CarUnlockByVideoAdsDecrease_Second();
    void LoadNextLevel_SecondTestDrive();
    void SecondDriveButtonPressed();

    // The customisation offer.
    static bool ShowCarCustomisationInLevelEndToggle();
    static void ShowCarCustomisationInLevelEndToggle(bool on);
    bool CanDisplayCarCustomisation() const;
    static ::CarCustomisationSelectedCarData CanShowTheCarCustomisationCar();
    void CarCustomisationSelectButtonPressed();
    void CustomisationFTUEEvent(const std::string& action) const;

    /// The panel's show and tap event.
    void RightSideUpsellEvent(const std::string& action, VNLGameConstants::GameOverCarUpsellStatusEnum status,
                              VNLGameConstants::CarUpsellOption tapped = VNLGameConstants::CarUpsellOption::None,
                              const std::string& buttonName = "");

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool OnRevive() const { return carUpsellPosition == CarUpsellPosition::Revive; }
    bool Walk(bool ownerRule);
    void Show(const CarRecord& car);
    void ShowTheCarUpsellButtonsAccordingToThePara();
    void ShowTestDriveButtonCarUpsell();
    void ShowDriveButtonCarUpsell();
    void ShowTestDriveNowButtonCarUpsell();
    void ShowUpsellOptionButtons();
    void EnableSingleLineTitle(bool single);
    void HideAllGroups();
    void SetText(ui::Text* text, const std::string& words);
    void EnterTestDrive();
    /// The last test-drive video of a car paid: its test-drive levels, reports and source. `reviveTypeOld` names the
    /// revive popup's video in the unlock report.
    void EarnTestDrive(const upsell_reports::Offer& offer, const std::string& reviveTypeOld);
    /// Asks for a test-drive video for `car`, counting the ad that pays it; `reward` follows on the revive popup, and
    /// the ad service pays it by `levelEndFlag` on the level end.
    void AskForTestDriveVideo(const CarRecord& car, const std::string& placement, void (CarUpsellInGameOver::*reward)(),
                              bool& levelEndFlag);
    /// One video toward owning the car, which it unlocks once none are owed.
    void CountUnlockVideo(const _DynamicCarProperties& car, bool secondOffer = false);
    void RememberCarBeforeTestDrive(const _DynamicCarProperties& car, bool logsErrors);
    /// Makes `car` the current car, remembering the owned one a test drive gives back, and leaves for the next level.
    void LoadNextLevelIn(const CarRecord& car);
    void LeaveForNextLevel(bool replayOnRevive);
    void carUpsellOptionEvent(class AnalyticsEvent& event, VNLGameConstants::CarUpsellOption tapped) const;
    void OwnCar(const std::string& name);
    void OnPackGranted(const std::string& productId);
    void PlaceModel(Object& model);
    void PlaceSecondModel(Object& model);
    void SetCamera();
    Routine SetUpsellCamera();
    void ShowCustomisationOffer();
    void FirstPlayFlow();
    Routine EnableBottomItemLater();
    bool SecondCarEligible(const _DynamicCarProperties& car) const;
    void ShowSecondCar(const CarRecord& car);
    void SecondTestDriveFirebaseEvent(const _DynamicCarProperties& car, const std::string& buttonName,
                                      const std::string& action) const;
};
