/*
 * Shows and closes the free-drive notice about a missing connection and hides the minimap while it
 * is up. The static IsActive follows the host object's active state, so both change together.
 */
#include "game/content/dialogs/no_internet_popup.h"

#include "engine/net/network.h"
#include "game/analytics/catalogue/home_events.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/theme/theme.h"

void NoInternetPopup::Show() {
    // Tested before the flag is set below, so repeated calls while the notice is up report it
    // once.
    if (!IsActive) VNLFirebaseEventsManager::NoInternetEvent("show", "");
    if (!Self().IsActive()) {
        Self().SetActive(true);
        IsActive = true;
    }
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->HideMap(0);
}

void NoInternetPopup::OkButtonPressed() {
    // Offline, the notice stays up, but the tap is still reported.
    if (network::IsOnline()) {
        Self().SetActive(false);
        IsActive = false;
    }
    if (MinimapUIHandler::instance && hudControlsShown()) MinimapUIHandler::instance->ShowMap(0);
    VNLFirebaseEventsManager::NoInternetEvent("tap", "ok");
}

// Closes without asking for a connection, unlike Ok.
void NoInternetPopup::Close() {
    if (Self().IsActive()) {
        Self().SetActive(false);
        IsActive = false;
    }
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->ShowMap(0);
    VNLFirebaseEventsManager::NoInternetEvent("tap", "close");
}

NoInternetPopup& BuildNoInternetPopup(ui::Node screen) {
    using namespace theme;
    const Node host = ui::Box(screen, "no_internet_popup").Fill();
    NoInternetPopup& popup = host->Add<NoInternetPopup>();
    const Node dialog =
        Dialog(host, "dialog", Tr("MapDownloads.OOPSNOInternet.Text"), Tr("MapDownloads.PleaseSwitch.Text"),
               {Primary("ok", Tr("Button.Ok"), {popup, &NoInternetPopup::OkButtonPressed})});
    // The dialog stays active inside the hidden host, so Show and Close need to switch only the
    // host.
    dialog->SetActive(true);
    CloseButton(dialog.Find("panel"), {popup, &NoInternetPopup::Close});
    host->SetActive(false);
    return popup;
}
