#include "game/navigation/minimap/minimap_city.h"

#include <map>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/navigation/minimap/map_texture.h"
#include "game/navigation/minimap/minimap_layer.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

namespace minimap {
namespace {

constexpr float kStation = 8;        ///< Metres between the cross-sections of a road's collider.
constexpr float kUnderRoad = 0.05f;  ///< Metres: just under the surface, so that the town's own road answers first.

/// Every road and junction as two-sided triangles a little wider than the road, at the road's own height.
CollisionMeshPtr RoadSurfaces(const RoadNetwork& network) {
    auto mesh = std::make_shared<CollisionMesh>();
    auto add = [&](Vec3 point) {
        mesh->points.push_back(point - Vec3(0, kUnderRoad, 0));
        return static_cast<uint32_t>(mesh->points.size() - 1);
    };
    for (const Road& road : network.roads) {
        const float length = road.centre.Length();
        if (length <= 0) continue;
        const int steps = std::max(1, static_cast<int>(std::ceil(length / kStation)));
        uint32_t lastLeft = 0, lastRight = 0;
        for (int i = 0; i <= steps; ++i) {
            const float at = length * static_cast<float>(i) / static_cast<float>(steps);
            const PathPose pose = road.centre.PoseAt(at);
            const uint32_t left = add(pose.Shifted(-(road.KerbOffset(Side::Left, at) + kTapMargin)).position);
            const uint32_t right = add(pose.Shifted(road.KerbOffset(Side::Right, at) + kTapMargin).position);
            if (i > 0) mesh->indices.insert(mesh->indices.end(), {lastLeft, lastRight, right, lastLeft, right, left});
            lastLeft = left;
            lastRight = right;
        }
    }
    // A junction is a fan from its middle through the edges of its arms' mouths, which run clockwise.
    for (const Junction& junction : network.junctions) {
        if (junction.arms.empty()) continue;
        const uint32_t middle = add(junction.position);
        std::vector<uint32_t> rim;
        for (const JunctionArm& arm : junction.arms) {
            const float half = arm.halfWidth + kTapMargin;
            rim.push_back(add(arm.mouth.Shifted(-half).position));
            rim.push_back(add(arm.mouth.Shifted(half).position));
        }
        for (size_t i = 0; i < rim.size(); ++i)
            mesh->indices.insert(mesh->indices.end(), {middle, rim[i], rim[(i + 1) % rim.size()]});
    }
    return mesh;
}

/// Built once per city: the road network never changes.
CollisionMeshPtr RoadSurfacesOf(const City& city) {
    static std::map<std::string, CollisionMeshPtr> surfaces;
    CollisionMeshPtr& found = surfaces[city.Name()];
    if (!found) found = RoadSurfaces(city.Roads());
    return found;
}

/// Ten metres a side, flat, its picture once across, and `reach` times as far each way with the picture's edge drawn
/// on beyond it.
MeshPtr UnitPlane(Vec2 tiling, float reach = 1) {
    MeshData data;
    const Vec2 min(-5), max(5);
    for (const Vec2& corner : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
        const Vec2 uv = ((corner - min) / (max - min) - 0.5f) * reach + 0.5f;
        data.vertices.push_back({.position = {corner.x * reach, 0, corner.y * reach}, .uv = uv * tiling});
    }
    data.slots.push_back({0, 1, 2, 0, 2, 3});
    return Mesh::Create(std::move(data));
}

/// How far a map picture that does not repeat is drawn on past its edge, in its own widths: its coast, river and land
/// run on to the edges of the widest screen at the full map's farthest zoom, instead of stopping at a straight line.
constexpr float kPictureReach = 5;

}  // namespace

int Layer() {
    static const bool named = [] {
        NameLayer(kLayer, kLayerName);
        for (int other = 0; other < 32; ++other) physics::SetLayersMeet(kLayer, other, false);
        return true;
    }();
    (void)named;
    return kLayer;
}

Object& BuildMapPlane(Object& parent, const TexturePtr& texture, Vec2 tiling) {
    Object& plane = parent.AddChild(texture ? "MapPlane" : "GridPlane");
    MaterialPtr material = Material::Unlit(kWhite, texture, tiling == Vec2(1) ? Blend::Opaque : Blend::Alpha);
    material->fog = false;
    if (tiling != Vec2(1)) material->SetVector("_MainTex_ST", Vec4(tiling, 0, 0));
    const bool edged = texture && !texture->repeat && tiling == Vec2(1);
    MeshRenderer& renderer = AddMesh(plane, UnitPlane(Vec2(1), edged ? kPictureReach : 1), material);
    renderer.castsShadows = false;
    plane.SetLayer(Layer(), true);
    return plane;
}

const TexturePtr& GridTexture() {
    static const TexturePtr grid = Texture::Generate(64, 64, [](Vec2 uv) {
        const Vec2 edge = glm::min(uv, 1.f - uv) * 64.f;
        const bool line = std::min(edge.x, edge.y) < 1.5f;
        return Color{1, 1, 1, line ? 0.35f : 0};
    });
    return grid;
}

Object& BuildMinimapRoads(Object& parent, const City& city) {
    Object& copy = parent.AddChild("MinimapCity");
    copy.AddChild("SM_Minimap_Roads").Add<MeshCollider>(RoadSurfacesOf(city));
    copy.SetLayer(Layer(), true);
    return copy;
}

Object& BuildMinimapCity(Object& parent, const City& city, const CityMapPicture& picture) {
    Object& copy = BuildMinimapRoads(parent, city);
    Object& plane = BuildMapPlane(copy, picture.texture);
    const Vec2 middle = (picture.min + picture.max) / 2.f, size = picture.max - picture.min;
    plane.SetPosition({middle.x, 0, middle.y});
    plane.SetLocalScale({size.x / 10, 1, size.y / 10});
    return plane;
}

}  // namespace minimap
