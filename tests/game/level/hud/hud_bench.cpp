/*
 * Measures what the HUD costs to draw, to record as paint commands, to run for a frame and to
 * load. The benchmarks share one process and one HUD, which the first to run builds and the later
 * ones reuse, so their registration order matters.
 */
#include <benchmark/benchmark.h>

#include "app/application.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/drawing.h"
#include "engine/ui/inspect.h"
#include "game/level/hud/ui_manager.h"
#include "support/process_time.h"

namespace {

constexpr float kFrame = 1.f / 30;

// Rounds up to whole frames: 0.05 s runs 2.
void Run(float seconds) {
    for (float time = 0; time < seconds; time += kFrame) frame::Run(kFrame);
}

/// The HUD with its controls on, as a lesson shows it, over an empty scene.
void ShowHud() {
    // The library may call a benchmark function several times while it settles the iteration
    // count, so the set-up must happen only once.
    if (UIManager::ui()) return;
    files::OpenDataFolder(files::MakeTemporaryFolder());
    prefs::Open();
    clocks::UseVirtualClock(DateTime::FromDate(2030, 1, 1, 12));
    application::Prepare({});
    scenes::Register("Empty", [](Object&) {});
    scenes::Load("Empty");
    Run(0.2f);
    scenes::Load("HUD", scenes::Mode::Additive);
    Run(1);
    UIManager::ui()->onScreenUIPanel->SetActive(true);
    Run(0.5f);
}

void LoadHud(benchmark::State& state) {
    ShowHud();
    for (auto _ : state) {
        scenes::Unload("HUD");
        frame::Run(kFrame);
        scenes::Load("HUD", scenes::Mode::Additive);
        frame::Run(kFrame);
        frame::Run(kFrame);  // The set-up of its components.
    }
    // A 0 here means the HUD was not there at the end, and the timings are worthless.
    state.counters["loaded"] = scenes::IsLoaded("HUD") && UIManager::ui() ? 1 : 0;
}

void DrawHud(benchmark::State& state) {
    window::OpenOffscreen();
    ShowHud();
    const auto draw = [] {
        render::DrawFrame(1280, 720);
        render::WaitForGpu();
    };
    // One draw ahead of the loop keeps first-use costs out of the figures.
    draw();
    const double cpuBefore = ProcessCpuMs();
    for (auto _ : state) draw();
    // Process time per draw: 300 ms over 100 iterations gives 3.
    state.counters["cpu_ms_all_threads"] = (ProcessCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    state.counters["triangles"] = render::LastFrameStats().triangles;
    state.counters["draw_calls"] = render::LastFrameStats().drawCalls;
}

void RecordHud(benchmark::State& state) {
    ShowHud();
    for (auto _ : state) {
        // A fresh painter each time, so recordings don't pile up.
        Painter painter(1280, 720);
        ui::PaintAll(painter);
    }
}

void HudFrame(benchmark::State& state) {
    ShowHud();
    for (auto _ : state) frame::Run(kFrame);
}

}  // namespace

// Wall time, because waiting for the GPU uses little CPU time.
BENCHMARK(DrawHud)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RecordHud)->Unit(benchmark::kMillisecond);
BENCHMARK(HudFrame)->Unit(benchmark::kMicrosecond);
// Last: it leaves a HUD that was built without its controls on.
BENCHMARK(LoadHud)->Unit(benchmark::kMillisecond)->Iterations(20);
