/*
 * Lets the reports ask whether the level-end screen or the revive popup is up, testing that the
 * popup's instance exists before reading its state.
 */
#include "game/level/links/analytics_link.h"

#include "engine/ui/dialog.h"
#include "game/analytics/links/level_link.h"
#include "game/level/hud/revive_popup.h"
#include "game/level/screens/level_end/game_over.h"

void JoinLevelToAnalytics() {
    LevelScreens::gameOverShowing.Join([] { return static_cast<bool>(GameOver::_inst); });
    LevelScreens::revivePopupShown.Join(
        [] { return ShowRevivePopup::Instance && ShowRevivePopup::Instance->PopUp->IsShown(); });
}
