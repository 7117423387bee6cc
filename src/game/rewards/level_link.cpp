/*
 * Joins the level's crate panel hook, adding a crate popup component to the given holder.
 */
#include "game/rewards/level_link.h"

#include "game/level/links/rewards_link.h"
#include "game/rewards/crate_system_ui_handler.h"

void rewards::JoinLevelLinks() {
    LevelRewards::addCratePanel.Join([](Object& holder) -> CratePanel* { return &holder.Add<CrateSystemUIHandler>(); });
}
