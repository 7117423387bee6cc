#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

enum class Axis { X, Y, Z };

/// Slides or swings its object to and fro about where it starts: one step out, then two steps each way for ever.
class AxialOscillation : public Component {
public:
    bool isConnectedBody = false;  ///< Swings instead of sliding.
    Axis axis = Axis::Z;
    float offset = 1;       ///< Metres in a step, or multiples of `angle`.
    int angle = 30;         ///< Degrees.
    float speed = 0.5f;     ///< Metres, or multiples of `angle`, a second.
    bool isForced = false;  ///< Goes out at `speed` and comes back at `reactionSpeed`.
    float reactionSpeed = 0.3f;
    Vec3 axialDirection{0};  ///< `axis`, in the object's own space; worked out when it starts.

    void OnStart() override;

private:
    Routine Oscillate();
};

/// Spins its object at `angle` times `speed` degrees a second.
class AxialRotation : public Component {
public:
    Axis axis = Axis::X;
    int angle = 30;
    float speed = 0.5f;
    Vec3 eulerRotation{0};  ///< Degrees a second, about its own axes; worked out when it starts.

    void OnStart() override;
    void Update() override;
};

/// Moves its object from waypoint to waypoint, each leg in one over `speed` seconds.
class WaypointMotion : public Component {
public:
    enum class MotionType { Linear, Cyclic, PingPong };
    enum class LoopType { Infinite, Finite };

    MotionType motionType = MotionType::Linear;
    float speed = 1;
    bool shouldLoop = false;
    LoopType loopType = LoopType::Infinite;
    int loopCount = 1;  ///< Passes after the first.
    std::vector<Ref<Object>> waypoints;
    float startDelay = 0, loopDelay = 0;  ///< Seconds.
    int currentLoop = 0;
    float duration = 1;  ///< Seconds for each leg: 1 / `speed`.

    void OnStart() override;

private:
    Routine Trace();
    Routine Pass(bool isFirst);
    Routine MoveTo(int waypoint);
};

/// Carries whatever stands in its trigger.
class MovingPlatform : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::map<const Collider*, Ref<Object>> restingObjects;
};
