/*
 * Shows the mission screen when the level reports game over, a subscription tied to no object's
 * lifetime.
 */
#include "game/missions/links/level_link.h"

#include "engine/base/ref.h"
#include "game/level/missions_link.h"
#include "game/missions/core/mission_manager.h"

void JoinMissionsToLevel() {
    LevelMissions::gameOverShown.Add(Forever(), MissionSystem::MissionManager::ShowMissionScreenFromGameOver);
}
