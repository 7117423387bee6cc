/*
 * Checks what becomes of a mesh's CPU copy once the mesh is drawn, left undrawn or waiting to be
 * uploaded. A mesh that asked to drop its copy must lose it after drawing yet still appear and
 * keep its bounds. Otherwise Data must return the original vertices and indices bit for bit,
 * however the mesh stored them in the meantime. Most checks run real frames first, since drawing
 * is what sets the change off.
 */
#include <cstring>

#include "engine/platform/frame_runner.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace {

using MeshCopyTest = EngineTest;

MeshPtr Box() {
    MeshBuilder builder;
    builder.Box(Vec3(0), Vec3(2));
    return builder.Build();
}

// The thresholds leave room for small colour differences but reject the blue box and a white one,
// whose green and blue are high too.
bool RedAtCentre() {
    const TexturePtr frame = render::ReadFrame();
    const Color pixel = frame->Pixel(frame->Width() / 2, frame->Height() / 2);
    return pixel.r > 0.8f && pixel.g < 0.2f && pixel.b < 0.2f;
}

TEST_F(MeshCopyTest, AMeshDrawnOnlyGivesUpItsCpuCopyOnceDrawnAndStillDraws) {
    const MeshPtr drawn = Box(), unseen = Box(), kept = Box();
    drawn->DropCpuCopyOnUpload();
    unseen->DropCpuCopyOnUpload();
    // Taken by value before any frame, so it can be compared after the geometry is gone.
    const Bounds bounds = drawn->LocalBounds();
    LoadScene([&](Object& root) {
        root.AddChild("Camera").Add<Camera>();
        AddMesh(root.AddChild("Drawn", {0, 0, 6}), drawn, Material::Unlit({1, 0, 0, 1}));
        AddMesh(root.AddChild("Kept", {6, 0, 6}), kept, Material::Unlit({0, 0, 1, 1}));
        // At 900 m with a draw distance of 50 this box is never drawn, so its request to drop the
        // copy must stay pending.
        AddMesh(root.AddChild("Unseen", {0, 0, 900}), unseen, Material::Unlit()).drawDistance = 50;
    });

    // The second frame shows that drawing does not depend on a copy given up after the first.
    for (int frame = 0; frame < 2; ++frame) {
        RunGameFrame(1.f / 30, true);
        EXPECT_TRUE(RedAtCentre()) << "frame " << frame;
    }
    EXPECT_TRUE(drawn->Data().vertices.empty());
    EXPECT_TRUE(drawn->Data().slots.empty());
    EXPECT_EQ(drawn->LocalBounds().min, bounds.min);
    EXPECT_EQ(drawn->LocalBounds().max, bounds.max);
    // What was never drawn, and what did not ask, keep their geometry.
    EXPECT_EQ(unseen->Data().vertices.size(), kept->Data().vertices.size());
    // Without this, the size comparison above would also pass if both meshes had been emptied.
    EXPECT_FALSE(kept->Data().vertices.empty());
}

/// Corners that share a few normals, texture places and colours, as a town's do, in two slots.
MeshData Corners(std::uint32_t count) {
    // The last two normals are equal under == but differ in the sign of a zero, so packing that
    // merges equal values by == would lose a bit.
    const Vec3 normals[] = {{0, 1, 0}, {-0.f, 0, 1}, {0, 0, 1}};
    const Vec2 uvs[] = {{0, 0}, {0.25f, 1}, {1, 0.5f}, {0.1f, 0.3f}, {0.7f, 0.9f}};
    const Color colors[] = {{1, 1, 1, 1}, {0.2f, 0.4f, 0.6f, 1}};
    MeshData data;
    data.slots.resize(2);
    for (std::uint32_t i = 0; i < count; ++i) {
        data.vertices.push_back({.position = {i * 0.37f, std::sin(float(i)), -0.f},
                                 .normal = normals[i % 3],
                                 .uv = uvs[i % 5],
                                 .color = colors[i % 2],
                                 .glow = i % 7 == 0 ? 0.5f : 0});
        // Each corner from the third on closes a triangle with the two before it, and the slots
        // take turns: corner 2 adds 0, 1, 2 to slot 0, and corner 3 adds 1, 2, 3 to slot 1.
        if (i >= 2) data.slots[i % 2].insert(data.slots[i % 2].end(), {i - 2, i - 1, i});
    }
    return data;
}

TEST_F(MeshCopyTest, AMeshThatKeepsItsCopyReadsBackExactlyWhatItWasGiven) {
    // Drawn, it keeps its copy packed, and so does one that no camera draws for a while; a second change marks a mesh
    // that is redrawn often, which stays as it is.
    const MeshData original = Corners(1000);
    const MeshPtr drawn = Mesh::Create(original), unseen = Mesh::Create(original), changing = Mesh::Create();
    // Create was the first time this mesh got its data, so this call is the second change.
    changing->SetData(original);
    LoadScene([&](Object& root) {
        root.AddChild("Camera").Add<Camera>();
        // The corners run about 370 m along x, so starting at -150 lays them across the camera's
        // line of sight.
        AddMesh(root.AddChild("Drawn", {-150, 0, 60}), drawn, {Material::Unlit(), Material::Unlit()});
        AddMesh(root.AddChild("Changing", {-150, 2, 60}), changing, {Material::Unlit(), Material::Unlit()});
        AddMesh(root.AddChild("Unseen", {0, 0, 900}), unseen, {Material::Unlit(), Material::Unlit()}).drawDistance = 50;
    });
    // 70 frames make about 2.3 seconds of game time, during which the unseen mesh goes undrawn.
    for (int frame = 0; frame < 70; ++frame) RunGameFrame(1.f / 30, true);
    for (const MeshPtr& mesh : {drawn, unseen, changing}) {
        const MeshData& data = mesh->Data();
        ASSERT_EQ(data.vertices.size(), original.vertices.size());
        EXPECT_EQ(std::memcmp(data.vertices.data(), original.vertices.data(), data.vertices.size() * sizeof(Vertex)),
                  0);
        EXPECT_EQ(data.slots, original.slots);
    }
}

TEST_F(MeshCopyTest, AMeshWaitingForTheGpuGivesBackExactlyWhatItWasGiven) {
    // The second has more corners than a packed copy can name, so it waits as it is.
    for (const std::uint32_t count : {1000u, 70000u}) {
        const MeshData original = Corners(count);
        const MeshPtr mesh = Mesh::Create(original);
        // No frame runs in this test, so the mesh is still waiting when Data is read and must hand
        // back everything.
        mesh->DropCpuCopyOnUpload();
        const MeshData& data = mesh->Data();
        ASSERT_EQ(data.vertices.size(), original.vertices.size()) << count;
        EXPECT_EQ(std::memcmp(data.vertices.data(), original.vertices.data(), count * sizeof(Vertex)), 0) << count;
        EXPECT_EQ(data.slots, original.slots) << count;
    }
}

}  // namespace
