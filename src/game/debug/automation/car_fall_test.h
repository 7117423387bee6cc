#pragma once

#include <optional>

#include "engine/scene/component.h"

class AllCarsContainer;

/// Places every car of the catalogue in turn on the running level's start spot, and reports each one that falls
/// through the ground as faulty and every other as okay. A pass starts with T, ends the level as won once the last car
/// has stood there, and carries on in the next level. It survives the scene loads that it causes.
class CarFallTest : public Component {
public:
    static constexpr float kFallingSpeed = 10;  ///< Metres a second; a car that stands still never reaches it.
    static constexpr int kLeastCatalogue = 35;  ///< Fewer cars mean the catalogue is not read yet.

    static inline Ref<CarFallTest> instance;

    Ref<AllCarsContainer> carsContainer;
    std::vector<std::string> carNames;
    int totalNumOfCars = 0;
    std::optional<int> lastProblemCarNum;  ///< The list position of the car reported last.
    bool autoStart = false;                ///< Starts a new pass by itself in the next level.
    bool localKeyPressAgain = false;       ///< A pass is to start.
    bool forceStopBool = false;            ///< Stops placing cars.
    int counter = 0;                       ///< Cars placed in this pass.
    Ref<Object> temp;                      ///< The car under test.
    bool loggedProblem = false;

    void StartTest();
    void DestroyCar();
    Routine LoadNextLevel();
    Routine Start_StartTest();
    void keyPress();
    void ForceStopCheck();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    void BeginPass();
    void WatchTheFall();
    /// The model of a catalogue car for the test, or null with a line in the console.
    Object* PlaceModel(const std::string& name, bool fromBundle);
    void TakeTheWheel(Object& car);
};
