#include <algorithm>
#include <numeric>

#include "engine/platform/frame_runner.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/text/world_text.h"
#include "street_corner.h"
#include "support/engine_test.h"

namespace {

/// Counts the pixels of a frame that pass a test. Rows run from the top down.
struct Census {
    int skyLit = 0;   ///< In the top tenth, bright blue.
    int warmLit = 0;  ///< Lamp-coloured: lit windows.
    int black = 0;    ///< A hole in the picture.
};

Census Count(const Texture& frame) {
    Census census;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const Color pixel = frame.Pixel(x, y);
            if (pixel.r + pixel.g + pixel.b < 0.01f) ++census.black;
            if (y < frame.Height() / 10 && pixel.b > 0.7f && pixel.b > pixel.r + 0.2f) ++census.skyLit;
            if (pixel.r > 0.85f && pixel.g > 0.65f && pixel.b < 0.65f && pixel.r > pixel.b + 0.25f) ++census.warmLit;
        }
    }
    return census;
}

class StreetCornerTest : public EngineTest {
protected:
    /// Draws the street at that time of day; PARDOVIX_STREET names a folder to keep the pictures in.
    static Census Draw(bool night) {
        street_corner::SetTime(night);
        RunGameFrame(1.f / 30, true);
        if (const char* folder = std::getenv("PARDOVIX_STREET")) {
            render::Capture(std::string(folder) + (night ? "/street_night.png" : "/street_day.png"));
        }
        return Count(*render::ReadFrame());
    }
};

TEST_F(StreetCornerTest, NightLightsTheWindowsUnderADarkSkyThatDayLeavesBlue) {
    LoadScene([](Object&) { street_corner::Build(); });
    const int pixels = 1280 * 720;
    const Census day = Draw(false), night = Draw(true);

    // The moon is the only light in the night sky.
    EXPECT_GT(day.skyLit, pixels / 40);
    EXPECT_LT(night.skyLit, day.skyLit / 50);
    // Some walls are cream by day; at night the windows outshine them all.
    EXPECT_GT(night.warmLit, 2 * day.warmLit + pixels / 50);
    for (const Census& census : {day, night}) {
        EXPECT_LT(census.black, pixels / 1000);
    }
}

/// Draws a frame without moving the clock, and reads it back.
TexturePtr DrawAgain() {
    const glm::ivec2 size(platform::ScreenSize());
    window::OpenOffscreen();
    render::DrawFrame(size.x, size.y);
    return render::ReadFrame();
}

int DifferentPixels(const Texture& one, const Texture& other) {
    int different = 0;
    for (int y = 0; y < one.Height(); ++y) {
        for (int x = 0; x < one.Width(); ++x) different += one.Pixel(x, y) != other.Pixel(x, y);
    }
    return different;
}

// The first frame after a load also draws a speck of every kind of surface, in every light it may come into, so that
// software GL builds their shaders then; none of that may show.
TEST_F(StreetCornerTest, GettingShadersReadyLeavesNoTraceInTheFrame) {
    LoadScene([](Object&) { street_corner::Build(); });
    for (const bool night : {false, true}) {
        street_corner::SetTime(night);
        render::WarmUp();
        const TexturePtr warming = DrawAgain();
        EXPECT_EQ(DifferentPixels(*warming, *DrawAgain()), 0) << (night ? "night" : "day");
    }
}

// Once a level has gone its programs go too; whatever is drawn next links and warms up again what it needs, and looks
// as it did. Nothing may draw with a program deleted from under it.
TEST_F(StreetCornerTest, ForgettingTheProgramsLinksThemAgainAndDrawsAlike) {
    LoadScene([](Object&) { street_corner::Build(); });
    for (const bool night : {false, true}) {
        street_corner::SetTime(night);
        RunGameFrame(1.f / 30, true);
        const TexturePtr before = DrawAgain();
        const int linked = render::ProgramCount();
        render::ForgetWorldShaders();
        EXPECT_LT(render::ProgramCount(), linked / 2) << (night ? "night" : "day");
        const TexturePtr warming = DrawAgain();
        EXPECT_EQ(DifferentPixels(*before, *warming), 0) << (night ? "night" : "day");
        EXPECT_EQ(DifferentPixels(*before, *DrawAgain()), 0) << (night ? "night" : "day");
        EXPECT_GE(render::ProgramCount(), linked / 2);
    }
}

// A menu that draws no world lets the shadow and lamp maps go, and the GPU's copies of the pictures loaded by path:
// when the world comes back, each is made again from what is kept and the frame is the same, shadows and lamps too.
TEST_F(StreetCornerTest, LettingTheMapsAndPicturesGoMakesThemAgainAndDrawsAlike) {
    LoadScene([](Object&) { street_corner::Build(); });
    for (const bool night : {false, true}) {
        street_corner::SetTime(night);
        RunGameFrame(1.f / 30, true);
        const TexturePtr before = DrawAgain();
        const int linked = render::ProgramCount();
        render::ForgetWorldMaps();
        Texture::ForgetLoadedOnGpu();
        EXPECT_EQ(DifferentPixels(*before, *DrawAgain()), 0) << (night ? "night" : "day");
        EXPECT_EQ(DifferentPixels(*before, *DrawAgain()), 0) << (night ? "night" : "day");
        EXPECT_EQ(render::ProgramCount(), linked) << "the programs stay";
    }
}

// Behind a cover, as behind the loading screen, the cameras draw no world while shaders are being got ready, a few a
// frame; once a frame finds none left to build the world is drawn again, exactly as it is without the cover.
TEST_F(StreetCornerTest, BehindACoverShadersGetReadyBeforeTheWorldIsDrawnAsWithout) {
    LoadScene([](Object&) { street_corner::Build(); });
    for (const bool night : {false, true}) {
        street_corner::SetTime(night);
        const TexturePtr uncovered = DrawAgain();
        render::ForgetWorldShaders();
        render::SetWorldCovered(true);
        const TexturePtr warming = DrawAgain();
        EXPECT_TRUE(render::IsWarmingUp()) << (night ? "night" : "day");
        EXPECT_GT(DifferentPixels(*uncovered, *warming), warming->Width() * warming->Height() / 2);
        for (int frame = 0; frame < 200 && render::IsWarmingUp(); ++frame) DrawAgain();
        EXPECT_FALSE(render::IsWarmingUp()) << (night ? "night" : "day");
        EXPECT_EQ(DifferentPixels(*uncovered, *DrawAgain()), 0) << (night ? "night" : "day");
        render::SetWorldCovered(false);
        EXPECT_FALSE(render::IsWarmingUp());
        EXPECT_EQ(DifferentPixels(*uncovered, *DrawAgain()), 0) << (night ? "night" : "day");
    }
}

/// A budget so small that each frame gets one shader ready, whatever the machine.
constexpr double kOneAFrame = 0.01;

// The warm-up behind a cover is spread over frames and says how far it has come, so that a loading screen keeps
// moving; all is ready before the cover lifts, and nothing is left to the frames in view.
TEST_F(StreetCornerTest, BehindACoverTheWarmUpTakesAFrameAKindAndReportsItsProgress) {
    LoadScene([](Object&) { street_corner::Build(); });
    street_corner::SetTime(true);
    DrawAgain();
    render::ForgetWorldShaders();
    render::SetWarmUpBudget(kOneAFrame);
    render::SetWorldCovered(true);
    EXPECT_EQ(render::WarmUpProgress(), 1);  // Nothing found yet.
    std::vector<float> progress;
    for (int frame = 0; frame < 200 && (progress.empty() || render::IsWarmingUp()); ++frame) {
        DrawAgain();
        progress.push_back(render::WarmUpProgress());
    }
    ASSERT_FALSE(render::IsWarmingUp());
    EXPECT_GE(progress.size(), 8u);
    EXPECT_LT(progress.front(), 0.25f);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    render::SetWorldCovered(false);
    DrawAgain();
    EXPECT_EQ(render::LastFrameStats().surfacesReadiedInView, 0);
}

// A frame behind the cover that leaves the picture as the bare background, while it gets surfaces ready, is not
// counted as the camera's: a view that draws only now and then, such as the minimap, waits on for a whole picture.
TEST_F(StreetCornerTest, OnlyAFrameThatDrewTheWorldCountsAsTheCamerasPicture) {
    LoadScene([](Object&) { street_corner::Build(); });
    DrawAgain();
    const Camera* camera = Camera::Main();
    ASSERT_TRUE(camera);
    const int before = camera->drawnFrames;
    render::ForgetWorldShaders();
    render::SetWarmUpBudget(kOneAFrame);
    render::SetWorldCovered(true);
    DrawAgain();
    ASSERT_TRUE(render::IsWarmingUp());
    EXPECT_EQ(camera->drawnFrames, before);
    // Once its surfaces are ready, the world is drawn behind the cover too, and every frame in view counts.
    for (int frame = 0; frame < 200 && camera->drawnFrames == before; ++frame) DrawAgain();
    EXPECT_FALSE(render::IsWarmingUp());
    EXPECT_GT(camera->drawnFrames, before);
    render::SetWorldCovered(false);
    const int shown = camera->drawnFrames;
    DrawAgain();
    EXPECT_EQ(camera->drawnFrames, shown + 1);
}

// A cover lifted before the shaders are ready leaves the rest to the frames in view: a few each, never all in one,
// which would stall that frame for seconds.
TEST_F(StreetCornerTest, WhatACoverLiftedTooEarlyLeftIsGotReadyAFewAFrame) {
    LoadScene([](Object&) { street_corner::Build(); });
    street_corner::SetTime(true);
    DrawAgain();
    render::ForgetWorldShaders();
    render::SetWarmUpBudget(kOneAFrame);
    render::SetWorldCovered(true);
    DrawAgain();
    ASSERT_TRUE(render::IsWarmingUp());
    render::SetWorldCovered(false);
    std::vector<int> readied;
    for (int frame = 0; frame < 200; ++frame) {
        DrawAgain();
        readied.push_back(render::LastFrameStats().surfacesReadiedInView);
        if (readied.back() == 0) break;
    }
    ASSERT_EQ(readied.back(), 0) << "the warm-up never ended";
    EXPECT_GE(readied.size(), 8u);
    EXPECT_LE(*std::ranges::max_element(readied), 2);
    DrawAgain();
    EXPECT_EQ(render::LastFrameStats().surfacesReadiedInView, 0);
}

// What a level keeps hidden, such as the cars in reserve and the names over them, has its shaders got ready behind the
// cover with the rest: shown later, in view, it readies nothing and links no program.
TEST_F(StreetCornerTest, HiddenSurfacesAreGotReadyBehindTheCoverAndShowWithoutAStall) {
    Ref<Object> reserve;
    Ref<WorldText> name;
    LoadScene([&](Object& root) {
        street_corner::Build();
        Object& car = root.AddChild("Reserve", {0, 1.5f, 6});
        car.SetActive(false);
        AddMesh(car, Mesh::Quad(), Material::Unlit({1, 0.4f, 0.1f, 1}, nullptr, Blend::Additive));
        name = car.AddChild("Name", {0, 0.6f, 0}).Add<WorldText>();
        name->outlined = true;
        reserve = car;
    });
    street_corner::SetTime(false);
    render::SetWorldCovered(true);
    DrawAgain();
    for (int frame = 0; frame < 200 && render::IsWarmingUp(); ++frame) DrawAgain();
    render::SetWorldCovered(false);
    DrawAgain();
    const int linked = render::ProgramCount();

    reserve->SetActive(true);
    name->text = "Sam";
    DrawAgain();
    EXPECT_EQ(render::LastFrameStats().surfacesReadiedInView, 0);
    EXPECT_EQ(render::ProgramCount(), linked);
}

// The shadow map takes a renderer's shadow mesh in its place, and nothing else does.
TEST_F(StreetCornerTest, AShadowMeshCastsInPlaceOfTheMeshAndIsNeverSeen) {
    LoadScene([](Object&) { street_corner::Build(); });
    street_corner::SetTime(false);
    RunGameFrame(1.f / 30, true);
    const TexturePtr plain = DrawAgain();

    std::vector<MeshRenderer*> casters;
    for (MeshRenderer* renderer : MeshRenderer::All()) {
        if (renderer->castsShadows && renderer->mesh) casters.push_back(renderer);
    }
    ASSERT_FALSE(casters.empty());
    for (MeshRenderer* renderer : casters) renderer->shadowMesh = renderer->mesh;
    EXPECT_EQ(DifferentPixels(*plain, *DrawAgain()), 0);

    // A speck in every slot casts no shadow to speak of: the shaded ground comes out brighter.
    for (MeshRenderer* renderer : casters) {
        MeshData speck{.vertices = {{}, {.position = {1e-3f, 0, 0}}, {.position = {0, 1e-3f, 0}}}};
        speck.slots.assign(renderer->materials.size(), {0, 1, 2});
        renderer->shadowMesh = Mesh::Create(std::move(speck));
    }
    const TexturePtr unshaded = DrawAgain();
    int brighter = 0;
    for (int y = 0; y < plain->Height(); ++y) {
        for (int x = 0; x < plain->Width(); ++x) {
            const Color before = plain->Pixel(x, y), after = unshaded->Pixel(x, y);
            brighter += after.r + after.g + after.b > before.r + before.g + before.b + 0.15f;
        }
    }
    EXPECT_GT(brighter, 1280 * 720 / 50);
}

}  // namespace

// At night every lit surface is ready for the car's beams: switching them on links no program and lights the road
// ahead only; switching them off, or a beam never set at all, leaves the very frame of a night without beams.
TEST_F(StreetCornerTest, BeamsSwitchOnWithoutNewShadersAndOffWithoutATrace) {
    LoadScene([](Object&) { street_corner::Build(); });
    Properties& globals = render::Globals();
    street_corner::SetTime(true);
    RunGameFrame(1.f / 30, true);
    const TexturePtr unset = DrawAgain();
    const int linked = render::ProgramCount();

    Object& lamp = Camera::Main()->Self().AddChild("Beam", {0, -1.4f, 1}, {12, 0, 0});
    Camera& frustum = lamp.Add<Camera>();
    frustum.SetEnabled(false);
    frustum.fieldOfView = 40;
    frustum.farPlane = 40;
    globals.SetMatrix("_Proj", frustum.ViewProjection(1));
    globals.SetFloat("_Distance", 40);
    globals.SetColor("_HeadlightC", {0, 0, 0, 1});
    EXPECT_EQ(DifferentPixels(*unset, *DrawAgain()), 0);

    globals.SetColor("_HeadlightC", {1, 0.95f, 0.85f, 1});
    const TexturePtr lit = DrawAgain();
    EXPECT_EQ(render::ProgramCount(), linked);
    int brighter = 0, topChanged = 0;
    for (int y = 0; y < lit->Height(); ++y) {
        for (int x = 0; x < lit->Width(); ++x) {
            const Color before = unset->Pixel(x, y), after = lit->Pixel(x, y);
            brighter += after.r + after.g + after.b > before.r + before.g + before.b + 0.1f;
            topChanged += y < lit->Height() / 4 && after != before;
        }
    }
    EXPECT_GT(brighter, 1280 * 720 / 50);
    EXPECT_EQ(topChanged, 0);

    globals.SetColor("_HeadlightC", {0, 0, 0, 1});
    EXPECT_EQ(DifferentPixels(*unset, *DrawAgain()), 0);
    Destroy(lamp);
}

// The lamps' map is painted again only when what it shows has changed: a lamp that comes, brightens, dims or goes
// shows at once, and a night that stays as it was draws the same frame.
TEST_F(StreetCornerTest, TheLampsLightFollowsEveryLampThatComesChangesOrGoes) {
    LoadScene([](Object&) { street_corner::Build(); });
    street_corner::SetTime(true);
    RunGameFrame(1.f / 30, true);
    const TexturePtr night = DrawAgain();
    EXPECT_EQ(DifferentPixels(*night, *DrawAgain()), 0);

    Object& post = Camera::Main()->Self().AddChild("Lamp", {0, 1, 14});
    Light& lamp = post.Add<Light>();
    lamp.kind = Light::Kind::Point;
    lamp.range = 8;
    lamp.castsShadows = false;
    const TexturePtr lit = DrawAgain();
    const int pool = DifferentPixels(*night, *lit);
    EXPECT_GT(pool, 1280 * 720 / 100);
    EXPECT_EQ(DifferentPixels(*lit, *DrawAgain()), 0);

    lamp.intensity = 2;
    const TexturePtr brighter = DrawAgain();
    EXPECT_GT(DifferentPixels(*lit, *brighter), pool / 2);
    lamp.intensity = 0;
    EXPECT_EQ(DifferentPixels(*night, *DrawAgain()), 0) << "a lamp put out lights nothing";
    lamp.intensity = 1;
    EXPECT_EQ(DifferentPixels(*lit, *DrawAgain()), 0);
    post.SetActive(false);
    EXPECT_EQ(DifferentPixels(*night, *DrawAgain()), 0);
    Destroy(post);
}
