#include <benchmark/benchmark.h>

#include "app/application.h"
#include "engine/physics/collider.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/spawning/car_template.h"
#include "world/cars/fleet.h"

namespace {

constexpr float kStep = 0.02f;  ///< Seconds: one physics step a frame.

/// The first twenty built-in cars; the others arrive with their bundles.
const std::vector<std::string>& SomeCars() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> found;
        for (const std::string& id : fleet::Ids()) {
            if (fleet::Find(id) && found.size() < 20) found.push_back(id);
        }
        return found;
    }();
    return ids;
}

/// `count` cars side by side on a flat road, all with the gas pressed and the wheel turned.
std::vector<MyCarControl*> StartCars(int count) {
    static bool prepared = false;
    if (!std::exchange(prepared, true)) application::Prepare({.offline = true});
    scenes::Register("Bench", [](Object& root) {
        Object& road = root.AddChild("Road");
        road.tag = "Street";
        road.Add<BoxCollider>(Vec3(9000, 2, 9000), Vec3(0, -1, 0));
    });
    scenes::Load("Bench");
    frame::Run(kStep);
    std::vector<MyCarControl*> cars;
    for (int i = 0; i < count; ++i) {
        const auto place = [i](Object& root) { root.SetPosition({i * 4.f, 0.55f, 0}); };
        cars.push_back(
            Instantiate(CarTemplatePath(SomeCars().at(i % SomeCars().size())), nullptr, place)->Get<MyCarControl>());
    }
    for (int i = 0; i < 100; ++i) frame::Run(kStep);
    // Round and round, so that they stay on the road however long the measurement runs.
    for (MyCarControl* car : cars) {
        car->CarAccelForward(1);
        car->CarSteer(0.6f);
    }
    return cars;
}

/// A frame of the game without drawing, with that many driving cars.
void DriveCars(benchmark::State& state) {
    const std::vector<MyCarControl*> cars = StartCars(static_cast<int>(state.range(0)));
    for (auto _ : state) frame::Run(kStep);
    state.counters["height"] = cars.front()->Self().Position().y;  // Near 0 while the wheels are on the road.
}

/// Building the player's car whole: model, wheels, lights, sounds and cameras.
void SpawnCar(benchmark::State& state) {
    StartCars(0);
    size_t next = 0;
    for (auto _ : state) {
        Object* car = Instantiate(CarTemplatePath(SomeCars().at(next++ % SomeCars().size())));
        state.PauseTiming();
        DestroyNow(*car);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(DriveCars)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(SpawnCar)->Iterations(40)->Unit(benchmark::kMillisecond);
