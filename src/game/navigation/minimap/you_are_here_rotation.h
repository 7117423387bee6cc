#pragma once

#include "engine/scene/component.h"

/// Holds a label at the world rotation it was made with, after every frame's updates, so that it stays upright
/// whatever its parent does.
class YouAreHereRotation : public Component {
public:
    void OnCreate() override { rotation = Self().Rotation(); }
    void LateUpdate() override { Self().SetRotation(rotation); }

private:
    Quat rotation{1, 0, 0, 0};
};
