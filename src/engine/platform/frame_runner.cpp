#include "engine/platform/frame_runner.h"

#include "engine/base/heap.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"

bool RunGameFrame(float elapsed, bool draw) {
    draw = draw && !window::IsLost();
    if (draw) {
        window::OpenOffscreen();
        // Off screen nothing is shown, but waiting for the frame to be finished keeps the pace a window's swap sets.
        render::SetPresenter(window::IsOnScreen() ? window::Present : render::WaitForGpu);
    }
    render::BeginFrameWork();
    const glm::ivec2 size(platform::ScreenSize());
    render::SetScreenSize(size.x, size.y);
    bool drawn = false;
    frame::Run(elapsed, [&] {
        render::UpdateVisibility();
        // The scenes let go are freed only at the frame's end: the first draw of those that replace them waits for
        // the next frame, so that the two never need their memory at once (a level and its end screen, 5 MB more).
        drawn = draw && !scenes::UnloadedThisFrame();
        if (drawn) render::DrawFrame(size.x, size.y);
    });
    if (!drawn) render::PresentDrawn();
    heap::GiveBack();
    return drawn;
}

void CloseGraphics() {
    if (!window::HasContext()) return;
    render::Shutdown();
    window::Close();
}
