#pragma once

#include <vector>

#include "engine/scene/component.h"

/// The base of a session controller: the car's spawn points and the steps of a session (start, next, retries, win,
/// pause and resume), each of which a controller may take over.
class GameManagerBase : public Component {
public:
    enum class State { INGAME = 1, GAMEWIN = 3 };

    Ref<Object> spawnPointGroup;  ///< Parent of the car's spawn points, or none.
    std::vector<Ref<Object>> spawnPoints;
    Ref<Object> ftueTransform;  ///< Where a first session starts, or none.
    State CurrentGameState = State::INGAME;

    virtual void PopulateSpawnPoints();
    virtual void InitGame() { CurrentGameState = State::INGAME; }
    virtual void ContinueGame() {}
    virtual void NextGame();
    virtual void ReTryGame() { CurrentGameState = State::INGAME; }
    virtual void RePlayGame();
    virtual void ReTryGameWithNewCar();
    virtual void WinGame() { CurrentGameState = State::GAMEWIN; }
    virtual void PauseGame();
    virtual void ResumeGame();

    /// Takes the per-car instances from the player's car.
    void ReSetCar();
    /// Puts the player's car at the pick-up spot and wakes the car's character settings.
    void ResetCarPoint();
    /// Puts the car's character settings back where the car holds them.
    void ReStartCarPoint();
};
