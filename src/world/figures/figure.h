#pragma once

#include "engine/scene/component.h"
#include "world/figures/figure_look.h"

/// A jointed person standing on their object's origin and facing +Z. It only poses the limbs: whoever moves the object
/// gets a walk that matches the ground covered, and a quiet idle while it stands still.
class Figure : public Component {
public:
    static constexpr float kHipHeight = 0.86f;  ///< Metres, on a person of the default height.

    /// An arm or a leg.
    struct Limb {
        Ref<Object> upper, lower;
    };

    float sitting = 0;   ///< 0..1. At 1 the hips rest on the origin, with the legs ahead.
    float reaching = 0;  ///< 0..1: both hands forward, as on a wheel or a door.
    bool waving = false;
    bool walks = true;      ///< Turn it off for somebody who is carried along, as in a car.
    float forcedSpeed = 0;  ///< Metres a second; above 0 it walks at that pace even on the spot.

    Ref<Object> hips, head;
    Limb arms[2], legs[2];  ///< Left, then right.

    void OnEnable() override;
    void LateUpdate() override;

private:
    void FollowGround(float seconds);
    void PoseLimbs(int side);

    Vec3 lastPosition{0};
    float stride = 0;  ///< 0 standing, 1 walking, more running.
    float phase = 0;   ///< Radians of the walk cycle.
    float age = 0;     ///< Seconds.
    float wave = 0;
};

/// Builds a person as children of `root`, and gives `root` their `Figure`.
Figure& BuildFigure(Object& root, const FigureLook& look);

/// People who look alike share their meshes, which are kept once made. This lets go of those that no one in a scene
/// wears any more, as a city that goes leaves them; it returns how many looks it let go.
int ReleaseUnusedFigureMeshes();
/// How many looks have meshes made.
int SharedFigureMeshCount();
