#pragma once

#include "engine/scene/component.h"

/// Turns the free-look camera of its object by the first finger's movement; still, with no finger or with that camera
/// off.
class FreeLookTouchAxis : public Component {
public:
    float TouchSensitivity_x = 10;  ///< Pixels to a unit of the axis.
    float TouchSensitivity_y = 10;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(std::string_view axis, float& value) const;
};

/// Turns the free-look camera of its object while a finger is down, in place of every other source.
class FreeLookDragAxis : public Component {
public:
    bool active = false;  ///< A finger is down and the free-look camera is live.

    void OnStart() override;
    void Update() override;

private:
    void Answer(std::string_view axis, float& value) const;
};
