#include <benchmark/benchmark.h>

#include "engine/scene/templates.h"
#include "world/cars/car_model.h"
#include "world/cars/downloadable_cars.h"
#include "world/cars/fleet.h"

namespace {

/// Builds the cars of the catalogue in turn, the full model and the far one, as a spawn or a garage step does.
void BuildCar(benchmark::State& state, bool far) {
    downloadable_cars::Add();
    const std::vector<std::string>& ids = fleet::Ids();
    size_t next = 0;
    for (auto _ : state) {
        Object& root = Object::Create("Car");
        const CarDescription& car = *fleet::Find(ids[next++ % ids.size()]);
        Build([&] {
            if (far) {
                BuildFarCarModel(root, car);
            } else {
                BuildCarModel(root, car);
            }
        });
        DestroyNow(root);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BuildCar, full, false)->Iterations(135)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildCar, far, true)->Iterations(135)->Unit(benchmark::kMillisecond);
