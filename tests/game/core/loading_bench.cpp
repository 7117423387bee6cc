#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <thread>

#include "app/application.h"
#include "engine/platform/frame_runner.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/chapters/chapters_state.h"
#include "game/core/constants/run_state.h"
#include "game/loading/loading_multiple_scenes.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr float kFrame = 1.f / 30;

double Seconds(WallClock::time_point since) {
    return std::chrono::duration<double>(WallClock::now() - since).count();
}

/// The game on a virtual clock and a data folder of its own, past the splash screen. The splash runs at the pace a
/// player sees, so that whatever the game prepares behind it has the time it would have. Returns its longest frame.
double StartGame() {
    static std::optional<double> longestSplashFrame;
    if (longestSplashFrame) return *longestSplashFrame;
    files::OpenDataFolder(files::MakeTemporaryFolder());
    prefs::Open();
    clocks::UseVirtualClock(DateTime::FromDate(2030, 1, 1, 12));
    application::Start({.offline = true});
    double longest = 0;
    for (auto next = WallClock::now(); !scenes::IsLoaded("Intro");) {
        const auto start = WallClock::now();
        RunGameFrame(kFrame, false);
        longest = std::max(longest, Seconds(start));
        next += std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(kFrame));
        std::this_thread::sleep_until(next);
    }
    return *(longestSplashFrame = longest);
}

/// From the tap on a lesson until a second after its loading screen has gone, the wall time of the longest frame, which
/// is what a player sees as a stall; the first load is also given apart. With a nonzero first argument every frame is
/// drawn, and with a nonzero second one the lesson is the seasons chapter's, in snow.
void StartALesson(benchmark::State& state) {
    constexpr int kSettlingFrames = 30;
    const bool draw = state.range(0) != 0;
    const bool snow = state.range(1) != 0;
    if (draw) window::OpenOffscreen();
    state.counters["longest_splash_frame_ms"] = StartGame() * 1000;
    double longest = 0, total = 0;
    bool first = true;
    for (auto _ : state) {
        VNLGameConstants::curMode = snow ? ChapterMode::SEASONS : ChapterMode::SCOLVAR;
        VNLGameConstants::curSeason = snow ? SeasonsMode::SNOW : SeasonsMode::OTHER;
        VNLGameConstants::levelNo = "Level_1_1";
        VNLGameConstants::thisLevelNoForLoadingText = 1;
        LoadingMultipleScenes::LoadScenes({"roadsigns", "Level_1_1"});
        RunGameFrame(kFrame, draw);
        double slowest = 0, sum = 0;
        int loadingFrames = 0;
        for (int settled = 0; settled < kSettlingFrames;) {
            const auto start = WallClock::now();
            RunGameFrame(kFrame, draw);
            const double seconds = Seconds(start);
            slowest = std::max(slowest, seconds);
            sum += seconds;
            if (!scenes::IsLoaded("Loading"))
                ++settled;
            else
                ++loadingFrames;
        }
        state.SetIterationTime(slowest);
        if (std::exchange(first, false)) {
            state.counters["first_load_longest_frame_ms"] = slowest * 1000;
            state.counters["first_load_loading_frames"] = loadingFrames;
        }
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

BENCHMARK(StartALesson)->Args({0, 0})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(StartALesson)->Args({1, 0})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(StartALesson)->Args({1, 1})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(DrawLoadingScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
