#pragma once

#include "engine/scene/component.h"

/// Stays above the player's car at its own height, as a map's camera does.
class CamFollw : public Component {
public:
    bool isCompass = false;  ///< Also turns with the car.

    void LateUpdate() override;
};

/// The turntable of the older car selection: a drag turns and tips its object.
class DragMouseOrbit : public Component {
public:
    float _sensitivity = 1;  ///< Degrees to a pixel.
    float smoothing = 10;    ///< Per second.

    /// Leaves for the second scene of the build after a moment.
    void ResetCam() { After(1.1f, &DragMouseOrbit::Back); }

    void Update() override;

private:
    void Back();
};

/// For debugging: a drag swings its object around the car, and walls push it closer.
class Orbit : public Component {
public:
    float distance = 5;  ///< Metres.
    float xSpeed = 120;
    float ySpeed = 120;
    Ref<Object> player;

    void LateUpdate() override;

private:
    float x = 0;  ///< Degrees of yaw.
    float y = 0;  ///< Degrees of pitch.
};

/// Ends the fly-by that its object's animator plays, five seconds after the start or after being asked.
class CamAutoStop : public Component {
public:
    void StartIenumeratoe() { After(5, &CamAutoStop::StopFlight); }

    void OnStart() override { StartIenumeratoe(); }

private:
    void StopFlight();
};
