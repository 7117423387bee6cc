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
            const float pull = power * (1 - away / radius) / maxPower * clocks::DeltaTime();
            particle.velocity = Lerp(particle.velocity, Normalized(toCentre) * speed, pull);
            if (away < distance) particle.remaining = 0;
        }
    }
}

void ParticleSpawner::OnStart() {
    constexpr Stored<int> kNextEffect{"pindex"};
    if (_particleSystems.empty()) return;
    const size_t index = static_cast<size_t>(kNextEffect.Get()) % _particleSystems.size();
    currentParticle = Instantiate(_particleSystems[index], "Effect");
    kNextEffect = static_cast<int>((index + 1) % _particleSystems.size());
}
