#include "game/freedrive/result_screens.h"

#include "game/freedrive/rides/mission_ui_manager.h"

namespace free_drive_results {

bool Showing() {
    return challengeShowing() || MissionUIManager::IsRewardScreenShowing();
}

}  // namespace free_drive_results
