/*
 * Asks the challenge events first, then the ride screens, and stores nothing.
 */
#include "game/freedrive/result_screens.h"

#include "game/freedrive/rides/ride_screens.h"

namespace free_drive_results {

bool Showing() {
    return challengeShowing() || MissionUIManager::IsRewardScreenShowing();
}

}  // namespace free_drive_results
