#include "game/level/screens/confirmation_popup.h"

#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/prompts.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/freedrive/rides/mission_ui_manager.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/theme/theme.h"

using namespace VNLGameConstants;

namespace {

void LearnRoadSignsFrom(const auto& screen) {
    if (screen) screen->LearnRoadSigns();
}

}  // namespace

void ConfirmationPopup::Yes() {
    VNLAdHelper::OfferInterstitial(InterstitialPlacements::GetEndScreenPlacementID(), "yes");
    if (ScolvarFtue) CurrentCar = DefaultCar;
    VNLFirebaseEventsManager::AbondonOpenWorld("tap", "yes", "levelend_scolvar");
    switch (exitSoruce) {
        case ExitGameFrom::gameOver: return LearnRoadSignsFrom(GameOver::_inst);
        case ExitGameFrom::passenger: return LearnRoadSignsFrom(MissionUIManager::Instance);
        case ExitGameFrom::OWEvent: return LearnRoadSignsFrom(OpenWorldEventsUIManager::instance);
    }
}

void ConfirmationPopup::No() {
    dialog->SetActive(false);
    VNLFirebaseEventsManager::AbondonOpenWorld("tap", "no", "levelend_scolvar");
}

ConfirmationPopup& BuildConfirmationPopup(ui::Node screen, ExitGameFrom source) {
    auto& popup = screen->Add<ConfirmationPopup>();
    popup.exitSoruce = source;
    popup.dialog = theme::Dialog(screen, "leave_for_lessons", Tr("LevelScreens.LeaveForLessons"),
                                 {theme::Secondary("no", Tr("Button.No"), {popup, &ConfirmationPopup::No}),
                                  theme::Primary("yes", Tr("Button.Yes"), {popup, &ConfirmationPopup::Yes})});
    return popup;
}
