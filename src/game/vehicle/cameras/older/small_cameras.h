#pragma once

#include "engine/scene/component.h"

class Camera;

/// Stays above the player's car at its own height, as a map's camera does.
class CamFollw : public Component {
public:
    Ref<Object> _target;     ///< The player's car, taken at the start.
    bool isCompass = false;  ///< Also turns with the car.

    void OnStart() override;
    void LateUpdate() override;
};

/// The turntable of the older car selection: a drag turns and tips its object.
class DragMouseOrbit : public Component {
public:
    float _sensitivity = 1;  ///< Degrees to a pixel.
    float smoothing = 10;    ///< Per second.
    bool reset = false;

    /// Leaves for the second scene of the build after a moment.
    void ResetCam();

    void Update() override;

private:
    void Back();
    bool PressedOnItself(Vec2 pointer) const;

    Vec2 _mouseReference{0};
    Vec2 _mouseOffset{0};
    Vec3 _rotation{0};  ///< Degrees moved by the last frame's drag.
    bool _isRotating = false;
};

/// For debugging: a drag swings its object around the car, and walls push it closer. The middle button jumps into
/// the car and back; with the secondary button held the car turns with the view.
class Orbit : public Component {
public:
    float distance = 5;  ///< Metres.
    float xSpeed = 120;
    float ySpeed = 120;
    float distanceMin = 0.5f;  ///< Metres; kept for the rig's authoring, the orbit does not clamp to them.
    float distanceMax = 15;
    Ref<Object> player;
    Ref<Camera> mainCamera;
    bool click = false;  ///< The primary button is held.

    void LateUpdate() override;

private:
    void Swing(Object& centre);

    float x = 0;        ///< Degrees of yaw.
    float y = 0;        ///< Degrees of pitch.
    float curDist = 0;  ///< The distance to go back to after a jump into the car.
};

/// Lets the main camera draw everything, even what it would leave out as unseen, while the car is inside its
/// trigger.
class CullingOffTrigger : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { Switch(other, false); }
    void OnTriggerStay(Collider& other) override { Switch(other, false); }
    void OnTriggerExit(Collider& other) override { Switch(other, true); }

private:
    void Switch(const Collider& other, bool culling) const;

    Ref<Camera> _mainCam;
};

/// Ends the fly-by that its object's animator plays, five seconds after the start or after being asked.
class CamAutoStop : public Component {
public:
    void OnStart() override { After(5, &CamAutoStop::Stop); }
    /// Ends the fly-by now, and forgets a pending end.
    void Stop();
    /// Ends the fly-by in five seconds. Needs an animator.
    void StartIenumeratoe() { Start(&CamAutoStop::StopLater); }

private:
    Routine StopLater();
};

/// A chase rig's marker. It must not fall or be pushed, so it sheds any body it comes with.
class Chaser : public Component {
public:
    void OnCreate() override;
    void ToggleCameraUpdate(bool /*state*/) {}
};

/// Marks the camera that carries screen effects.
class CamEffect : public Component {
public:
    Ref<Camera> cam;
};

/// Marks something that the older camera may look through.
class ObstacleHider : public Component {};
