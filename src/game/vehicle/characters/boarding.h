#pragma once

#include "engine/scene/component.h"

class Animator;
class AnimatorState;

/// The clips with which the `Figure` on an animator's object gets into and out of the player's car. The caller adds
/// the ways between them.
namespace boarding {

AnimatorState& AddStanding(Animator& animator);
AnimatorState& AddWalkToDoor(Animator& animator);
AnimatorState& AddGettingIn(Animator& animator);
AnimatorState& AddGettingOut(Animator& animator);

/// Metres along the ground; huge without a car.
float DistanceToDoor(const Object& figure);
/// Turns a figure towards a point, keeping it upright.
void Face(Object& figure, Vec3 point);
/// The point on the ground under or a little above `point`, lifted clear of it; `point` itself without ground.
Vec3 SnapToGround(Vec3 point, float reach, uint32_t layers);

}  // namespace boarding

/// Shows or hides a figure while its animator keeps running.
class CharacterToggleMesh : public Component {
public:
    void Toggle(bool on) {
        for (Object* part : Self().Children()) part->SetActive(on);
    }
    bool IsShown() const { return Self().ChildCount() > 0 && Self().Child(0).IsActive(); }
};
