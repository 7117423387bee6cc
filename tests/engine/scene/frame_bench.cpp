#include <benchmark/benchmark.h>

#include "engine/scene/frame.h"
#include "engine/scene/object.h"

namespace {

constexpr int kObjects = 20000;
constexpr int kUpdating = 2000;

/// Does as little as a hook can, so that what is measured is the engine's own cost of calling it.
class Ticking : public Component {
public:
    void Update() override { benchmark::DoNotOptimize(++ticks); }
    int ticks = 0;
};

/// A component without a hook, which should cost nothing per frame.
class Inert : public Component {};

void AddObjects() {
    Object& root = Object::Create("root");
    for (int i = 0; i < kObjects; ++i) {
        Object& object = root.AddChild("object", Vec3(i % 100, 0, i / 100));
        if (i % (kObjects / kUpdating) == 0) {
            object.Add<Ticking>();
        } else {
            object.Add<Inert>();
        }
    }
}

/// One frame of the engine, without drawing, over 20,000 objects of which 2,000 have an `Update`.
void FrameOverManyObjects(benchmark::State& state) {
    [[maybe_unused]] static const bool built = (AddObjects(), true);
    for (auto _ : state) frame::Run(clocks::kPhysicsStep / 2);
}
BENCHMARK(FrameOverManyObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
