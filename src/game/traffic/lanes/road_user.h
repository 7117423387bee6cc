#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Marks a car, a cyclist or a person that moves about, so that others can keep clear of it.
/// Its object's origin lies on the ground under its middle, and it faces along +Z.
class RoadUser : public Component {
public:
    Vec3 size{1};  ///< Width, height and length in metres.
    bool isPedestrian = false;

    /// Metres a second, over the last frame.
    Vec3 Velocity() const { return velocity; }

    /// Everyone who is out and about.
    static const std::vector<RoadUser*>& All();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vec3 lastPosition{0};
    Vec3 velocity{0};
};
