#include "engine/platform/frame_runner.h"

#include "engine/base/heap.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"

void RunGameFrame(float elapsed, bool draw) {
    draw = draw && !window::IsLost();
    if (draw) {
        window::OpenOffscreen();
        // Off screen nothing is shown, but waiting for the frame to be finished keeps the pace a window's swap sets.
        render::SetPresenter(window::IsOnScreen() ? window::Present : render::WaitForGpu);
    }
    const glm::ivec2 size(platform::ScreenSize());
    render::SetScreenSize(size.x, size.y);
    frame::Run(elapsed, [&] {
        render::UpdateVisibility();
        if (draw) render::DrawFrame(size.x, size.y);
    });
    if (!draw) render::PresentDrawn();
    heap::GiveBack();
}

void CloseGraphics() {
    if (!window::HasContext()) return;
    render::Shutdown();
    window::Close();
}
