#include "game/core/constants/run_state.h"

#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "game/core/constants/switches.h"
#include "game/core/level_session.h"
#include "game/core/open_world.h"

namespace VNLGameConstants {

bool IsInternetAvailable() {
    return network::IsOnline();
}

std::string GetActiveScene() {
    return scenes::Active();
}

bool IsFreeDrive() {
    return curMode == ChapterMode::FREE && LevelSession::controllerExists();
}

bool IsInGameBannerShowInFreeDrive() {
    return IsFreeDrive() && IsInGameBannerFree == OnStatus;
}

bool IsPassengerMissionAndFreeModeActive() {
    return curMode == ChapterMode::FREE && OpenWorld::passengerRideActive();
}

}  // namespace VNLGameConstants
