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

bool RedAtCentre() {
    const TexturePtr frame = render::ReadFrame();
    const Color pixel = frame->Pixel(frame->Width() / 2, frame->Height() / 2);
    return pixel.r > 0.8f && pixel.g < 0.2f && pixel.b < 0.2f;
}

TEST_F(MeshCopyTest, AMeshDrawnOnlyGivesUpItsCpuCopyOnceDrawnAndStillDraws) {
    const MeshPtr drawn = Box(), unseen = Box(), kept = Box();
    drawn->DropCpuCopyOnUpload();
    unseen->DropCpuCopyOnUpload();
    const Bounds bounds = drawn->LocalBounds();
    LoadScene([&](Object& root) {
        root.AddChild("Camera").Add<Camera>();
        AddMesh(root.AddChild("Drawn", {0, 0, 6}), drawn, Material::Unlit({1, 0, 0, 1}));
        AddMesh(root.AddChild("Kept", {6, 0, 6}), kept, Material::Unlit({0, 0, 1, 1}));
        AddMesh(root.AddChild("Unseen", {0, 0, 900}), unseen, Material::Unlit()).drawDistance = 50;
    });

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
    EXPECT_FALSE(kept->Data().vertices.empty());
}

}  // namespace
