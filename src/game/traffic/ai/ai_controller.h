#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "world/roads/path.h"

class Animator;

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
    std::vector<Ref<Object>> wheels;        ///< The front two first. An animator in each plays "WheelRotate".
    float highTime = 0;                     ///< Seconds for the slowest lap allowed now.
    std::vector<Ref<Animator>> wheelAnims;  ///< Of `wheels`, taken when it starts.
    float lastHeading = 0, headingDif = 0;  ///< Degrees.
    float correctionFactor = 1;
    float correctedBearing = 1.5f;  ///< Degrees that the wheels turn in one control step.
    Vec3 lastPosition{0};
    float positionDif = 0;  ///< Metres moved since the last control step.
    /// Degrees: where the wheels should point, where they do, and where they did before this step.
    float wheelDir = 0, setWheelDir = 0, lastWheelDir = 0;
    Ref<Object> AICar;  ///< Its own object.
    Ref<CurveMover> carPath;

    void OnStart() override;

private:
    Routine PullAway();
    void AIControl();
    void Steer();
    void TurnWheels();
    void ChangeLapTime(float seconds);
};
