/*
 * Times one physics step in a town of trigger zones and walls with moving traffic. The scene is
 * built on the first call and kept, so the measured loop holds nothing but frames.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/wheel.h"
#include "engine/scene/frame.h"

namespace {

constexpr int kGrid = 32;
constexpr float kCell = 36;  ///< Metres.

// Goes 0.25 m forward and turns by the same amount each step, so a car follows a circle and stays
// near its start.
class Circling : public Component {
public:
    void PhysicsUpdate() override {
        Body& body = Self().Require<Body>();
        body.MovePosition(Self().Position() + Self().Forward() * 0.25f);
        body.MoveRotation(Self().Rotation() * Euler(0, 0.4f, 0));
    }
};

void AddTown() {
    // The box is 2 m high and centred 1 m down, which puts its top at height 0.
    Object::Create("ground").Add<BoxCollider>(Vec3(4000, 2, 4000), -kUp);
    for (int i = 0; i < kGrid * kGrid; ++i) {
        // The remainder is the column and the quotient the row: block 33 stands at column 1, row
        // 1, or (36, 0, 36).
        Object& block = Object::Create("block").SetPosition(Vec3(i % kGrid, 0, i / kGrid) * kCell);
        AddTriggerBox(block, {12, 4, 12});
        for (const float x : {10.f, 16.f, 22.f}) block.Add<BoxCollider>(Vec3(5, 9, 5), Vec3(x, 0, 16));
    }
}

void AddTraffic() {
    for (int i = 0; i < 30; ++i) {
        Object& car = Object::Create("traffic").SetPosition(Vec3(i + 1, 0, i * 7 % 24 + 5) * kCell);
        AddKinematicBody(car);
        car.Add<BoxCollider>(Vec3(2, 1.4f, 4.5f), kUp);
        AddTriggerBox(car.AddChild("detector"), {2, 1, 6}, {0, 1, 5});
        car.Add<Circling>();
    }
}

void AddDrivenCar() {
    Object& car = Object::Create("car");
    car.Add<Body>(1500.f).drag = 0.5f;
    car.Add<BoxCollider>(Vec3(2, 1, 4.5f), kUp * 0.8f);
    for (const Vec3& hub : {Vec3(-1, 0.5f, 1.4f), Vec3(1, 0.5f, 1.4f), Vec3(-1, 0.5f, -1.4f), Vec3(1, 0.5f, -1.4f)}) {
        Wheel& wheel = car.AddChild("wheel", hub).Add<Wheel>();
        wheel.motorTorque = 250;
        wheel.steerAngle = hub.z > 0 ? 25 : 0;
    }
}

/// A frame of exactly one step: one driven car, 30 kinematic ones, 1,024 triggers and 3,072 walls.
void PhysicsStep(benchmark::State& state) {
    // The benchmark library may call this function several times to settle on a number of
    // iterations; the static keeps the town from being built again.
    [[maybe_unused]] static const bool built = (AddTown(), AddTraffic(), AddDrivenCar(), true);
    for (auto _ : state) frame::Run(clocks::kPhysicsStep);
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
