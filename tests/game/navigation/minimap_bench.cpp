#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "game/navigation/minimap/map_texture.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_city.h"
#include "game/navigation/minimap/minimap_layer.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

namespace {

using Clock = std::chrono::steady_clock;

const City& Town() {
    static const City::Handle city = City::Acquire("roadsigns");
    return *city;
}

/// Milliseconds of processor time of the whole process, software GL's threads included.
double ProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The time that a frame takes, and the processor time that it takes: on a busy machine the first waits for the
/// others' work too.
struct Cost {
    double ms = 0, processorMs = 0;
};

Cost DrawMs() {
    const Clock::time_point start = Clock::now();
    const double processor = ProcessorMs();
    render::DrawFrame(1280, 720);
    render::WaitForGpu();
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(), ProcessorMs() - processor};
}

/// Medium-quality frames from chase height along every kerbside lane in turn, drawn with and without the small
/// minimap as it is drawn while the car moves: its camera over the map plane, with a route line, into a picture of
/// the small map's size at 720p, on one frame of every few. Both are drawn from each view, one after the other, so
/// that they see the same town and the same load of the machine. The counters are per frame.
void DrawWithAndWithoutTheMinimap(benchmark::State& state) {
    window::OpenOffscreen();
    Object& root = Object::Create("Town");
    Object* plane = nullptr;
    Build([&] {
        Town().AddTo(root);
        plane = &minimap::BuildMinimapCity(root, Town(), MapPictureOf(Town()));
    });
    Object& eye = root.AddChild("Eye");
    eye.Add<Camera>().layerMask = ~minimap::LayerMask();

    Object& rig = root.AddChild("MapRig");
    Camera& map = rig.AddChild("MiniMapCamera", {0, 0, -MiniMapView::kSmallDistance}).Add<Camera>();
    map.fieldOfView = MiniMapView::kFieldOfView;
    map.nearPlane = 1;
    map.farPlane = 1000;
    map.background = Camera::Background::Solid;
    map.shadows = false;
    map.layerMask = minimap::LayerMask();
    map.target = Texture::Target(168, 168);
    Object& lineObject = root.AddChild("Route");
    LineRenderer& line = lineObject.Add<LineRenderer>();
    lineObject.SetLayer(minimap::Layer());

    std::vector<const Lane*> views;
    for (const Lane& lane : Town().Roads().lanes)
        if (!lane.IsConnector() && lane.index == 0) views.push_back(&lane);

    double with = 0, without = 0, withProcessor = 0, withoutProcessor = 0;
    std::vector<double> differences;
    size_t view = 0;
    for (auto _ : state) {
        // The route runs on along the lane that the car stands on.
        const Lane& lane = *views[view++ % views.size()];
        const PathPose pose = lane.path.Start();
        eye.SetPosition(pose.position + kUp * 3.f).SetEulerAngles({8, pose.Yaw(), 0});
        rig.SetPosition(pose.position + kUp * MiniMapView::kRigHeight).SetEulerAngles({90, pose.Yaw(), 0});
        plane->SetPosition({0, pose.position.y - MiniMapView::kPlaneBelowCar, 0});
        line.points.clear();
        for (float along = 0; along < lane.path.Length(); along += 20) line.points.push_back(lane.path.PointAt(along));
        line.width = 9;

        // The first frame from a new view pays for what comes into sight: it is drawn untimed, with the map, and
        // the order of the two timed frames swaps each time.
        map.SetEnabled(true);
        DrawMs();
        const bool withFirst = view % 2 == 0;
        // While the car drives the small map is drawn on one frame of every few; three frames with it against
        // three without.
        double pair[2] = {0, 0}, processor[2] = {0, 0};
        for (const bool shown : {withFirst, !withFirst}) {
            for (int frame = 0; frame < MiniMapView::kSmallRedrawEvery; ++frame) {
                // Only the camera is switched: a renderer enabled again would have its shaders readied anew.
                map.SetEnabled(shown && frame == 0);
                const Cost cost = DrawMs();
                pair[shown] += cost.ms / MiniMapView::kSmallRedrawEvery;
                processor[shown] += cost.processorMs / MiniMapView::kSmallRedrawEvery;
            }
        }
        with += pair[1];
        without += pair[0];
        withProcessor += processor[1];
        withoutProcessor += processor[0];
        differences.push_back(pair[1] - pair[0]);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["with_ms"] = with / frames;
    state.counters["without_ms"] = without / frames;
    state.counters["minimap_ms"] = (with - without) / frames;
    state.counters["minimap_processor_ms"] = (withProcessor - withoutProcessor) / frames;
    state.counters["without_processor_ms"] = withoutProcessor / frames;
    // The middle difference of a pair, which a frame slowed by the machine's other work moves least.
    std::ranges::sort(differences);
    state.counters["minimap_ms_median"] = differences.at(differences.size() / 2);
    DestroyNow(root);
}

}  // namespace

BENCHMARK(DrawWithAndWithoutTheMinimap)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();
