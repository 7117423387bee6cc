#pragma once

#include "engine/render/mesh_renderer.h"

class Wheel;

/// Draws all tyre marks of a scene as one mesh, from a ring of sections in which the newest replace the oldest.
class Skidmarks : public MeshRenderer {
public:
    static constexpr int kNone = -1;

    int maxMarks = 1024;
    float markWidth = 0.275f;    ///< Metres.
    float groundOffset = 0.02f;  ///< Metres.
    float minDistance = 0.1f;    ///< Metres; nothing reads this or the next.
    int indexShift = 0;

    /// Continues the mark that ends in `lastIndex`, and returns the new end; none for a negative intensity.
    int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex);

    void OnCreate() override;
    void OnStart() override;
    void LateUpdate() override;
    void PrepareMesh() override;

private:
    struct markSection {
        Vec3 pos{0};
        Vec3 normal{0};
        Vec3 posl{0}, posr{0};  ///< The edges.
        float intensity = 0;
        int lastIndex = kNone;
    };

    void WatchWheels(const std::vector<Wheel*>& wheels);

    std::vector<markSection> skidmarks;
    int numMarks = 0;  ///< Added so far, not wrapped.
    bool updated = false;
    bool skidmake = false;  ///< The wheels that were there at the start have their marks.
};

/// Leaves a mark while the wheel of its object slides sideways.
class WheelSkidmarks : public Component {
public:
    Ref<Skidmarks> skidmarks;  ///< The scene's, unless given.
    float startSlipValue = 0.5f;

    void OnStart() override;
    void PhysicsUpdate() override;

private:
    Ref<Object> skidCaller;  ///< The car, whose speed the mark leads by.
    Ref<Wheel> wheel_col;
    int lastSkidmark = Skidmarks::kNone;
};
