/*
 * Carries out the scene helpers that switch objects by name, draw particles to a point and take
 * turns among effects.
 */
#include "game/core/lib/scene_components.h"

#include "engine/render/particle_emitter.h"
#include "engine/scene/templates.h"
#include "engine/storage/stored.h"

void ToggleGameObjects::OnStart() {
    for (const TargetData& target : targetDatas) {
        if (Object* found = FindObject(target.targetName)) found->SetActive(target.enable);
    }
}

void ParticleAttractor::Update() {
    const Vec3 centre = Self().Position();
    for (const Ref<ParticleEmitter>& system : systems) {
        if (!system) continue;
        for (ParticleEmitter::Particle& particle : system->particles) {
            const Vec3 toCentre = centre - particle.position;
            const float away = glm::length(toCentre);
            // The share of the velocity replaced falls with distance: with the defaults, a
            // particle 6 m away gets 1 * (1 - 0.6) / 100 = 0.004 times the frame time.
            const float pull = power * (1 - away / radius) / maxPower * clocks::DeltaTime();
            particle.velocity = Lerp(particle.velocity, Normalized(toCentre) * speed, pull);
            if (away < distance) particle.remaining = 0;
        }
    }
}

void ParticleSpawner::OnStart() {
    constexpr Stored<int> kNextEffect{"pindex"};
    if (_particleSystems.empty()) return;
    const int count = static_cast<int>(_particleSystems.size());
    // Brings any stored number into the list's range, as the list may have become shorter: with
    // three effects 7 gives 1, and -1 gives 2.
    _pindex = (kNextEffect.Get() % count + count) % count;
    currentParticle = Instantiate(_particleSystems.at(_pindex), "Effect");
    _pindex = (_pindex + 1) % count;
    // Stored already advanced, so the next start makes the following effect.
    kNextEffect = _pindex;
}
