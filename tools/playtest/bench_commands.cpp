#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <numeric>

#include "engine/base/clocks.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "game/core/constants/scene_names.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "playtest.h"

// `bench` lets the test driver play the loaded level while every frame is drawn, and times the frames in real time:
// whole, and without their drawing. The frames are timed from the frame loop's own phases, so the driver runs as is.
namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

/// Processor time of all the game's threads, the software driver's among them: it holds steadier than the clock on a
/// loaded machine.
double ProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// Frames this long or more are counted apart: the game's 30 frames a second need 33 ms.
constexpr double kSlowFrameMs = 100;
/// Drawn before timing starts: the first frames of a level compile shaders and upload what it shows.
constexpr int kWarmUpFrames = 3;

class FrameTimer {
public:
    void Start(double virtualSeconds) {
        *this = {};
        measuring = true;
        processorStart = ProcessorMs();
        end = clocks::UnscaledTime() + virtualSeconds;
    }
    bool IsMeasuring() const { return measuring; }

    void FrameBegins() {
        if (measuring) frameStart = Clock::now();
    }
    void DrawingBegins() {
        if (measuring) drawStart = Clock::now();
    }
    void DrawingEnds() {
        if (!measuring) return;
        drawMs.push_back(Milliseconds(drawStart, Clock::now()));
        const render::FrameStats stats = render::LastFrameStats();
        triangles += stats.triangles;
        drawCalls += stats.drawCalls;
        surfacesReadied += stats.surfacesReadiedInView;
    }
    void FrameEnds() {
        if (!measuring) return;
        frameMs.push_back(Milliseconds(frameStart, Clock::now()));
        peakMegabytes = std::max(peakMegabytes, platform::ResidentMegabytes());
        if (clocks::UnscaledTime() < end) return;
        measuring = false;
        processorMs = ProcessorMs() - processorStart;
        residentMegabytes = platform::ResidentMegabytes();
        DrawEveryFrame(false);
    }

    Json Answer() {
        const size_t frames = std::min(frameMs.size(), drawMs.size());
        if (frames == 0) Fail("no frame was drawn while driving");
        if (measuring) {
            residentMegabytes = platform::ResidentMegabytes();
            processorMs = ProcessorMs() - processorStart;
        }
        double simulation = 0;
        for (size_t i = 0; i < frames; ++i) simulation += frameMs[i] - drawMs[i];
        std::vector<double> sorted(frameMs.begin(), frameMs.begin() + static_cast<long>(frames));
        std::ranges::sort(sorted);
        const double count = static_cast<double>(frames);
        return Json()
            .Set("frames", static_cast<int>(frames))
            .Set("frame_ms_p50", Round(Percentile(sorted, 0.50)))
            .Set("frame_ms_p99", Round(Percentile(sorted, 0.99)))
            .Set("frame_ms_max", Round(sorted.back()))
            .Set("frames_over_100ms",
                 static_cast<int>(std::ranges::count_if(sorted, [](double ms) { return ms >= kSlowFrameMs; })))
            .Set("surfaces_readied", static_cast<int>(surfacesReadied))
            .Set("cpu_ms", Round(processorMs / count))
            .Set("sim_ms", Round(simulation / count))
            .Set("draw_ms", Round(std::accumulate(drawMs.begin(), drawMs.end(), 0.0) / count))
            .Set("triangles", static_cast<int>(std::lround(static_cast<double>(triangles) / count)))
            .Set("draw_calls", static_cast<int>(std::lround(static_cast<double>(drawCalls) / count)))
            .Set("rss_mb", static_cast<int>(std::lround(residentMegabytes)))
            .Set("rss_peak_mb", static_cast<int>(std::lround(std::max(peakMegabytes, residentMegabytes))));
    }

private:
    static double Milliseconds(Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    }
    /// Nearest rank, of sorted values.
    static double Percentile(const std::vector<double>& sorted, double share) {
        const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
        return sorted.at(std::clamp<size_t>(rank, 1, sorted.size()) - 1);
    }
    static double Round(double ms) { return std::round(ms * 100) / 100; }

    bool measuring = false;
    double end = 0;
    Clock::time_point frameStart, drawStart;
    std::vector<double> frameMs, drawMs;
    long triangles = 0, drawCalls = 0;
    long surfacesReadied = 0;  ///< Kinds of surface first drawn while measuring: each a stall under software GL.
    double processorStart = 0, processorMs = 0;  ///< Over the frames measured, all threads.
    float residentMegabytes = 0;
    float peakMegabytes = 0;  ///< The most resident at the end of any frame measured.
};

FrameTimer timer;

const frame::System kFrameBegins{frame::Phase::Input, [] { timer.FrameBegins(); }, INT_MIN};
const frame::System kDrawingBegins{frame::Phase::Present, [] { timer.DrawingBegins(); }, INT_MAX};
const frame::System kDrawingEnds{frame::Phase::End, [] { timer.DrawingEnds(); }, INT_MIN};
const frame::System kFrameEnds{frame::Phase::End, [] { timer.FrameEnds(); }, INT_MAX};

/// Measures the first SECONDS of the drive; the driver then plays on to the level's end without drawing. SECONDS
/// longer than the drive measure all of it. On the level-end screen, where nothing is driven, it measures SECONDS of
/// the screen as it stands, with its 3D views.
Json Bench(const Words& words) {
    const float seconds = Number(words[0]);
    if (!(seconds > 0)) Fail("bench needs a number of seconds above 0");
    for (int frame = 0; frame < kWarmUpFrames; ++frame) StepAndDraw();
    timer.Start(seconds);
    DrawEveryFrame(true);
    Json drive;
    const bool onScreen = scenes::IsLoaded(VNLGameConstants::sceneNameGameOver);
    try {
        if (onScreen) {
            Wait(seconds);
            drive.Set("result", "screen");
        } else {
            // In free drive with a destination set, the drive follows its route.
            drive = Run(MiniMapView::instance && MiniMapView::instance->mapPointer ? Words{"drive", "route"}
                                                                                   : Words{"drive"});
        }
    } catch (...) {
        DrawEveryFrame(false);
        timer = {};
        throw;
    }
    DrawEveryFrame(false);
    Json answer = timer.Answer();
    timer = {};
    answer.Set("drive", drive["result"]);
    return answer;
}

const Command kBench{"bench SECONDS", Bench};

}  // namespace
}  // namespace playtest
