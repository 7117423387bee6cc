#include "engine/render/renderer.h"

#include <chrono>
#include <optional>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/mesh.h"
#include "engine/render/quality.h"
#include "engine/storage/files.h"

namespace render {
namespace {

struct Passes {
    gl::FlatPass flat;
    gl::ScenePass scene;
    Painter painter{1280, 720};  ///< Kept from frame to frame for its memory.
    TexturePtr world;            ///< The cameras' picture, when it is multisampled or smaller than the screen.
};

std::unique_ptr<Passes> passes;
std::function<void(Painter&)> overlay;
std::function<void()> presenter;
bool drawnUnshown = false;
glm::ivec2 screenSize(1280, 720);
FrameStats lastStats;
bool warmUpAsked = false;
bool warmUpCarried = false;  ///< The shaders asked for were left by frames behind a cover.
bool worldCovered = false;
bool warmingUp = false;
/// Since the world was covered: the kinds of surface got ready, and those the last frame that looked at them all left.
int readiedBehindCover = 0, leftBehindCover = 0;
double warmUpBudget = 40;  ///< Milliseconds.
int framesSinceCounted = 0;
std::optional<std::chrono::steady_clock::time_point> frameWorkBegan;

Vec2 SizeOf(const Texture& texture) {
    return Vec2(texture.Width(), texture.Height());
}

/// `beforeDrawing` runs once a camera has drawn its own maps, before it draws into the framebuffer.
void DrawCameras(std::span<Camera* const> cameras, Vec2 surfaceSize, const std::function<void()>& beforeDrawing) {
    for (const Camera* camera : cameras) {
        // A picture that a covered frame left as the bare background is not counted: a view that draws only now and
        // then would otherwise keep it until something it shows moves.
        if (passes->scene.Draw(*camera, surfaceSize, passes->flat, beforeDrawing)) ++camera->drawnFrames;
    }
}

void DrawInto(const Texture& target, std::span<Camera* const> cameras, const std::function<void()>& beforeDrawing) {
    gl::GpuTexture& surface = gl::Resolve<gl::GpuTexture>(target);
    surface.BeginDrawing(CurrentQuality().samples);
    DrawCameras(cameras, SizeOf(target), beforeDrawing);
    surface.EndDrawing();
}

/// `run`, at its first call only.
std::function<void()> Once(std::function<void()> run) {
    return [run = std::move(run), done = false]() mutable {
        if (!std::exchange(done, true)) run();
    };
}

void ClearToBlack() {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// Draws the screen's cameras into a picture of their own, if the quality level needs that.
bool DrawWorldApart(std::span<Camera* const> cameras) {
    const Quality& quality = CurrentQuality();
    if (cameras.empty() || (quality.samples <= 1 && quality.resolutionScale == 1)) return false;
    const Vec2 size = glm::max(glm::round(ScreenSize() * quality.resolutionScale), Vec2(1));
    if (!passes->world || SizeOf(*passes->world) != size) passes->world = Texture::Target(size.x, size.y);
    DrawInto(*passes->world, cameras, Once([] {
        PresentDrawn();
        ClearToBlack();
    }));
    return true;
}

}  // namespace

void SetScreenSize(int width, int height) {
    screenSize = glm::max(glm::ivec2(width, height), 1);
}

Vec2 ScreenSize() {
    return screenSize;
}

void UpdateVisibility() {
    MeshRenderer::ReportVisibility();
}

void SetOverlay(std::function<void(Painter&)> paint) {
    overlay = std::move(paint);
}

void DrawFrame(int width, int height) {
    SetScreenSize(width, height);
    if (!passes) passes = std::make_unique<Passes>();
    gl::Device::Get().stats = {};
    // A covered frame goes through every renderer: the light that the scene sets up behind a loading screen may change
    // from frame to frame, and with it the kinds of surface to get ready. Those not shown yet are among them, so that
    // what the level shows later, such as the cars it keeps in reserve, stalls no frame of the drive.
    const bool all = warmUpAsked || worldCovered;
    const std::vector<MeshRenderer*>& unwarmed = all ? MeshRenderer::Existing() : MeshRenderer::NewlyEnabled();
    passes->scene.unwarmed.assign(unwarmed.begin(), unwarmed.end());
    passes->scene.covered = worldCovered;
    passes->scene.warmUpBudget = warmUpBudget;
    // Counting what is left goes through every renderer, so it is done now and then; in between the progress is
    // reckoned from the last count.
    constexpr int kFramesBetweenCounts = 5;
    passes->scene.countLeft = leftBehindCover == 0 || ++framesSinceCounted >= kFramesBetweenCounts;
    if (passes->scene.countLeft) framesSinceCounted = 0;
    // What the cover had no time for is got ready a little each frame after it too, rather than all in the first.
    passes->scene.budgeted = warmUpAsked && warmUpCarried;
    passes->scene.BeginFrame(std::exchange(frameWorkBegan, std::nullopt));
    GLint screen = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    for (MeshRenderer* renderer : MeshRenderer::All()) {
        if (renderer) renderer->PrepareMesh();  // one that another disables leaves a gap until the list is asked again
    }

    std::vector<Camera*> cameras = Camera::All();
    // Renderers that no camera has seen yet wait for one.
    const bool anyCamera = !cameras.empty();
    if (anyCamera) MeshRenderer::ForgetNewlyEnabled();
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    for (Camera* const& camera : cameras) {
        if (camera->target) DrawInto(*camera->target, {&camera, 1}, [] {});
    }
    std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });

    Painter& painter = passes->painter;
    painter.Clear(screenSize.x, screenSize.y);
    const bool drawnApart = DrawWorldApart(cameras);
    const auto paintOverlay = [&painter] {
        if (overlay) overlay(painter);
        passes->flat.Prepare(painter);
    };
    // The 2D layer's share of the processor is done while software GL finishes the world, which the blit waits for.
    if (drawnApart) {
        glFlush();
        paintOverlay();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    if (drawnApart) {
        ClearToBlack();
        // Software GL blits this for less than a quad that samples it would cost.
        gl::Resolve<gl::GpuTexture>(*passes->world).CopyTo(screen, screenSize);
    } else {
        const std::function<void()> showLastAndClear = Once([] {
            PresentDrawn();
            ClearToBlack();
        });
        DrawCameras(cameras, ScreenSize(), showLastAndClear);  // Which may draw lamps with the flat pass.
        showLastAndClear();
        paintOverlay();
    }
    passes->flat.Submit();
    glFlush();
    drawnUnshown = true;
    painter.Clear(screenSize.x, screenSize.y);  // Lets go of the pictures drawn.
    passes->scene.unwarmed.clear();
    if (anyCamera) {
        // What a covered frame had no time for waits for the next frame, which goes through every renderer again.
        warmUpAsked = passes->scene.LeftKinds();
        warmingUp = worldCovered && passes->scene.FoundNewKinds();
        if (worldCovered) {
            readiedBehindCover += passes->scene.KindsReadied();
            // Between counts, the last count less what has been got ready since; while some are left, at least one.
            const int sinceCounted =
                std::max(leftBehindCover - passes->scene.KindsReadied(), passes->scene.LeftKinds() ? 1 : 0);
            leftBehindCover = passes->scene.CountedAllLeft() ? passes->scene.KindsLeft() : sinceCounted;
        }
        warmUpCarried = warmUpAsked && (worldCovered || warmUpCarried);
    }
    lastStats = gl::Device::Get().stats;
    if (anyCamera && !worldCovered) lastStats.surfacesReadiedInView = passes->scene.KindsReadied();
    Mesh::PackIdleCopies();
}

void BeginFrameWork() {
    frameWorkBegan = std::chrono::steady_clock::now();
}

void SetPresenter(std::function<void()> present) {
    presenter = std::move(present);
}

void PresentDrawn() {
    if (std::exchange(drawnUnshown, false) && presenter) presenter();
}

FrameStats LastFrameStats() {
    return lastStats;
}

void WaitForGpu() {
    glFinish();
}

TexturePtr ReadFrame() {
    const std::size_t rowBytes = std::size_t(screenSize.x) * 4;
    std::vector<std::uint8_t> rgba(rowBytes * screenSize.y);
    glReadPixels(0, 0, screenSize.x, screenSize.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int row = 0; row < screenSize.y / 2; ++row) {
        std::uint8_t* low = &rgba[row * rowBytes];
        std::swap_ranges(low, low + rowBytes, &rgba[(screenSize.y - 1 - row) * rowBytes]);
    }
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;
    return Texture::FromPixels(screenSize.x, screenSize.y, std::move(rgba));
}

bool HasDrawn() {
    return passes != nullptr;
}

bool Capture(const std::filesystem::path& file) {
    return files::Write(std::filesystem::absolute(file).string(), ReadFrame()->EncodePng());
}

void WarmUp() {
    warmUpAsked = true;
}

void SetWorldCovered(bool covered) {
    if (covered && !worldCovered) readiedBehindCover = leftBehindCover = 0;
    worldCovered = covered;
    if (!covered) warmingUp = false;
}

bool IsWarmingUp() {
    return worldCovered && warmingUp;
}

void SetWarmUpBudget(double milliseconds) {
    warmUpBudget = milliseconds;
}

float WarmUpProgress() {
    if (!IsWarmingUp()) return 1;
    const int found = readiedBehindCover + leftBehindCover;
    return found > 0 ? static_cast<float>(readiedBehindCover) / static_cast<float>(found) : 0.f;
}

void ForgetWorldShaders() {
    // Only a context that has drawn has programs.
    if (!passes) return;
    gl::Device::Get().ForgetWorldPrograms();
    passes->scene.ForgetWarmed();
    warmUpAsked = true;
}

void ForgetWorldMaps() {
    if (passes) passes->scene.ForgetMaps();
}

int ProgramCount() {
    return gl::Device::Get().ProgramCount();
}

GpuInfo DescribeGpu() {
    GpuInfo gpu{reinterpret_cast<const char*>(glGetString(GL_RENDERER))};
    gpu.software = std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                                       [&](const char* word) { return gpu.name.find(word) != gpu.name.npos; });
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &gpu.maxTextureSize);
    return gpu;
}

void Shutdown() {
    passes.reset();
    gl::Device::Close();
}

}  // namespace render
