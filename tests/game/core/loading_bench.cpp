#include <benchmark/benchmark.h>

#include <chrono>

#include "app/application.h"
#include "engine/platform/frame_runner.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/core/constants/run_state.h"
#include "game/core/loading/loading_multiple_scenes.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr float kFrame = 1.f / 30;

/// The game on a virtual clock and a data folder of its own, past the splash screen.
void StartGame() {
    static bool started = false;
    if (std::exchange(started, true)) return;
    files::OpenDataFolder(files::MakeTemporaryFolder());
    prefs::Open();
    clocks::UseVirtualClock(DateTime::FromDate(2030, 1, 1, 12));
    application::Start({.offline = true});
    while (!scenes::IsLoaded("Intro")) RunGameFrame(kFrame, false);
}

/// The wall time of the longest frame, which is what a player sees as a stall, from the hub to the level.
void StartALesson(benchmark::State& state) {
    StartGame();
    double longest = 0, total = 0;
    for (auto _ : state) {
        VNLGameConstants::curMode = ChapterMode::SCOLVAR;
        VNLGameConstants::levelNo = "Level_1_1";
        VNLGameConstants::thisLevelNoForLoadingText = 1;
        LoadingMultipleScenes::LoadScenes({"roadsigns", "Level_1_1"});
        RunGameFrame(kFrame, false);
        double slowest = 0, sum = 0;
        while (scenes::IsLoaded("Loading")) {
            const auto start = WallClock::now();
            RunGameFrame(kFrame, false);
            const double seconds = std::chrono::duration<double>(WallClock::now() - start).count();
            slowest = std::max(slowest, seconds);
            sum += seconds;
        }
        state.SetIterationTime(slowest);
        longest = std::max(longest, slowest);
        total += sum;
    }
    state.counters["longest_frame_ms"] = longest * 1000;
    state.counters["work_ms"] = benchmark::Counter(total * 1000, benchmark::Counter::kAvgIterations);
}

/// One frame of the loading screen, drawn.
void DrawLoadingScreen(benchmark::State& state) {
    window::OpenOffscreen();
    StartGame();
    VNLGameConstants::curMode = ChapterMode::NIGHT;
    VNLGameConstants::levelNo = "Night_1_7";
    scenes::Load("Loading");
    for (int i = 0; i < 30; ++i) RunGameFrame(kFrame, false);
    for (auto _ : state) {
        render::DrawFrame(1280, 720);
        render::WaitForGpu();
    }
    state.counters["triangles"] = render::LastFrameStats().triangles;
    state.counters["draw_calls"] = render::LastFrameStats().drawCalls;
}

}  // namespace

BENCHMARK(StartALesson)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(DrawLoadingScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
