#include "engine/platform/frame_runner.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace {

/// A sunlit field seen from a little above it, and a tall post out of the camera's sight.
struct Field {
    MeshRenderer* post = nullptr;
    Light* sun = nullptr;
};

Field BuildField(Vec3 postAt) {
    Field field;
    Object& root = Object::Create("Field");
    root.Add<Atmosphere>();
    MeshBuilder ground;
    ground.Ground({0, 0, 0}, {200, 200});
    AddMesh(root.AddChild("Ground"), ground.Build(), Material::Lit(Color::Hex(0xb0b0b0))).castsShadows = false;
    MeshBuilder post;
    post.Box({0, 6, 0}, {1.5f, 12, 1.5f});
    field.post = &AddMesh(root.AddChild("Post", postAt), post.Build(), Material::Lit());
    field.sun = &root.AddChild("Sun").Add<Light>();
    root.AddChild("Camera", {0, 2.5f, 0}, {20, 0, 0}).Add<Camera>();
    return field;
}

struct Frame {
    int drawCalls = 0;
    float brightness = 0;  ///< The lower half's mean, where the field is.
};

/// The second of two frames: the first gets the kinds of surface ready, out of sight.
Frame Draw() {
    RunGameFrame(1.f / 30, true);
    RunGameFrame(1.f / 30, true);
    Frame frame{render::LastFrameStats().drawCalls};
    const TexturePtr picture = render::ReadFrame();
    const int top = picture->Height() / 2;
    for (int y = top; y < picture->Height(); ++y) {
        for (int x = 0; x < picture->Width(); ++x) frame.brightness += picture->Pixel(x, y).Rgb().g;
    }
    frame.brightness /= static_cast<float>((picture->Height() - top) * picture->Width());
    return frame;
}

class ShadowCastersTest : public EngineTest {};

TEST_F(ShadowCastersTest, ACasterOutOfSightCastsOnlyWhereItsShadowFallsInView) {
    struct Case {
        const char* sun;
        float yaw;  ///< Degrees: 0 shines the way the camera looks, from behind it.
        Vec3 post;
        bool shadowInView;
    };
    // The camera stands at the origin and looks along +z; a post beside its view shades only the view's edge.
    for (const Case& test :
         {Case{"behind the camera", 0, {0, 0, -2}, true}, Case{"ahead of the camera", 180, {0, 0, -2}, false},
          Case{"from the left, the post beside the view", 90, {-14, 0, 5}, true}}) {
        SCOPED_TRACE(test.sun);
        Field field;
        LoadScene([&](Object&) { field = BuildField(test.post); }, test.sun);
        field.sun->Self().SetLocalEuler({35, test.yaw, 0});
        const Frame with = Draw();
        field.post->SetEnabled(false);
        const Frame without = Draw();

        // The post itself is never in view: what it adds is its shadow's draw, and where that falls, the shade.
        EXPECT_EQ(with.drawCalls - without.drawCalls, test.shadowInView ? 1 : 0);
        if (test.shadowInView) {
            EXPECT_LT(with.brightness, without.brightness - 0.01f);
        } else {
            EXPECT_NEAR(with.brightness, without.brightness, 1e-4f);
        }
    }
}

}  // namespace
