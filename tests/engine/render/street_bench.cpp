#include <benchmark/benchmark.h>

#include "engine/platform/window.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/street_corner.h"

namespace {

void DrawStreet(benchmark::State& state, const char* quality, float night) {
    window::OpenOffscreen();
    if (!Camera::Main()) street_corner::Build();
    render::SetQualityLevel(quality);
    Atmosphere::Current().night = night;
    const auto draw = [] {
        render::DrawFrame(1280, 720);
        render::WaitForGpu();
    };
    draw();
    for (auto _ : state) draw();
    state.counters["triangles"] = render::LastFrameStats().triangles;
    state.counters["draw_calls"] = render::LastFrameStats().drawCalls;
}

}  // namespace

BENCHMARK_CAPTURE(DrawStreet, low, "Low", 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawStreet, medium, "Medium", 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawStreet, medium_night, "Medium", 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawStreet, high, "High", 0)->Unit(benchmark::kMillisecond)->UseRealTime();
