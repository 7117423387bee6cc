#include "game/level/screens/register.h"
#include "game/level/links/analytics_link.h"

#include "engine/scene/scenes.h"
#include "game/cars/legacy/new_car_unlocked.h"
#include "game/chapters/level_select/level_select.h"
#include "game/core/back_key.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/level/links/cars_link.h"
#include "game/level/links/device_link.h"
#include "game/level/links/upsell_link.h"
#include "game/level/rewards_link.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/level/screens/level_won/interim_screen.h"
#include "game/level/screens/pause/pause.h"

using namespace VNLGameConstants;

namespace {

/// The feedback panel closes first, then the new-car popup; otherwise the press returns to the level select. That is
/// the grid of the chapter just played, as with the screen's own levels button: a night drive sent to the lessons'
/// grid would lose the player their place.
bool LeaveLevelEnd() {
    if (scenes::Active() != sceneNameGameOver) return false;
    if (GameOver::_inst && GameOver::_inst->CloseOpenPopup()) return true;
    if (NewCarUnlocked::instance) {
        NewCarUnlocked::instance->CarUnlockPopUpActive = false;
    } else {
        gameState = GameStates::LEVEL_SELECT;
        scenes::Load(
            LevelSelect::SceneOf(isMissionMode && curMode != ChapterMode::NIGHT ? ChapterMode::CHALLENGES : curMode));
    }
    return true;
}

/// The crate's reward panel may take the press.
bool StepBackInInterimScreen() {
    if (scenes::Active() != sceneNameInterimScreen) return false;
    const Ref<InterimScreen>& screen = InterimScreen::instance;
    if (screen && screen->crateSystemUIHandler) screen->crateSystemUIHandler->DeviceBackButtonPressed();
    return true;
}

}  // namespace

void RegisterLevelScreens() {
    JoinLevelToCars();
    JoinLevelToAnalytics();
    scenes::Register(VNLGameConstants::sceneNamePause, BuildPauseScreen);
    scenes::Register(VNLGameConstants::sceneNameInterimScreen, BuildInterimScreen);
    scenes::Register(VNLGameConstants::sceneNameGameOver, BuildGameOverScreen);
    BackKeyChain::Join(BackKeyChain::Row::GameOver, LeaveLevelEnd);
    BackKeyChain::Join(BackKeyChain::Row::InterimScreen, StepBackInInterimScreen);
    JoinLevelToDevice();
    JoinLevelToUpsell();
}
