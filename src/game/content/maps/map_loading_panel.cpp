/*
 * Shows a welcome panel that is kept across scene loads and fills its bar on a timer. Instance()
 * instantiates the template when no panel is live, and OnCreate registers the new one as the
 * shared instance that Show then works on. A stored preference tells the first arrival from later
 * ones and so decides which texts appear.
 */
#include "game/content/maps/map_loading_panel.h"

#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/content_state.h"
#include "game/content/maps/city_map.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/prompts.h"

namespace MapExtension::UI {
namespace {

constexpr const char* kFirstArrivalKey = "ftue_Washington_loading";

}  // namespace

MapLoadingPanel& MapLoadingPanel::Instance() {
    // OnCreate has to set the instance before this call returns, since the next line dereferences
    // it.
    if (!instance) Instantiate(ResourcePath);
    return *instance;
}

void MapLoadingPanel::OnCreate() {
    instance = this;
    Self().KeepAcrossLoads();
}

void MapLoadingPanel::Show(bool shown, const std::string& title, const std::string& message) {
    using namespace VNLGameConstants;
    LogInfo("MapLoadingPanel: " + title + " / " + message);
    if (titleText) titleText->text = title;
    if (messageText) messageText->text = message;
    const bool inWashington = lastPlayedCity == FreeDriveCity::WASHINGTON;
    // Once the key is stored, the localised Washington lines replace the title and message passed
    // in; before that the caller's own texts stand.
    if (prefs::Has(kFirstArrivalKey)) {
        if (titleText) titleText->text = Tr("MapDownloads.Washington.Text");
        if (messageText) messageText->text = Tr("MapDownloads.AboutArriveWashington.Text");
        if (inWashington && IsCarUnlocked(WashingtonCar)) ShowCarHint(false);
    } else {
        AssetBundleDownloadManager::ISWASINGTON_Cached = true;
        prefs::SetInt(kFirstArrivalKey, 1);
        prefs::Save();
        if (inWashington && isWashingtonCarUnlockedinPreviousVersion) ShowCarHint(false);
    }
    if (panel) panel->SetActive(shown);
    if (shown) Start(&MapLoadingPanel::Fill);
    // The free car's hint stays for a first visit or while the car is still to be had.
    if (!WashintonFtue && IsCarUnlocked(WashingtonCar)) ShowCarHint(false);
}

// Each call in Show passes false: the layout builds the hint, and Show only takes it away.
void MapLoadingPanel::ShowCarHint(bool shown) {
    if (carImage) carImage->Self().SetActive(shown);
    if (freeCarLable) freeCarLable->SetActive(shown);
    if (carDescriptionText) carDescriptionText->Self().SetActive(shown);
}

Routine MapLoadingPanel::Fill() {
    // A timed welcome, not the load's real progress.
    for (float elapsed = 0; elapsed < loadingAnimationDuration; elapsed += 1.0f / 30) {
        // Elapsed adds up fixed steps, not measured time: the default 3 seconds take about 90
        // waits, with the bar half full after some 45.
        const float share = std::min(1.0f, elapsed / loadingAnimationDuration);
        if (loadingBar) loadingBar->fillAmount = share;
        if (percentageText) percentageText->text = PercentText(share);
        co_await RealSeconds(1.0f / 30);
    }
    // The loop runs only while elapsed is below the duration, so the full bar is set here; a
    // duration of 0 comes straight to this point.
    if (loadingBar) loadingBar->fillAmount = 1;
    if (percentageText) percentageText->text = "100%";
}

void MapLoadingPanel::Dispose() {
    // The shared reference is cleared only if it still points here, so that disposing of an older
    // panel does not drop a newer one.
    if (instance.Get() == this) instance = nullptr;
    Destroy(Self());
}

}  // namespace MapExtension::UI
