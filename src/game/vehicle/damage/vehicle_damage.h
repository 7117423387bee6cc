#pragma once

#include "engine/scene/component.h"

class AudioSource;
class MeshRenderer;

/// Notes where and how hard the car was last hit. It deforms nothing: the car keeps its shape, whatever the hit.
class VehicleDamage : public Component {
public:
    float maxMoveDelta = 1;           ///< Metres a dent could go.
    float maxCollisionStrength = 50;  ///< m/s.
    float YforceDamp = 0.1f;          ///< The share of vertical speed that counts.
    float demolutionRange = 0.5f;     ///< Metres around a hit that it would reach.
    float impactDirManipulator = 0;
    std::vector<Ref<MeshRenderer>> optionalMeshList;  ///< The meshes a hit would reach; empty means all of the car's.
    Ref<AudioSource> crashSound;

    Vec3 colPointToMe{0};
    float colStrength = 0;  ///< m/s.

    /// A force from outside, such as a blast, as a share of the strongest the car would feel: 0..1.
    static float OnMeshForce(Vec3 origin, float force);
    static float OnMeshForce(Vec4 originAndForce) { return OnMeshForce(Vec3(originAndForce), originAndForce.w); }

    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    std::vector<Ref<MeshRenderer>> meshfilters;
    float sqrDemRange = 0;
};
