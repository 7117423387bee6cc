#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/level/session/game_manager.h"

/// The base of a session controller: the car's spawn points and the steps of a session (start, next, retries, win,
/// pause and resume), each of which a controller may take over.
class GameManagerBase : public Component {
public:
    Ref<Object> spawnPointGroup;  ///< Parent of the car's spawn points, or none.
    std::vector<Ref<Object>> spawnPoints;
    Ref<Object> ftueTransform;  ///< Where a first session starts, or none.
    /// The session's state as the steps below set it: INGAME or GAMEWIN.
    GameManager::AllGameStates CurrentGameState = GameManager::AllGameStates::INGAME;

    virtual void PopulateSpawnPoints();
    virtual void InitGame() { CurrentGameState = GameManager::AllGameStates::INGAME; }
    virtual void ContinueGame() {}
    virtual void NextGame();
    virtual void ReTryGame() { CurrentGameState = GameManager::AllGameStates::INGAME; }
    virtual void RePlayGame();
    virtual void ReTryGameWithNewCar();
    virtual void WinGame() { CurrentGameState = GameManager::AllGameStates::GAMEWIN; }
    virtual void PauseGame();
    virtual void ResumeGame();

    /// Takes the per-car instances from the player's car.
    void ReSetCar();
    /// Puts the player's car at the pick-up spot and wakes the car's character settings.
    void ResetCarPoint();
    /// Puts the car's character settings back where the car holds them.
    void ReStartCarPoint();
};
