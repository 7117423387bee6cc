#pragma once

#include "engine/base/signal.h"
#include "game/core/constants/enums.h"

/// Game-flow notifications between components that do not know each other.
namespace GameEvents {

enum class GameState {
    None,
    Intro,
    ChapterSelect,
    LevelSelect,
    Settings,
    Missions,
    Gift,
    LevelLoadingScreen,
    Gameplay,
    Pause,
    Interim,
    LevelEnd,
    Feedback,
    Max
};

inline Signal<GameState> OnGameStateEvent;
inline Signal<> OnSettingsChangeEvent;
inline Signal<> OnCarFinishCountChangeEvent;
inline Signal<GarageBlipType> OnGarageBlipCountChangeEvent;

}  // namespace GameEvents

/// Commands to the free-drive session.
namespace GameEvent {

inline Signal<> ContinueGame;
inline Signal<> NextGame;
inline Signal<> ReTryGame;
inline Signal<> RePlayGame;
inline Signal<> ReTryGameWithNewCar;
inline Signal<> PauseGame;
inline Signal<> ResumeGame;

}  // namespace GameEvent

using UIRefreshEvent = Signal<>;
