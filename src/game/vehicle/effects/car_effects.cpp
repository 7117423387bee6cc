/*
 * Fits an object handed in by the caller with a car effect: tyre dust, rain on the windscreen or a
 * flashing lens. Dust waits to be started, while rain also gets a component that carries its drops
 * along with the car each frame.
 */
#include "game/vehicle/effects/car_effects.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_emitter.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/surroundings.h"

namespace {

constexpr float kFlashPeriod = 1;  ///< Seconds: one tick on, one tick off.

/// Particles live in the world; these must ride along with the glass.
class Clinging : public Component {
public:
    // Taking the pose afresh keeps movement made while disabled from being applied to the drops in
    // one jump.
    void OnEnable() override { last = Self().WorldPose(); }
    void Update() override {
        const Pose now = Self().WorldPose();
        // The conjugate undoes the last rotation, which leaves only the turn made since. A car
        // that moves 2 m without turning shifts each drop by 2 m.
        const Quat turn = now.rotation * glm::conjugate(last.rotation);
        for (auto& drop : Self().Require<ParticleEmitter>().particles) {
            drop.position = now.position + turn * (drop.position - last.position);
        }
        last = now;
    }

private:
    Pose last;
};

}  // namespace

void BuildWheelDust(Object& dust) {
    dust.SetLocalEuler({-120, 0, 0});
    ParticleEmitter& puffs = dust.Add<ParticleEmitter>();
    puffs.playOnEnable = false;
    puffs.rate = 28;
    // At 28 a second and at most 0.9 seconds each, about 25 puffs are alive, so the cap does not
    // cut the stream.
    puffs.maxParticles = 30;
    puffs.lifetime = {0.5f, 0.9f};
    puffs.speed = {0.6f, 1.4f};
    puffs.size = {0.45f, 0.7f};
    puffs.growth = 2.6f;
    puffs.spread = 35;
}

void BuildWindscreenRain(Object& rain) {
    const Cars* car = rain.GetInParents<Cars>();
    if (car && car->interiorPoint) rain.SetPosition(car->interiorPoint->PointToWorld({0.2f, 0.12f, 1.1f}));
    ParticleEmitter& drops = rain.Add<ParticleEmitter>();
    drops.rate = 70;
    drops.maxParticles = 160;
    drops.volume = {1.7f, 0.65f, 0.02f};
    drops.lifetime = {1, 2.2f};
    drops.speed = {0, 0};
    drops.size = {0.012f, 0.03f};
    drops.acceleration = -kUp * 0.05f;
    drops.color = {0.85f, 0.92f, 1, 0.6f};
    rain.Add<Clinging>();
}

void MakeFlash(Object& lens) {
    const std::vector<MeshRenderer*> glows = lens.GetAllInChildren<MeshRenderer>(true);
    lens.Add<Animator>().AddState("flashing", kFlashPeriod).Loop().Sample([glows](float seconds) {
        // Lit at 0.3 seconds and dark at 0.7; in the garage the lens glows steadily.
        const bool lit = vehicle::InGarage() || Repeat(seconds, kFlashPeriod) < kFlashPeriod / 2;
        for (MeshRenderer* glow : glows) glow->SetEnabled(lit);
    });
}
