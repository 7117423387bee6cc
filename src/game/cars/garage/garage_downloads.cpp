/*
 * Brings the model of a browsed car into the garage and shows how far its download has come.
 * Stepping to a car hides the browse controls and asks the bundle manager for the model; the
 * answer then places it or takes the player back to the previous car, and either way the controls
 * show again. Answers for a car no longer on show are dropped. The progress methods share one bar,
 * which first creeps and then moves by cars.
 */
#include "engine/base/log.h"
#include "engine/net/network.h"
#include "engine/ui/graphics.h"
#include "game/analytics/analytics_event.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_state.h"
#include "game/cars/garage/hud/base_garage_ui_manager.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"

using VNLGameConstants::AssetBundleDownloadCarCount;
using VNLGameConstants::CacheingType;

namespace {

/// The share of the bar that creeps along before any car has arrived.
constexpr float kCreepShare = 0.6f;

void ReportPopup(const char* action) {
    AnalyticsEvent("asset_bundle_download_popup").Add("action", action).Send();
}

}  // namespace

void BaseGarage::FetchCarSteppedTo(const std::string& name) {
    ShowBrowseControls(false);
    // The turntable stands empty until the model is here: say whose it will be, not the last car's.
    if (BaseGarageUIManager::instance) BaseGarageUIManager::instance->ShowCarOnItsWay(CarOnShow().record);
    // Marks the load as the garage's own until InstantiateAssetBundleCar has placed the model and
    // sets it back to None.
    VNLGameConstants::cacheingType = CacheingType::Garage;
    const bool isDownloaded = AssetBundleDownloadManager::IsCarDownloaded(name);
    // A car already on the device needs no connection; any other needs the network and is asked
    // for as part of a batch.
    isDownloaded || network::IsOnline() ? LoadDownloadableCar(name, !isDownloaded) : ShowNoInternetPopup();
}

void BaseGarage::LoadDownloadableCar(const std::string& name, bool inBatch) {
    // The player may have browsed on by the time the answer comes.
    const auto isStillWanted = [this, name] {
        const BrowsedCar car = CarOnShow();
        return car && car->_CarName == name;
    };
    const AssetBundleDownloadManager::ModelLoaded loaded(*this, [this, isStillWanted](const std::string& model) {
        if (isStillWanted()) InstantiateAssetBundleCar(model);
    });
    const Action failed(*this, [this, isStillWanted] {
        if (isStillWanted()) CancelDownloadYes();
    });
    if (inBatch)
        return AssetBundleDownloadManager::LoadNextCarsInBatch(name, AssetBundleDownloadCarCount, loaded, failed);
    AssetBundleDownloadManager::LoadCarInGarage(name, loaded, failed);
}

void BaseGarage::InstantiateAssetBundleCar(const std::string& model) {
    LogInfo(Format("ASSETBUNDLE-->:BG InstantiateAssetBundleCar time {0}", clocks::UnscaledTime()));
    if (model.empty()) {
        TakeBackToThePreviousCar();
    } else {
        // The old model is inactive before it is destroyed, so the two never show together on the
        // turntable.
        if (_currentVisibleCar) Destroy(_currentVisibleCar->SetActive(false));
        PlaceModel(model);
        VNLGameConstants::cacheingType = CacheingType::None;
        ShowNextPrevButton = true;
    }
    SetCameraAngleAndColor();
    ShowBrowseControls(true);
    LogInfo(Format("ASSETBUNDLE-->:BG InstantiateAssetBundleCar end {0}", clocks::UnscaledTime()));
}

void BaseGarage::StartBackgroundDownload() {
    // Takes itself off the signal first, so that the next change of vehicle does not start the
    // downloads again.
    _vehicleChanged.Remove(*this, &BaseGarage::StartBackgroundDownload);
    AssetBundleDownloadManager::StartBackgroundDownloadingDLCCars();
}

void BaseGarage::TakeBackToThePreviousCar() {
    // Shown before the step, so that whatever the step does to the controls stands.
    ShowBrowseControls(true);
    _Previous();
}

// Has the same name as the function in the constants, so the call below must stay qualified;
// without that the method would call itself without end.
void BaseGarage::ShowNoInternetPopup() {
    TakeBackToThePreviousCar();
    VNLGameConstants::ShowNoInternetPopup();
}

void BaseGarage::ShowRedownloadCarPopup() {
    TakeBackToThePreviousCar();
    DownloadPopupShownEvent();
    SetShown(CarRedownloadPopup, true);
}

void BaseGarage::DownloadPopupShownEvent() const {
    ReportPopup("shown");
}

// Only swaps the progress panel for the question; the step back waits for CancelDownloadYes.
void BaseGarage::CancelDownload() {
    ReportPopup("close");
    SetShown(DownloadingPanel, false);
    SetShown(DownloadingCancelConfirmPanel, true);
}

void BaseGarage::CancelDownloadYes() {
    ReportPopup("yes");
    TakeBackToThePreviousCar();
}

void BaseGarage::CancelDownloadNo() {
    ReportPopup("no");
}

void BaseGarage::LowMemoryPopupOk() {
    SetShown(LowMemoryPopup, false);
}

void BaseGarage::ShowDownloadFill(float fill) {
    FillImage->fillAmount = fill;
    DownloadingPercentageText->text = PercentText(fill);
}

void BaseGarage::ShowDownloadProgress() {
    const float batch = static_cast<float>(AssetBundleDownloadCarCount);
    // The lower the counter, the fuller the bar. With a batch of 4, a counter of 4 gives 1/5 and a
    // bar at 0.68; a counter of 0 gives 5/5 and a full bar.
    ShowDownloadFill(Lerp(kCreepShare, 1, (batch - tempCarCounter() + 1) / (batch + 1)));
}

void BaseGarage::tempCarCounter(float count) {
    LogInfo(Format("tempCarCounter old: {0} ,changed : {1}", tempCarCounterREf, count));
    tempCarCounterREf = count;
}

void BaseGarage::ShowDownloadAnim() {
    // The step grows with `t`, so the creep speeds up, and it goes by calls and not by time. From
    // an empty bar and `t` at 0, the 54th call is the first to pass 0.6.
    ShowDownloadFill(FillImage->fillAmount + Lerp(0, 0.7f, t));
    t += 0.0006f;
    if (FillImage->fillAmount > kCreepShare) startDownloadAnim = false;
}

std::string BaseGarage::FormatBytes(int64_t bytes) {
    constexpr std::string_view kUnits[] = {"B", "KB", "MB", "GB", "TB"};
    double amount = static_cast<double>(bytes);
    size_t unit = 0;
    // 1536 is divided once and gives "1.5 KB". The bound on `unit` keeps the index inside the
    // table, so larger amounts stay in TB.
    for (; amount >= 1024 && unit + 1 < std::size(kUnits); ++unit) amount /= 1024;
    return Format("{0} {1}", std::round(amount * 100) / 100, kUnits[unit]);
}
