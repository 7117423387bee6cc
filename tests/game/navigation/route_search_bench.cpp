/*
 * Measures route searches between opposite corners of a city by running frames until each answer
 * arrives. Scene, finder and graph are built once per run, outside the timed loop, and the
 * searches follow one another, never overlapping.
 */
#include <benchmark/benchmark.h>

#include "app/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "game/navigation/routing/dynamic_arrows.h"
#include "game/navigation/routing/road_graph.h"
#include "world/town/city.h"

namespace {

/// A route from one corner of a city to the other, with the road arrows' search budget: the time a search takes and
/// the frames over which it is spread (`frames` counts those until the route is delivered).
void RouteAcrossCity(benchmark::State& state, const char* cityName) {
    static bool prepared = false;
    // The function is entered more than once in a process, but the application may be prepared
    // only the first time.
    if (!std::exchange(prepared, true)) application::Prepare({.offline = true});
    const City::Handle city = City::Acquire(cityName);
    const auto graph = RoadGraph::FromNetwork(city->Roads());
    DynamicArrowModel::AuthorShipped();
    RoadGraphPathFinder* finder = nullptr;
    // The builder refers to this call's local variables, so each call registers it anew before
    // loading.
    scenes::Register("Bench", [&](Object& root) {
        finder = &root.AddChild("RoadGraph").Add<RoadGraphPathFinder>();
        finder->graph = graph;
        finder->searchBudget = DynamicArrowModel::Load("ArrowModel")->PathFindFrameLimit;
    });
    scenes::Load("Bench");
    // One frame before the timing starts keeps the scene's first frame out of the result.
    frame::Run(1 / 30.f);
    Object& asker = Object::Create("Asker");
    const CityMap::Rectangle& land = city->Map().extent;
    int frames = 0, searches = 0;
    size_t points = 0;
    for (auto _ : state) {
        bool delivered = false;
        finder->Request({land.min.x, 0, land.min.y}, {land.max.x, 0, land.max.y},
                        {asker, [&](const RoadGraphPathFinder::Result& route) {
                             delivered = true;
                             points = route ? route->size() : 0;
                         }});
        // Whole frames are timed, so the result includes their other work besides the search.
        while (!delivered) {
            frame::Run(1 / 30.f);
            ++frames;
        }
        ++searches;
    }
    // The average over all searches of this run.
    state.counters["frames"] = static_cast<double>(frames) / searches;
    state.counters["route_points"] = static_cast<double>(points);
    state.counters["graph_nodes"] = static_cast<double>(graph->nodes.size());
}

}  // namespace

BENCHMARK_CAPTURE(RouteAcrossCity, Washington, "washington")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RouteAcrossCity, LosAngeles, "roadsigns")->Iterations(20)->Unit(benchmark::kMillisecond);
