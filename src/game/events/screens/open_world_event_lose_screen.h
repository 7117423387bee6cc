#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/ads/ad_type.h"
#include "game/openworld/base_event.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
class CarCustomisation;
class Cars;
class InstantiateVehicle;
struct _DynamicCarProperties;

/// The screen of a lost challenge event. On the left why it was lost; on the right a car on a lit stage: for speed
/// control and stunts the next car of the upsell order, lent for the event after one video, or driven at once when
/// the player owns it; for valet parking the event's own car, repaired after one video. Then the player retries,
/// moves on to the next challenge or goes back to the city.
class OpenWorldEventLoseScreen : public Component {
public:
    Ref<Object> thisPanel;
    Ref<Object> bgImage;  ///< Covers the screen while a chosen action loads.
    Ref<ui::Button> retryButton, videoRetryButton, driveNowButton;
    Ref<BaseEvent> currentEvent;
    Ref<Object> Car;                             ///< The offered car on the stage, once it has arrived.
    std::shared_ptr<_DynamicCarProperties> car;  ///< The offered car's record.
    std::string CarToShow;
    Ref<ui::Text> titleText, LoseReasonTitleText, LoaseDescriptionText;
    Ref<ui::Image> LoaseImage, stuntsImage;
    Ref<ui::Text> oneMoreTryButtonText, carupsellTitleText, watchVideoButtonText;
    Ref<Object> carSetup;  ///< The stage.
    Ref<InstantiateVehicle> CarSpawner;
    Ref<Object> TestDrivePanel, UnlockedCarPanel;
    Ref<ui::Text> offeredCarName;
    std::string placementID;
    bool useLastTestDrivedCar = true;

    void OnDisable() override;
    void Show(BaseEvent& baseEvent);
    void ToggleButtons(bool flag);
    void SetupLeftPanel();
    void SetupRightPanel();
    void SetupCarPanel();
    void UpdateCarUpsellDisplayUI();
    void ResetTestDriveValues();
    void WatchAdForTestDrive();
    void HideLosePanel();
    void TestDriveCar();
    void TryToSpawnTestedCar();
    void DriveNow();
    void SetLevelFromSource();
    bool IsShowing() const { return thisPanel && thisPanel->IsActive(); }

    // The ways out.
    void Retry();
    void RetryWithNewCar();
    void BackToOpenWorld();
    void Nextchallenge();
    void ValetParkingLevelEndFirebaseEvent();

private:
    void OnDisplayCarArrived(Object& arrived);
    /// The showroom look of the offered car, a moment after it arrived.
    Routine SetVehicleAtlas(Ref<Cars> CarScript, Ref<CarCustomisation> carCustomisation);
    void VideoWatched(AdType type);
    void DestroyDisplayCar();
    void BeginLeaving(const char* note = nullptr);
    void ReportLoss() const;
    /// The valet level-end report of `endReason`, naming `reported`: the offered car, or for a retry the car the lost
    /// run was driven with.
    void ValetLevelEnd(const std::string& endReason, const _DynamicCarProperties* reported) const;
    void ReportRestart(const BaseEvent& event, const _DynamicCarProperties* eventCar) const;
    void ReportTap(const std::string& button, const std::string& valetEndReason) const;
    /// Bumped by every showing and leaving, so that a display car arriving later knows it is not wanted.
    int showing = 0;
};
