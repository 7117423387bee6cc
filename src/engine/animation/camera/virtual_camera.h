#pragma once

#include <optional>

#include "engine/scene/component.h"

/// What a camera would see at one moment.
struct Shot {
    Pose pose;
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1500;
    std::optional<Vec3> subject;  ///< A blend between two shots with subjects swings around them.
};

/// Places a camera at an offset from the object it follows. A damping is the seconds a change takes to die away.
struct FollowBody {
    enum class Binding {
        Heading,  ///< The offset turns with the target's heading, and the horizon stays level.
        Locked,   ///< The camera is bolted to the target.
    };

    Vec3 offset{0, 2, -6};
    Binding binding = Binding::Heading;
    float headingBias = 0;  ///< Degrees by which the offset is swung around the target.
    Vec3 damping{0};        ///< Along the target's axes.
    float yawDamping = 0;
    float pitchDamping = 0;
    float slopeShare = 0;  ///< How much of the target's pitch the offset takes on, 0..1.
};

/// Turns a camera so that its subject appears at a chosen place in the picture.
struct AimComposer {
    Vec3 targetOffset{0};  ///< In the space of the object looked at.
    Vec2 screen{0.5f};     ///< Fractions of the picture, from its top left.
};

/// A viewpoint that draws nothing itself. A `CameraDirector` shows the enabled one of the highest priority, and among
/// equals the one enabled last. Without a body it stands where its object does; without a target it looks along it.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Object> follow, lookAt;
    float fieldOfView = 60;  ///< Degrees, vertical.
    float nearPlane = 0.3f;
    float farPlane = 1500;
    float blendTime = 0.8f;  ///< Seconds. A blend takes the shorter time of its two cameras; 0 cuts.

    std::optional<FollowBody> body;
    std::optional<AimComposer> aim = AimComposer{};
    Vec3 shift{0};  ///< Metres along the camera's own axes, added after aiming while `shifted`.
    bool shifted = false;
    bool avoidsObstacles = false;  ///< Moves in front of whatever hides the subject.

    /// Every enabled camera on an active object, in the order enabled.
    static const std::vector<VirtualCamera*>& All();

    /// Moves the camera's object on by that many seconds. `aspect` is the picture's width over its height.
    Shot Advance(float seconds, float aspect);

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Place(float seconds);

private:
    void Aim(Vec3 subject, float aspect);
    void AvoidObstacles(Vec3 subject);

    /// The followed object's place and angles, damped.
    struct Trail {
        Vec3 position;
        float yaw, pitch;
    };
    std::optional<Trail> trail;
};
