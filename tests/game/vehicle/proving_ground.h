#pragma once

#include "engine/physics/wheel.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/spawning/car_template.h"
#include "support/game_test.h"
#include "world/cars/downloadable_cars.h"
#include "world/cars/fleet.h"

/// A car on an endless flat road, outside any level.
class ProvingGround : public GameTest {
protected:
    static constexpr float kDrop = 0.55f;

    ProvingGround() {
        Prepare();
        for (const std::string& id : downloadable_cars::Add()) {
            RegisterTemplate(CarTemplatePath(id), [id](Object& root) { BuildCar(root, *fleet::Find(id)); });
        }
        clocks::SetTargetFrameRate(50);
        LoadScene([this](Object& root) { ground = AddSlab(root, {0, -1, 0}, {9000, 2, 9000}); });
    }

    static Object& AddSlab(Object& parent, Vec3 centre, Vec3 size) {
        Object& slab = parent.AddChild("slab");
        slab.tag = "Street";
        slab.Add<BoxCollider>(size, centre);
        return slab;
    }

    /// Replaces the car with one that is about to drop onto the road.
    void Spawn(const std::string& id = fleet::Ids().front()) {
        if (car) DestroyNow(car->Self());
        const auto lift = [](Object& root) { root.SetPosition(kUp * kDrop); };
        car = Instantiate(CarTemplatePath(id), nullptr, lift)->Get<MyCarControl>();
    }

    void SpawnSettled() {
        Spawn();
        RunFor(2);
    }

    void Pedals(float gas, float back) {
        car->CarAccelForward(gas);
        car->CarAccelBack(back);
    }

    /// Seconds until the condition held; huge if it never did.
    static float TimeUntil(const std::function<bool()>& condition, float limit = 60) {
        const double start = clocks::Time();
        return RunUntil(condition, limit) ? static_cast<float>(clocks::Time() - start) : 1e9f;
    }

    Vec3 Position() const { return car->Self().Position(); }
    /// Along the car, in m/s.
    float Pace() const { return glm::dot(car->MyRigidbody().Velocity(), car->Self().Forward()); }
    float Heading() const { return DeltaAngle(0, YawOf(car->Self().Forward())); }

    Ref<Object> ground;
    Ref<MyCarControl> car;
};
