/*
 * Builds the yes/no dialog that offers to leave for the road-sign lessons, and carries out the
 * answer. The source given at build time stays in the popup and picks, on yes, which route to the
 * lessons is taken; no just hides the dialog. Both answers are reported.
 */
#include "game/level/screens/confirmation_popup.h"

#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/prompts.h"
#include "game/level/events_link.h"
#include "game/level/free_drive_link.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/theme/theme.h"

using namespace VNLGameConstants;

void ConfirmationPopup::Yes() {
    VNLAdHelper::OfferInterstitial(InterstitialPlacements::GetEndScreenPlacementID(), "yes");
    if (ScolvarFtue) CurrentCar = DefaultCar;
    VNLFirebaseEventsManager::AbondonOpenWorld("tap", "yes", "levelend_scolvar");
    switch (exitSoruce) {
        case ExitGameFrom::gameOver:
            // The level-end screen may not exist, so its instance is tested before the call; the
            // other two routes need none.
            if (GameOver::_inst) GameOver::_inst->LearnRoadSigns();
            return;
        case ExitGameFrom::passenger: return LevelFreeDrive::learnRoadSignsFromRide();
        case ExitGameFrom::OWEvent: return LevelEvents::learnRoadSigns();
    }
}

void ConfirmationPopup::No() {
    dialog->SetActive(false);
    VNLFirebaseEventsManager::AbondonOpenWorld("tap", "no", "levelend_scolvar");
}

ConfirmationPopup& BuildConfirmationPopup(ui::Node screen, ExitGameFrom source) {
    auto& popup = screen->Add<ConfirmationPopup>();
    popup.exitSoruce = source;
    // Both buttons call back into the component, so it is added to the screen before the dialog is
    // made.
    const ui::Node dialog = theme::Dialog(screen, "leave_for_lessons", Tr("LevelScreens.LeaveForLessons"),
                                          {theme::Secondary("no", Tr("Button.No"), {popup, &ConfirmationPopup::No}),
                                           theme::Primary("yes", Tr("Button.Yes"), {popup, &ConfirmationPopup::Yes})});
    popup.dialog = dialog;
    popup.yesBtn = dialog.Find("yes");
    popup.noBtn = dialog.Find("no");
    return popup;
}
