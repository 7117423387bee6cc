/*
 * Answers questions about free drive from the current chapter mode, joined with the state of the
 * session, the banner switch or the open world.
 */
#include "game/openworld/free_drive_state.h"

#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/level_session.h"
#include "game/core/open_world.h"

namespace VNLGameConstants {

bool IsFreeDrive() {
    return curMode == ChapterMode::FREE && LevelSession::controllerExists();
}

bool IsInGameBannerShowInFreeDrive() {
    return IsFreeDrive() && IsInGameBannerFree == OnStatus;
}

bool IsPassengerMissionAndFreeModeActive() {
    // Unlike IsFreeDrive, this does not require a level controller.
    return curMode == ChapterMode::FREE && OpenWorld::passengerRideActive();
}

}  // namespace VNLGameConstants
