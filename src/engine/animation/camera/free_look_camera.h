#pragma once

#include <string_view>

#include "engine/animation/camera/virtual_camera.h"

/// A virtual camera that the player swings around the object it follows.
class FreeLookCamera : public VirtualCamera {
public:
    /// Asked every frame for the axes "Mouse X" and "Mouse Y"; a listener that has an answer writes it.
    static inline Signal<std::string_view, float&> axisInput;

    float distance = 7;    ///< Metres.
    float heading = 220;   ///< Degrees from behind the target.
    float elevation = 14;  ///< Degrees above the horizon.
    Vec2 elevationRange{3, 55};
    Vec2 degreesPerUnit{3, 2};  ///< Of each axis.

protected:
    void Place(float seconds) override;

private:
    Vec2 drift{0};  ///< Degrees still to be turned, which makes a drag glide out.
};

/// Keeps its object in the weighted middle of its members, for a camera to follow or look at.
class TargetGroup : public Component {
public:
    struct Member {
        Ref<Object> target;
        float weight = 1;
        float radius = 1;  ///< Metres.
    };

    std::vector<Member> members;

    void LateUpdate() override;
};
