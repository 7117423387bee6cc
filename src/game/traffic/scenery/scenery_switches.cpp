#include "game/traffic/scenery/scenery_switches.h"

#include "engine/render/particle_emitter.h"
#include "game/traffic/level_link.h"
#include "game/weather/world/weather_particles.h"

void TrainColorChange::OnStart() {
    if (TrafficLevel::number() != 73) return;
    const auto repaint = [](const std::vector<Ref<MeshRenderer>>& renderers, const MaterialPtr& material) {
        for (const Ref<MeshRenderer>& renderer : renderers) {
            if (!renderer) continue;
            if (renderer->materials.empty()) {
                renderer->materials.push_back(material);
            } else {
                renderer->materials.front() = material;
            }
        }
    };
    repaint(ren1, mat1);
    repaint(ren2, mat2);
}

void StartStopParticles::OnStart() {
    particles = FindComponent<WeatherParticles>();
}

void StartStopParticles::OnCarEnter() {
    // The weather switches its falling rain or snow on after the level has started, and a search passes over what
    // is switched off, so look again for the one that falls now.
    if (!particles || !particles->Self().IsActive()) particles = FindComponent<WeatherParticles>();
    if (!particles) return;
    for (const Ref<ParticleEmitter>& emitter : particles->myParticles) {
        if (start) emitter->Play();
        if (stop) emitter->Pause();
    }
}
