/*
 * Times a screen of themed widgets at four depths: a frame drawn off screen until the GPU is done,
 * the recording of its painting alone, one hit test, and one idle frame step. Each benchmark calls
 * ShowMenu before its timed loop, and whichever runs first builds the sheet that the later ones
 * reuse.
 */
#include <benchmark/benchmark.h>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/ui/drawing.h"
#include "engine/ui/inspect.h"
#include "support/process_time.h"
#include "widget_sheet.h"

namespace {

constexpr float kFrame = 1.f / 30;

void ShowMenu() {
    if (ui::Canvas::All().empty()) BuildWidgetSheet(Object::Create("root"));
    for (int i = 0; i < 30; ++i) frame::Run(kFrame);
}

void DrawMenu(benchmark::State& state) {
    window::OpenOffscreen();
    ShowMenu();
    const auto draw = [] {
        render::DrawFrame(1280, 720);
        render::WaitForGpu();
    };
    // One draw before the CPU reading and the loop keeps the cost of a first frame out of the
    // figures.
    draw();
    const double cpuBefore = ProcessCpuMs();
    for (auto _ : state) draw();
    state.counters["cpu_ms_all_threads"] = (ProcessCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    state.counters["triangles"] = render::LastFrameStats().triangles;
    state.counters["draw_calls"] = render::LastFrameStats().drawCalls;
}

void RecordMenu(benchmark::State& state) {
    ShowMenu();
    for (auto _ : state) {
        Painter painter(1280, 720);
        ui::PaintAll(painter);
    }
}

void HitTestMenu(benchmark::State& state) {
    ShowMenu();
    for (auto _ : state) benchmark::DoNotOptimize(ui::ControlAt({700, 270}));
}

void IdleFrame(benchmark::State& state) {
    ShowMenu();
    for (auto _ : state) frame::Run(kFrame);
}

}  // namespace

// Wall time is measured because waiting for the GPU may use little CPU time on this thread.
BENCHMARK(DrawMenu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RecordMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(HitTestMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);
