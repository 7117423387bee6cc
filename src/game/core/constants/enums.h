#pragma once

#include "engine/base/enum_names.h"

// The modes of the run, which every folder reads. A feature's own enums are in its folder.

/// The screen that the player is on.
NAMED_ENUM(GameStates, INTRO, CHAPTER_SELECT, SCOLVAR_SELECT, LEVEL_SELECT, SCOLVAR_PAGE, STORE, GARAGE, GAME_PLAY,
           GAME_PAUSE, GAME_WIN, GAME_LOSE, GAME_STATE_NONE)

namespace VNLGameConstants {

/// SCOLVAR is the chapter of the lessons and FREE is free drive.
NAMED_ENUM(ChapterMode, SCOLVAR, CHALLENGES, NIGHT, FREE, SEASONS, OTHER)
NAMED_ENUM(SeasonsMode, FOG, SNOW, RAIN, OTHER)

}  // namespace VNLGameConstants

using VNLGameConstants::ChapterMode;
using VNLGameConstants::SeasonsMode;
