#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scenes.h"

class Animator;
class Body;

/// A way to follow: the children of its object, in order.
class WaypointsContainer : public Component {
public:
    int Count() const { return Self().ChildCount(); }
    Vec3 At(int index) const { return Self().Child(index).Position(); }
};

/// Walks straight on, and waits while the player's car is in its trigger.
class MoveForward : public Component {
public:
    /// The state of a walker's animator in which it stays where it is.
    static constexpr std::string_view kStandStill = "stand";
    static constexpr std::string_view walkState = "Base.walk";  ///< Not read.

    float speed = 0;  ///< Metres a second.
    bool isWalking = true;

    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine WalkOn();

    Ref<Animator> anim;
};

/// Steers a `MoveForward` round the waypoints beside it, and sleeps unseen while the player's car is far away.
class SmartPedestrian : public Component {
public:
    Ref<WaypointsContainer> waypointsContainer;  ///< The last one beside it, taken when it starts.
    Ref<Animator> anim;
    int currentWaypoint = 0;
    bool triggered = false;  ///< Not read.
    float timer = 0;         ///< Seconds until a sleeper looks for the car again; 0 while awake.
    bool isTrain = false;    ///< Never sleeps, and has no animator of its own.

    void OnStart() override;
    void Update() override;

private:
    void FaceWaypoint();
    void SetAwake(bool awake);
};

/// Fills each child of `pedestrianParent` with a figure, using the templates in turn.
class SmartPedestrianController : public Component {
public:
    std::vector<Ref<Object>> pedestrians;  ///< The slots, once filled.
    std::vector<Builder> pedestrianPrefabs;
    Ref<Object> pedestrianParent;
    float timer = 0;        ///< Not read.
    Vec3 lastUpdatePos{0};  ///< Where the car was when the slots were last switched.
    size_t _pedIndex = 0;   ///< The template of the next figure.

    void OnStart() override;

private:
    void Fill(Object& slot);
    void UpdateSlots();
};

/// A pedestrian who waits at the kerb until a trigger sends them across, and stops at a collider tagged "Stop".
class PedestrianRoadSign : public Component {
public:
    Ref<Animator> animator;     ///< Its own, taken when it starts.
    bool keepVertical = false;  ///< For figures modelled lying down.

    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void StartPedestrian();
    void StopPedestrin();
    void EnableMovers(bool on);
};

/// A walker that pushes its own body towards a waypoint. Triggers tagged "way" name the next one by its number.
class pedestrianNew : public Component {
public:
    Vec3 teleportPoint{0};  ///< Not read.
    std::vector<Ref<Object>> waypoints;
    Ref<Body> rb;
    int currentWaypoint = 0;
    Ref<Object> target;
    Vec3 targetPoint{0};  ///< Towards the waypoint, level.
    Quat targetRotation{1, 0, 0, 0};

    void OnStart() override;
    void PhysicsUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Gives a school child one of five patterns to wear.
class SchoolKidCustomise : public Component {
public:
    Ref<Object> Body;  ///< Carries the renderer.
    int bodyTexturesCount = 5;
    bool isBoy = true;

    void OnStart() override;
};
