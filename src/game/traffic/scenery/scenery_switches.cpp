#include "game/traffic/scenery/scenery_switches.h"

#include "engine/render/particle_emitter.h"
#include "game/level/session/game_manager.h"
#include "game/weather/world/weather_particles.h"

void TrainColorChange::OnStart() {
    if (GameManager::CurrentNumber() != 73) return;
    for (const Ref<MeshRenderer>& renderer : ren1) renderer->materials = {mat1};
    for (const Ref<MeshRenderer>& renderer : ren2) renderer->materials = {mat2};
}

void StartStopParticles::OnCarEnter() {
    const auto* weather = FindComponent<WeatherParticles>();
    if (!weather) return;
    for (const Ref<ParticleEmitter>& emitter : weather->myParticles) {
        if (start) emitter->Play();
        if (stop) emitter->Pause();
    }
}
