#include "game/level/screens/register.h"

#include "engine/scene/scenes.h"
#include "game/core/constants/scene_names.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/level/screens/level_won/interim_screen.h"
#include "game/level/screens/pause/pause.h"

void RegisterLevelScreens() {
    scenes::Register(VNLGameConstants::sceneNamePause, BuildPauseScreen);
    scenes::Register(VNLGameConstants::sceneNameInterimScreen, BuildInterimScreen);
    scenes::Register(VNLGameConstants::sceneNameGameOver, BuildGameOverScreen);
}
