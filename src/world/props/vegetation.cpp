/*
 * Grows the town's plants in code, at up to three levels of detail. Crowns, cones and fronds are
 * built from simple shapes, whose vertices are then moved or shaded in place. Trees other than
 * palms keep bark and leaves in one material slot. ModelOf builds all plants on its first call and
 * then serves them by enum value.
 */
#include "world/props/vegetation.h"

#include "world/props/surfaces.h"

namespace props {
namespace {

constexpr int kNear = 0, kMiddle = 1, kFar = 2;
constexpr Color kBark = Color::Hex(0x93694a);  // Under the leaves' texture, so that a tree is one draw.

struct Crown {
    std::uint32_t color;
    // May be negative for a bush: the crown then starts below the ground and gets no trunk.
    float trunkHeight;  ///< Metres to the underside.
    Vec3 radii;
    bool lobed = true;
};

/// A lumpy ball of leaves that is darker underneath.
void Foliage(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Color color, int segments, int rings) {
    Use(mesh, Surface::Leaves, color);
    // Remembers where this ball begins, so that Modify leaves the trunk and earlier lobes in the
    // same mesh alone.
    const size_t first = mesh.VertexCount();
    mesh.Sphere(centre, radii, segments, rings);
    mesh.Modify(first, [&](Vertex& vertex) {
        const Vec3 out = (vertex.position - centre) / radii;
        // Between -1 and 1, which moves a vertex by at most 11 % of the radius. The centre is part
        // of the formula so that the lobes of one tree get different lumps.
        const float lump = std::sin(out.x * 5 + centre.x * 3) * std::sin(out.z * 4 + out.y * 6 + centre.z);
        vertex.position += out * radii * (0.11f * lump);
        vertex.uv *= Vec2{4, 2};
        vertex.normal = Normalized(vertex.normal + kUp * 0.7f);  // Light shines through leaves.
        // From 0.7 at the bottom, where out.y is -1, to 1.08 at the top. It uses the direction
        // from before the vertex was moved.
        vertex.color = color.Shaded(Lerp(0.7f, 1.08f, out.y * 0.5f + 0.5f));
    });
}

MeshData Broadleaf(const Crown& crown, int level) {
    MeshBuilder mesh;
    const Color color = Color::Hex(crown.color);
    const Vec3 centre{0, crown.trunkHeight + crown.radii.y, 0};
    if (crown.trunkHeight > 0 && level != kFar) {
        Use(mesh, Surface::Leaves, kBark);
        // Starts below the ground and ends in the middle of the crown, where the leaves hide its
        // open top.
        mesh.Cylinder({0, -0.6f, 0}, centre, 0.06f + crown.radii.x * 0.08f, 0.1f, level == kNear ? 5 : 3, false);
    }
    if (level == kFar) {
        Use(mesh, Surface::Leaves, color.Shaded(0.9f));
        const float radius = crown.radii.x;
        // The far tree has no trunk, so its crown comes down to half the trunk's height instead.
        // For the first tree in ModelOf, the rim is at 1.1 m, the shoulder at 5.2 + 1.2 = 6.4 m
        // and the tip at 8.5 m.
        mesh.Lathe({{radius, crown.trunkHeight * 0.5f},
                    {radius, centre.y + crown.radii.y * 0.4f},
                    {0, centre.y + crown.radii.y * 1.1f}},
                   5);
        mesh.ShadeBase(0, centre.y * 1.3f, 0.5f);
    } else if (level == kMiddle || !crown.lobed) {
        Foliage(mesh, centre, crown.radii * 1.08f, color, level == kNear ? 7 : 6, level == kNear ? 4 : 3);
    } else {
        Foliage(mesh, centre + kUp * (crown.radii.y * 0.2f), crown.radii * 0.85f, color, 7, 4);
        for (int lobe = 0; lobe < 3; ++lobe) {
            // The lobes sit 125 degrees apart, each a little higher and lighter than the last.
            // They reach 0.55 + 0.6 = 1.15 crown radii from the centre, beyond the main ball's
            // 0.85, which breaks up the outline.
            const Vec3 out = Euler(0, lobe * 125.f, 0) * Vec3{0.55f, -0.42f + 0.12f * lobe, 0};
            Foliage(mesh, centre + out * crown.radii, crown.radii * 0.6f, color.Shaded(0.86f + 0.06f * lobe), 6, 3);
        }
    }
    return mesh.Data();
}

MeshData Pine(int level) {
    MeshBuilder mesh;
    if (level != kFar) {
        Use(mesh, Surface::Leaves, kBark);
        mesh.Cylinder({0, -1, 0}, {0, 2.5f, 0}, 0.3f, 0.22f, level == kNear ? 5 : 3, false);
    }
    const int tiers = std::array{4, 2, 1}[level];
    for (int tier = 0; tier < tiers; ++tier) {
        // Near pines have tiers 1.8 m apart but 3.25 m tall, the last one stretching to 11 m: the
        // first spans 1.7 to 4.95 m and the second starts at 3.5 m. The overlap hides the tips.
        // The far pine is a single cone from the ground up, as it has no trunk.
        const float bottom = (level == kFar ? 0 : 1.7f) + 7.2f * tier / tiers;
        const float top = tier + 1 == tiers ? 11 : bottom + 13.f / tiers;
        const size_t first = mesh.VertexCount();
        Use(mesh, Surface::Leaves, Color::Hex(0x3d9650));
        // Has to follow Use, which resets the texture area.
        mesh.uvMax = {5, 2};
        mesh.Cylinder(kUp * bottom, kUp * top, 3 - 2.2f * tier / tiers, 0, level == kNear ? 7 : 5, false);
        mesh.Modify(first, [&](Vertex& vertex) {
            // Darkens the tip, which lies in the shade of the tier above, and leaves the rim
            // bright.
            vertex.color = vertex.color.Shaded(vertex.position.y > bottom + 1 ? 0.7f : 1.05f);
        });
    }
    return mesh.Data();
}

/// A leaf that rises at `lift` degrees and droops to its tip.
void PalmFrond(MeshBuilder& mesh, Vec3 root, float yaw, float lift, int pieces) {
    constexpr float kLength = 4.2f, kHalfWidth = 1.15f, kDroop = 85;
    const auto turned = mesh.Push(root, {0, yaw, 0});
    Vec3 spine{0};
    // Lays a strip of vertex pairs, one more than there are pieces. From the second pair on, two
    // triangles join it to the pair before, which is why the indices go back by 2. At least one
    // piece is needed, as the count is a divisor.
    for (int piece = 0; piece <= pieces; ++piece) {
        const float along = 1.f * piece / pieces;
        const std::uint32_t left = mesh.AddVertex(spine - kRight * kHalfWidth, kUp, {0, along});
        const std::uint32_t right = mesh.AddVertex(spine + kRight * kHalfWidth, kUp, {1, along});
        if (piece > 0) {
            mesh.AddTriangle(left - 2, left, right);
            mesh.AddTriangle(left - 2, right, right - 2);
        }
        // Takes the slope at the middle of the piece. With 3 pieces and a lift of 12, the leaf
        // points down by about 2, 30 and 59 degrees in turn; with a lift of 72 it first climbs at
        // 58.
        spine += Euler(kDroop * (along + 0.5f / pieces) - lift, 0, 0) * kForward * (kLength / pieces);
    }
}

MeshData Palm(float height, int level) {
    MeshBuilder mesh;
    // The lean grows with the square of t, so the trunk leaves the ground upright and bends
    // further up. At a height of 8, its top is 0.72 m to the side and 7.6 m up.
    const auto trunkAt = [&](float t) { return Vec3{0.09f * height * t * t, height * t - 0.4f, 0}; };
    const int joints = level == kNear ? 4 : 1;
    for (int joint = 0; joint < joints; ++joint) {
        const float from = 1.f * joint / joints;
        const float to = (joint + 1.f) / joints;
        Paint(mesh, joint % 2 ? 0xa88a66 : 0x9c7d5a);
        mesh.Cylinder(trunkAt(from), trunkAt(to), Lerp(0.27f, 0.15f, from), Lerp(0.27f, 0.15f, to),
                      level == kNear ? 5 : 3, false);
    }
    const int fronds = std::array{13, 9, 5}[level];
    for (int frond = 0; frond < fronds; ++frond) {
        // Neighbouring fronds take turns at lifts of 12, 42 and 72 degrees, and the steeper ones
        // are lighter.
        const int tier = frond % 3;
        Use(mesh, Surface::Frond, kWhite.Shaded(0.78f + 0.13f * tier));
        PalmFrond(mesh, trunkAt(1), frond * 360.f / fronds, 12 + 30.f * tier, 3 - level);
    }
    return mesh.Data();
}

// Calls `make` once per level, in the order of kNear, kMiddle and kFar, which index the result.
template <class Make>
PlantModel AtAllLevels(float trunkWidth, Make make) {
    return {{make(kNear), make(kMiddle), make(kFar)}, trunkWidth};
}

PlantModel Tree(const Crown& crown) {
    return AtAllLevels(0.45f, [&](int level) { return Broadleaf(crown, level); });
}

// Fills only the near level, with the middle level's coarser ball; the other two stay empty, so a
// bush is not drawn from afar.
PlantModel Shrub(std::uint32_t color) {
    // Solid to its crown's core: a car stops at a bush as at a hedge.
    return {{Broadleaf({color, -0.35f, {1.1f, 0.8f, 1.1f}, false}, kMiddle)}, 1.2f};
}

}  // namespace

const PlantModel& ModelOf(Plant plant) {
    // Kept through exit, for a town that is still being made on a worker thread.
    static const auto& models = *new std::vector<PlantModel>{
        Tree({0x62b53f, 2.2f, {3.6f, 3.0f, 3.6f}}),
        Tree({0x9ccf3f, 2.0f, {2.8f, 3.1f, 2.8f}}),
        Tree({0xffb3d6, 1.9f, {2.9f, 2.3f, 2.9f}}),
        Tree({0xffa63a, 2.1f, {3.0f, 2.8f, 3.0f}}),
        Tree({0x78c244, 4.2f, {2.1f, 2.0f, 2.1f}}),
        Tree({0x3f9c4f, 0.5f, {1.15f, 4.0f, 1.15f}, false}),
        AtAllLevels(0.5f, Pine),
        AtAllLevels(0.4f, [](int level) { return Palm(8, level); }),
        AtAllLevels(0.4f, [](int level) { return Palm(12.5f, level); }),
        Shrub(0x5cb846),
        Shrub(0xf86fb5),
    };
    // Unchecked, so the list above has to match the order and length of the enum.
    return models[static_cast<int>(plant)];
}

}  // namespace props
