#include "game/rewards/links/level_link.h"

#include "game/level/rewards_link.h"
#include "game/rewards/crate_system_ui_handler.h"

void JoinRewardsToLevel() {
    LevelRewards::addCratePanel.Join([](Object& holder) -> CratePanel* { return &holder.Add<CrateSystemUIHandler>(); });
}
