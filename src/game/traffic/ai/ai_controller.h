#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "world/roads/path.h"

/// Carries its object round a path, facing the way it goes.
class CurveMover : public Component {
public:
    Path path;
    float lapTime = 10;  ///< Seconds for the whole path, so a larger value is slower.

    void Update() override;

private:
    float distance = 0;  ///< Metres.
};

/// Drives a `CurveMover` like a vehicle: it pulls away gently, slows for bends, and steers and spins its wheels.
class AIController : public Component {
public:
    float initialAccelerationMultiplier = 1;
    float acceleration = 0.4f;   ///< Seconds of lap time shed at each control step.
    float brakePower = 0.4f;     ///< Seconds of lap time added at each control step.
    float differenceFactor = 3;  ///< The slowest lap over the fastest.
    float time = 10;             ///< Seconds for a lap at full speed.
    float timesPerSecond = 30;
    std::vector<Ref<Object>> wheels;  ///< The front two first. An animator in each plays "WheelRotate".

    void OnStart() override;

private:
    Routine PullAway();
    void AIControl();
    void Steer(float headingDif);
    void TurnWheels(float positionDif);
    void ChangeLapTime(float seconds);

    Ref<CurveMover> carPath;
    float highTime = 0;  ///< Seconds for the slowest lap allowed now.
    float correctionFactor = 1;
    float correctedBearing = 1.5f;  ///< Degrees that the wheels turn in one control step.
    float lastHeading = 0;
    Vec3 lastPosition{0};
    float wheelDir = 0, setWheelDir = 0;  ///< Degrees: where the wheels should point, and where they do.
};
