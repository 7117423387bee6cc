/*
 * Forwards each reported count of completed levels to the crate model's VIP unlock, provided the
 * app manager exists.
 */
#include "game/flow/links/level_link.h"

#include "engine/base/ref.h"
#include "game/flow/startup/app_manager.h"
#include "game/level/rewards_link.h"

void JoinFlowToLevel() {
    LevelRewards::levelsCompleted.Add(Forever(), [](int levels) {
        if (Game::GameManager::Instance) Game::GameManager::CrateSystemManager().VIPCrateUnlockByCountIncrease(levels);
    });
}
