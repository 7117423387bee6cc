/*
 * The lambda reads the fare at each call, so a change after joining is seen.
 */
#include "game/freedrive/links/rewards_link.h"

#include "game/freedrive/rides/ride_fares.h"
#include "game/rewards/multiplier/open_world_reward_multiplier.h"

void JoinFreeDriveToRewards() {
    OpenWorldRewarMultiplierManager::rideFare.Join([] { return MissionVariables::ActualFareAmount; });
}
