#include "game/core/constants/run_state.h"

#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "game/core/constants/switches.h"
#include "game/freedrive/rides/mission_manager.h"
#include "game/level/session/game_manager.h"

namespace VNLGameConstants {

bool IsInternetAvailable() {
    return network::IsOnline();
}

std::string GetActiveScene() {
    return scenes::Active();
}

bool IsFreeDrive() {
    return curMode == ChapterMode::FREE && GameManager::gameManager;
}

bool IsInGameBannerShowInFreeDrive() {
    return IsFreeDrive() && IsInGameBannerFree == OnStatus;
}

bool IsPassengerMissionAndFreeModeActive() {
    return curMode == ChapterMode::FREE && MissionManager::IsMissionActive();
}

}  // namespace VNLGameConstants
