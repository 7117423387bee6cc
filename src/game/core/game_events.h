#pragma once

#include "engine/base/signal.h"
#include "game/core/constants/prompts.h"
#include "game/core/ui_refresh_event.h"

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

using GameStateEvent = Signal<GameState>;
using SettingsChangeEvent = Signal<>;
using CarFinishCountChangeEvent = Signal<>;
using GarageBlipCountChangeEvent = Signal<GarageBlipType>;

inline GameStateEvent OnGameStateEvent;
inline SettingsChangeEvent OnSettingsChangeEvent;
inline CarFinishCountChangeEvent OnCarFinishCountChangeEvent;    ///< The paint finishes were seen once more.
inline GarageBlipCountChangeEvent OnGarageBlipCountChangeEvent;  ///< The blip count of that type changed.

// A raiser does nothing while its event has no listener.
inline void TiggerGameStateEvent(GameState _gameState) {
    if (OnGameStateEvent.HasListeners()) OnGameStateEvent.Raise(_gameState);
}
inline void TiggerSettingsChangeEvent(GameState /*_gameState*/) {
    if (OnSettingsChangeEvent.HasListeners()) OnSettingsChangeEvent.Raise();
}
inline void TiggerCarFinishCountChangeEvent() {
    if (OnCarFinishCountChangeEvent.HasListeners()) OnCarFinishCountChangeEvent.Raise();
}
inline void TiggerOnGarageBlipCountChangeEvent(GarageBlipType garageBlipType) {
    if (OnGarageBlipCountChangeEvent.HasListeners()) OnGarageBlipCountChangeEvent.Raise(garageBlipType);
}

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
