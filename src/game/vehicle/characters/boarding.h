#pragma once

#include <optional>

#include "engine/scene/component.h"

class Animator;
class AnimatorState;
class MeshRenderer;
class VehicleCharacterSettings;

/// The clips with which the `Figure` on an animator's object gets into and out of the player's car. The caller adds
/// the ways between them.
namespace boarding {

AnimatorState& AddStanding(Animator& animator);
AnimatorState& AddWalkToDoor(Animator& animator);
AnimatorState& AddGettingIn(Animator& animator);
AnimatorState& AddGettingOut(Animator& animator);

/// Metres along the ground to the player's car's doorway; huge without a car.
float DistanceToDoor(const Object& figure);
float DistanceToDoor(const Object& figure, const VehicleCharacterSettings& car);
/// Turns a figure towards a point, keeping it upright.
void Face(Object& figure, Vec3 point);
/// Where a ray from a little above `point` along `down` meets the ground; nothing without ground.
std::optional<Vec3> GroundUnder(Vec3 point, float reach, uint32_t layers, Vec3 down = -kUp);
/// That ground lifted clear of it; `point` itself without ground.
Vec3 SnapToGround(Vec3 point, float reach, uint32_t layers, Vec3 down = -kUp);

}  // namespace boarding

/// Shows or hides a figure's meshes while its animator keeps running.
class CharacterToggleMesh : public Component {
public:
    /// The renderers of the figure's parts, on its object and its active children.
    std::vector<Ref<MeshRenderer>> meshes;

    void Toggle(bool on);
    bool IsShown() const;

    // Taken when the figure is made rather than on its first frame: an instructor who is already seated is hidden in
    // the very frame that makes them, and would otherwise be seen walking into the car.
    void OnCreate() override;

protected:
    bool collected = false;
};
