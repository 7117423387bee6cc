/*
 * Checks that MeshBuilder output depends only on the transform in force, not on those set before
 * it, and that walled boxes follow the same transforms as drawn geometry. Meshes from a builder
 * that switches transforms are compared bit for bit with ones assembled from single-transform
 * builders. The walled box is compared by its bounds, within a small tolerance.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

namespace {

// The sizes are compared first, so memcmp never reads past the shorter array. Comparing bytes
// tells -0 from 0, which == would not.
bool SameBits(const MeshData& a, const MeshData& b) {
    return a.vertices.size() == b.vertices.size() && a.slots == b.slots &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0;
}

void Shapes(MeshBuilder& mesh, const MeshData& part) {
    mesh.Triangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    mesh.Box({0, 1, 2}, {1, 2, 3});
    mesh.Append(part);
}

// A builder works out a transform's normals and winding once for many corners: each transform, however it is set,
// must build exactly what a builder that only ever had that transform builds.
TEST(MeshBuilderTest, EachTransformBuildsAsIfItWereTheOnlyOne) {
    MeshBuilder partBuilder;
    partBuilder.Cylinder({0, 0, 0}, {0, 2, 0}, 0.5f, 0.3f, 6);
    // A second slot makes Append carry over more than one list of indices.
    partBuilder.slot = 1;
    partBuilder.Sphere({0, 3, 0}, {1, 0.5f, 1}, 6, 4);
    const MeshData part = partBuilder.Data();

    // This equals the identity under ==, as -0 == 0, but can give zeros of the other sign. A
    // builder that compared transforms by value could wrongly reuse the identity's results.
    Mat4 negativeZero(1);
    negativeZero[1][0] = -0.f;
    const Mat4 transforms[] = {
        Mat4(1),
        glm::rotate(glm::translate(Mat4(1), {3, 0, -2}), 0.7f, Vec3(0, 1, 0)),
        glm::scale(Mat4(1), {-1, 1, 1}),
        negativeZero,
        glm::scale(glm::rotate(Mat4(1), -1.2f, Vec3(1, 0, 0)), {2, 0.5f, 1}),
        Mat4(1),
    };

    MeshBuilder all;
    MeshData expected;
    for (const Mat4& transform : transforms) {
        MeshBuilder alone;
        alone.transform = transform;
        Shapes(alone, part);
        all.transform = transform;
        const MeshData& one = alone.Data();
        // Taken before the insert, this is where the part's corners will start, and its indices
        // shift by it.
        const auto first = static_cast<std::uint32_t>(expected.vertices.size());
        expected.vertices.insert(expected.vertices.end(), one.vertices.begin(), one.vertices.end());
        expected.slots.resize(std::max(expected.slots.size(), one.slots.size()));
        for (size_t slot = 0; slot < one.slots.size(); ++slot) {
            for (std::uint32_t index : one.slots[slot]) expected.slots[slot].push_back(first + index);
        }
        Shapes(all, part);
    }
    EXPECT_TRUE(SameBits(all.Data(), expected));

    // Within a scope and after it.
    MeshBuilder scoped, plain;
    {
        // The scope needs a name: as an unnamed temporary it would end at once, before Shapes
        // runs.
        const MeshBuilder::Scope mirror = scoped.Push(Vec3(1, 0, 0), Vec3(0, 30, 0), {-1, 1, 1});
        Shapes(scoped, part);
    }
    Shapes(scoped, part);
    // Read from the right, a point is mirrored, then turned, then moved, which is the order Push
    // must follow.
    plain.transform =
        glm::scale(glm::translate(Mat4(1), {1, 0, 0}) * glm::mat4_cast(Euler(Vec3(0, 30, 0))), {-1, 1, 1});
    Shapes(plain, part);
    plain.transform = Mat4(1);
    Shapes(plain, part);
    EXPECT_TRUE(SameBits(scoped.Data(), plain.Data()));
}

}  // namespace

namespace {

// The walls that hide what lies behind them must stand where the builder draws them, and go with the mesh built.
TEST(MeshBuilderTest, AWalledBoxGoesWhereTheTransformPutsItIntoTheMeshBuilt) {
    MeshBuilder builder;
    {
        const auto placed = builder.Push({100, 0, 50}, {0, 90, 0});
        // The walled box is given by the middle of its base and Box by its centre: 2 + 6 / 2 = 5,
        // so both describe the same block.
        builder.NoteWalledBox({0, 2, 4}, {10, 6, 8});
        builder.Box({0, 5, 4}, {10, 6, 8});
    }
    const MeshPtr mesh = builder.Build();
    ASSERT_EQ(mesh->walledBoxes.size(), 1u);
    Bounds walls;
    // The bits of i pick one of the eight corners of a unit box that is centred in x and z and
    // stands on y = 0.
    for (int i = 0; i < 8; ++i) {
        walls.Include(Vec3(mesh->walledBoxes[0] * Vec4(i & 1 ? 0.5f : -0.5f, i & 2 ? 1 : 0, i & 4 ? 0.5f : -0.5f, 1)));
    }
    EXPECT_NEAR(glm::distance(walls.min, mesh->LocalBounds().min), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(walls.max, mesh->LocalBounds().max), 0, 1e-4f);
    EXPECT_TRUE(builder.Build()->walledBoxes.empty()) << "the next mesh of the builder starts without them";
}

}  // namespace
