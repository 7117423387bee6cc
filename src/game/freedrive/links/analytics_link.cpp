/*
 * Answers true while either the reward screen or the intro screen of a ride is showing.
 */
#include "game/freedrive/links/analytics_link.h"

#include "game/analytics/links/freedrive_link.h"
#include "game/freedrive/rides/ride_screens.h"

void JoinFreeDriveToAnalytics() {
    RideScreens::introOrRewardShowing.Join(
        [] { return MissionUIManager::IsRewardScreenShowing() || MissionUIManager::IsIntroScreenShowing(); });
}
