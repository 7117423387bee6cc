#include <benchmark/benchmark.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

namespace {

/// Held for the whole run, so that only the first build makes the town.
const City& Town() {
    static const City::Handle city = City::Acquire("roadsigns");
    return *city;
}

Object& NewTown() {
    Object& root = Object::Create("Town");
    Build([&] { Town().AddTo(root); });
    return root;
}

/// Run once, it measures the first build; after that, the one that the held city has made.
void BuildTown(benchmark::State& state) {
    for (auto _ : state) DestroyNow(NewTown());
}

/// Draws from chase height at the start of each kerbside lane in turn.
void DrawEveryStreet(benchmark::State& state) {
    window::OpenOffscreen();
    Object& root = NewTown();
    Object& eye = root.AddChild("Eye");
    eye.Add<Camera>();
    std::vector<PathPose> views;
    for (const Lane& lane : Town().Roads().lanes) {
        if (!lane.IsConnector() && lane.index == 0) views.push_back(lane.path.Start());
    }

    render::FrameStats busiest;
    size_t view = 0;
    for (auto _ : state) {
        const PathPose& pose = views[view++ % views.size()];
        eye.SetPosition(pose.position + kUp * 3.f).SetEulerAngles({8, pose.Yaw(), 0});
        render::DrawFrame(1280, 720);
        render::WaitForGpu();
        if (render::LastFrameStats().triangles > busiest.triangles) busiest = render::LastFrameStats();
    }
    state.counters["most_triangles"] = busiest.triangles;
    state.counters["its_draw_calls"] = busiest.drawCalls;
    DestroyNow(root);
}

/// Draws downtown and the seafront from high above, the view that takes in most of the town, and keeps the picture.
void DrawFromAbove(benchmark::State& state) {
    window::OpenOffscreen();
    Object& root = NewTown();
    Object& eye = root.AddChild("Eye");
    eye.Add<Camera>();
    eye.SetPosition({-330, 170, -560}).SetEulerAngles({32, 38, 0});
    for (auto _ : state) {
        render::DrawFrame(1280, 720);
        render::WaitForGpu();
    }
    state.counters["triangles"] = render::LastFrameStats().triangles;
    state.counters["draw_calls"] = render::LastFrameStats().drawCalls;
    render::Capture("town_from_above.png");
    DestroyNow(root);
}

}  // namespace

BENCHMARK(BuildTown)->Name("BuildTown/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildTown)->Name("BuildTown/cached")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawEveryStreet)->Iterations(160)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawFromAbove)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
