#pragma once

#include "engine/platform/input.h"
#include "engine/scene/component.h"

class MainParker;

/// Checks, with keys, how the targets of the running level sit over the ground, and whether a car placed on one is
/// registered there. 0 measures the car's own height, 1 checks every target, L the next one.
class CarLevelTest : public Component {
public:
    Ref<Object> playerCar;
    float playerOffset = 0;  ///< Metres from the car's origin down to the ground.
    int counter = 0;         ///< The target being checked.
    std::vector<Ref<MainParker>> allParkings;

    /// Puts the car on the target at `counter` and judges it a second later.
    void PlaceOnTarget();
    void CheckPark();

    void OnStart() override;
    void Update() override;
};

/// Walks from level to level by itself: 10 s into each it checks every target's collider and declares the level won,
/// and 10 s after the level-end screen appears it opens the next level. It survives the scene loads that it causes.
/// It wins every level it meets, so it belongs to developer scenes only.
class CarLevelTestAuto : public CarLevelTest {
public:
    static constexpr float kPause = 10;  ///< Seconds of game time between checks, and between moves on.

    static inline Ref<CarLevelTestAuto> instance;

    bool testingStarted = false;
    double resetTime = 0, resetTime2 = 0;  ///< Game times of the last check and of the last move on.
    Ref<Object> parkObj;

    void OnCreate() override;
    void OnStart() override {}
    void Update() override;
};

/// Walks from level to level by declaring each one won, to see that every level starts. O starts it.
class LevelStartCheckAutomation : public Component {
public:
    bool autoStart = false;
    bool localKeyPressAgain = false;
    bool forceStopBool = false;
    Key keyCodeToStart = Key::O;

    void StartTest();
    Routine LoadNextLevel();
    Routine Start_StartTest();
    void keyPress();
    void ForceStopCheck();

    void OnStart() override;
    void Update() override;
};
