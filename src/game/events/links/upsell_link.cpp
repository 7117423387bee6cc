/*
 * Hands the player back to the challenge screens when "drive now" is chosen in the car offer.
 */
#include "game/events/links/upsell_link.h"

#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/upsell/car_upsell_popup.h"

void JoinEventsToUpsellPopup() {
    UpsellPopupLink::challengeDriveNow.Join([] {
        // Lowered first, and even when no screens exist to take over.
        OpenWorldEventsUIManager::isShowingUpsellPopup = false;
        if (OpenWorldEventsUIManager::instance) OpenWorldEventsUIManager::instance->CarUpsellPopupDriveNow();
    });
}
