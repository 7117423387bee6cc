/*
 * Lets the car offer ask whether the ride reward screen shows, and go on to the next ride through
 * it.
 */
#include "game/freedrive/links/upsell_link.h"

#include "game/freedrive/rides/ride_screens.h"
#include "game/upsell/car_upsell_popup.h"

void JoinFreeDriveToUpsellPopup() {
    UpsellPopupLink::isRideRewardShowing.Join([] { return MissionUIManager::IsRewardScreenShowing(); });
    UpsellPopupLink::nextRide.Join([] {
        // Cleared first, and even when no rewards screen exists to move on.
        MissionRewardsScreen::isCarUpsellPopupShowing = false;
        if (MissionUIManager::instance && MissionUIManager::instance->missionRewardsScreen)
            MissionUIManager::instance->missionRewardsScreen->NextMission();
    });
}
