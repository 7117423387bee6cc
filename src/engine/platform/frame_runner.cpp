#include "engine/platform/frame_runner.h"

#include "engine/base/heap.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"

void RunGameFrame(float elapsed, bool draw) {
    draw = draw && !window::IsLost();
    if (draw) window::OpenOffscreen();
    const glm::ivec2 size(platform::ScreenSize());
    render::SetScreenSize(size.x, size.y);
    frame::Run(elapsed, [&] {
        render::UpdateVisibility();
        if (draw) render::DrawFrame(size.x, size.y);
    });
    heap::GiveBack();
}

void CloseGraphics() {
    if (!window::HasContext()) return;
    render::Shutdown();
    window::Close();
}
