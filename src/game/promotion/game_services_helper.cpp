/*
 * Stands between the game and the platform's game services: signing in and out, leaderboards, and
 * unlocking and showing achievements. Sign-in results come back through AuthHandle, which passes
 * them to the success or failure event. A wish to see the achievements is kept in
 * shouldShowAchievement across the sign-in, and the success event acts on it. Unlocks are marked
 * in the stored preferences under the achievement's own id.
 */
#include "game/promotion/game_services_helper.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/dialog.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/text_keys.h"
#include "game/core/constants/texts.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/promotion/achievements_screen.h"
#include "game/promotion/promotion_links.h"
#include "services/backends/game_services.h"

namespace GameServicesHelper {
namespace {

using namespace VNLGameConstants;

// Each row holds the service's id and the localisation keys of title and description. The array is
// static, so the span from Achievements() stays valid for the whole run.
constexpr Achievement kAchievements[] = {
    {ACH_Safety_First, "Achievement.SafetyFirst", "Achievement.SafetyFirst.Description"},
    {ACH_Quick_Learner, "Achievement.QuickLearner", "Achievement.QuickLearner.Description"},
    {ACH_Pro_Driver, "Achievement.ProDriver", "Achievement.ProDriver.Description"},
    {ACH_Collector, "Achievement.Collector", "Achievement.Collector.Description"},
    {ACH_Mark_Of_Excellence, "Achievement.MarkOfExcellence", "Achievement.MarkOfExcellence.Description"},
    {ACH_City_Driver, "Achievement.CityDriver", "Achievement.CityDriver.Description"},
    {ACH_Owned_It, "Achievement.OwnedIt", "Achievement.OwnedIt.Description"},
    {ACH_Color_It, "Achievement.ColorIt", "Achievement.ColorIt.Description"},
    {ACH_License_Holder, "Achievement.LicenseHolder", "Achievement.LicenseHolder.Description"},
};

bool activated = false;

constexpr char kOfflineMessage[] = "Unable to Connect to the Internet";
constexpr char kOfflineTitle[] = "Game services sign in";
constexpr char kRetry[] = "Retry";
constexpr char kUpdateNow[] = "Update Now";

/// An alert with a positive and a neutral button; `answered` hears which, as -1 or -3. Closing it otherwise, with
/// the back key, counts as the neutral one.
void ShowOfflineAlert(void (*answered)(int)) {
    ui::Dialog* alert = PopupManager::OpenDialog(
        ui::kAlertTemplate,
        {.title = kOfflineTitle,
         .text = kOfflineMessage,
         .done = {Forever(),
                  [answered](ui::Dialog& dialog) {
                      answered(dialog.result == ui::DialogResult::Ok ? kPositiveAnswer : kNeutralAnswer);
                  }},
         .buttons = ui::DialogButtons::OkCancel});
    if (!alert) return;
    // The alert has to survive a scene change, as its answer may come after one.
    alert->Self().KeepAcrossLoads();
    const auto label = [](const Ref<Object>& button, const std::string& words) {
        // A button without a text, or no button at all, is passed over.
        if (!button) return;
        if (auto* text = button->GetInChildren<ui::Text>(true)) text->text = words;
    };
    // The template's words are replaced once the dialog is open. The button that reads Retry gives
    // the positive answer; the one with the OK text is the cancel button and gives the neutral
    // one.
    label(alert->okButton, kRetry);
    label(alert->cancelButton, Tr(GetOkButtonLocaliseKey));
}

}  // namespace

std::span<const Achievement> Achievements() {
    return kAchievements;
}

void Activate() {
    // The exchange sets the flag and returns its old value, so a second call leaves before it
    // reaches the service.
    if (std::exchange(activated, true)) return;
    services::Games().Activate();
}

// Goes straight to the service, with no connection check and no change to shouldShowAchievement;
// SignIn does both.
void authenticate() {
    LogInfo("authenticate Called");
    services::Games().SignIn({Forever(), &AuthHandle});
}

bool isAuthenticated() {
    return services::Games().IsSignedIn();
}

void AuthHandle(bool success, const std::string& text) {
    LogInfo(Format("AuthHandle : {0} ,s: {1}", success, text));
    if (success) return authenticationSucceededEvent("");
    authenticationFailedEvent("error");
}

void authenticationSucceededEvent(const std::string&) {
    LogInfo("GPGS -  Auth Succeeds GameServiceHelper Class");
    // Reading the wish also clears it, so a later sign-in does not open the screen unasked. A
    // failed sign-in leaves it set.
    if (std::exchange(shouldShowAchievement, false)) showAchievements();
}

void authenticationFailedEvent(const std::string& error) {
    LogInfo("GPGS -  Auth Fails GameServiceHelper Class");
    // This text must match as a whole, while the update marker below may stand anywhere in the
    // error.
    if (error == "Canceled") {
        LogInfo("Canceled by User");
        StopAutoSignIn = 1;
        prefs::Save();
    }
    if (error.find("SERVICE_VERSION_UPDATE_REQUIRED") != std::string::npos) {
        PopupManager::ShowAlert("Update Game Services",
                                "Unfortunately your Game Services App is not updated. Please update it with the "
                                "latest version and restart the game.",
                                kUpdateNow, {Forever(), [] { LogInfo(Format("Update alert : {0}", kNeutralAnswer)); }});
    }
}

void SignIn(bool achSignal, bool, const std::string&) {
    LogInfo("GPGS SignIN");
    // Offline, nothing is asked of the service. Retry in the alert comes back through
    // SignInHandlerNew, so the alert returns for as long as the player retries without a
    // connection.
    if (!IsInternetAvailable()) return ShowOfflineAlert(&SignInHandlerNew);
    shouldShowAchievement = achSignal;
    if (!isAuthenticated()) services::Games().SignIn({Forever(), &AuthHandle});
}

void SignInHandlerNew(int answer) {
    // The neutral answer needs no action.
    if (answer == kPositiveAnswer) SignIn(shouldShowAchievement, false);
}

void SignInHandler(const std::string& text) {
    // This handler tells the answer by the button's words, so it compares with the same constants
    // that the alerts use as labels.
    if (text == kRetry) return SignIn(shouldShowAchievement, false);
    if (text == kUpdateNow) promotion_links::Open(std::string("market://details?id=") + kServicesPackage);
}

void SignOut() {
    LogInfo("SignOut");
    // Works like SignIn: Retry calls SignOut again, and any other answer leaves the player signed
    // in.
    if (!IsInternetAvailable()) return ShowOfflineAlert(&SignOutHandler);
    services::Games().SignOut();
}

void SignOutHandler(int answer) {
    if (answer == kPositiveAnswer) SignOut();
}

void showLeaderboard(const std::string&) {
    if (isAuthenticated()) services::Games().ShowLeaderboards();
}

void showAchievements() {
    LogInfo("GPGS  - Open achievemetn UI");
    // The additive load keeps the current scene beneath, and the check above prevents a second
    // copy of the screen.
    if (isAuthenticated() && !scenes::IsLoaded(AchievementsScreen::kScene))
        scenes::Load(AchievementsScreen::kScene, scenes::Mode::Additive);
}

void UnlockAchievements(const std::string& id) {
    LogInfo("GPGS  - Unlock achievement");
    // The presence of the key counts, not its value. A call made while signed out leaves no mark,
    // so a later call can still ask for the unlock.
    if (prefs::Has(id) || !isAuthenticated()) return;
    // Marked at once, so that it is asked for once; a reported failure takes the mark away, to ask again later.
    services::Games().Unlock(id, {Forever(), [id](bool success) {
                                      if (success) return LogInfo("GPGS -  Achievement unlocked successfully");
                                      LogInfo("GPGS -  Achievement unlock failed");
                                      // The id was captured by value, because this answer may come
                                      // after the caller's string is gone.
                                      prefs::Delete(id);
                                      prefs::Save();
                                  }});
    prefs::SetInt(id, 1);
    prefs::Save();
}

bool IsUnlockedOnService(const std::string& id) {
    // Asks the service's own list, not the marks that UnlockAchievements stores.
    return std::ranges::count(services::Games().Achievements(), id) > 0;
}

void OpenAchievements() {
    if (!VNLGameConstants::IsInternetAvailable()) return VNLGameConstants::ShowNoInternetPopup();
    if (isAuthenticated()) return showAchievements();
    // The wish must be set before signing in, since the success event reads it to open the screen.
    shouldShowAchievement = true;
    authenticate();
}

}  // namespace GameServicesHelper
