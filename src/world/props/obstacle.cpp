/*
 * Places furniture in the scene, sharing one GPU mesh per kind of piece. The mesh is created at
 * first use and kept in a static map without a lock, so calls must not overlap.
 */
#include "world/props/obstacle.h"

#include <map>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "world/props/surfaces.h"

Object& props::AddObstacle(Object& parent, Furniture piece, const Pose& pose, float mass) {
    constexpr float kDrawDistance = 160;  // Metres.
    static std::map<Furniture, MeshPtr> meshes;
    const FurnitureModel& model = ModelOf(piece);
    MeshPtr& mesh = meshes[piece];
    if (!mesh) mesh = Mesh::Create(model.mesh);

    Object& object = parent.AddChild("Obstacle").SetPose(pose);
    AddMesh(object, mesh, SurfaceMaterials()).drawDistance = kDrawDistance;
    // The box is centred on its own origin while the model stands on its foot, hence the lift by
    // half the height.
    if (model.solid.y > 0) object.Add<BoxCollider>(model.solid, kUp * (model.solid.y / 2));
    if (mass > 0) object.Add<Body>().SetMass(mass);
    return object;
}
