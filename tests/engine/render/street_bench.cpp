#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/window.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/street_corner.h"
#include "support/process_time.h"

namespace {

/// With STREET_BENCH_SHOTS naming a folder, each case also leaves its picture there, to compare before and after.
void SavePicture(const char* quality, float night) {
    if (const char* folder = std::getenv("STREET_BENCH_SHOTS")) {
        const std::string name = std::string(quality) + (night > 0 ? "_night" : "_day") + ".png";
        render::Capture(std::filesystem::path(folder) / name);
    }
}

void DrawStreet(benchmark::State& state, const char* quality, float night) {
    window::OpenOffscreen();
    if (!Camera::Main()) street_corner::Build();
    render::SetQualityLevel(quality);
    street_corner::SetTime(night > 0);
    const auto draw = [] {
        render::DrawFrame(1280, 720);
        render::WaitForGpu();
    };
    draw();
    SavePicture(quality, night);
    const double cpuBefore = ProcessCpuMs();
    for (auto _ : state) draw();
    // Software GL shares its work among threads: the sum of their time stands when other programs load the machine.
    state.counters["cpu_ms_all_threads"] = (ProcessCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    state.counters["triangles"] = render::LastFrameStats().triangles;
    state.counters["draw_calls"] = render::LastFrameStats().drawCalls;
}

}  // namespace

BENCHMARK_CAPTURE(DrawStreet, low, "Low", 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawStreet, medium, "Medium", 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawStreet, medium_night, "Medium", 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawStreet, high, "High", 0)->Unit(benchmark::kMillisecond)->UseRealTime();
