/*
 * Each LateUpdate ages and moves the living particles, drops the dead and, while playing, emits
 * what the rate has earned; PrepareMesh then rebuilds the whole mesh as one billboard per
 * particle. Particles are placed through the object's transform only at birth, so moving the
 * emitter later leaves them behind.
 */
#include "engine/render/particle_emitter.h"

#include <utility>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/halo.h"

namespace {

/// Apart from the game's stream, so that the amount of dust never changes how a level plays.
Random scatter(0x5eed);

float Between(Vec2 range) {
    return scatter.Range(range.x, range.y);
}

Vec3 WithinCone(float degrees) {
    // An even draw of the cosine, not of the angle, spreads directions evenly over the cone's
    // solid angle instead of crowding them around its axis.
    const float forward = scatter.Range(std::cos(Radians(degrees)), 1.f);
    const float around = scatter.Range(0.f, 2 * kPi);
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.f, 1 - forward * forward)), forward};
}

Vec3 WithinBox(Vec3 size) {
    return (Vec3{scatter.Value(), scatter.Value(), scatter.Value()} - 0.5f) * size;
}

}  // namespace

ParticleEmitter::ParticleEmitter() {
    mesh = Mesh::Create();
    materials = {Material::Billboard(kWhite, Blend::Alpha)};
    meshInWorldSpace = true;
    castsShadows = false;
}

void ParticleEmitter::OnEnable() {
    MeshRenderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    MeshRenderer::OnDisable();
    particles.clear();
    state = State::Stopped;
}

void ParticleEmitter::Play() {
    // Resuming from a pause gives no burst; playing from a stop, or again while playing, does.
    if (std::exchange(state, State::Playing) != State::Paused) Emit(burst);
}

void ParticleEmitter::Emit(int count) {
    // What the limit turns away is lost, not emitted later.
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        Particle& particle = particles.emplace_back();
        particle.position = Self().PointToWorld(WithinBox(volume));
        particle.velocity = Self().DirectionToWorld(WithinCone(spread));
        particle.velocity *= Between(speed);
        particle.color = palette.empty() ? color : scatter.Pick(palette);
        particle.size = Between(size);
        particle.angle = spin == 0 ? 0 : scatter.Range(0.f, 2 * kPi);
        particle.lifetime = particle.remaining = Between(lifetime);
    }
}

void ParticleEmitter::LateUpdate() {
    if (state == State::Paused) return;
    const float elapsed = clocks::DeltaTime();
    for (Particle& particle : particles) {
        // Drag stops a particle at most and never turns it back: drag 10 over 0.2 s would give a
        // factor of -1, which becomes 0.
        particle.velocity = (particle.velocity + acceleration * elapsed) * std::max(0.f, 1 - drag * elapsed);
        particle.position += particle.velocity * elapsed;
        particle.angle += Radians(spin) * elapsed;
        particle.remaining -= elapsed;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remaining <= 0; });
    if (state != State::Playing) return;

    // At a rate of 10, a frame of 0.25 s owes 2.5: two are born and 0.5 carries over, so the next
    // such frame gives three.
    owed += std::max(0.f, rate) * elapsed;
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
}

void ParticleEmitter::PrepareMesh() {
    // Once the last particle dies, the mesh is still rebuilt one time to empty it; after that
    // there is nothing to do.
    if (particles.empty() && mesh->Data().vertices.empty()) return;
    const Camera* camera = Camera::Main();
    const Quat toView = camera ? glm::conjugate(camera->Self().Rotation()) : Quat(1, 0, 0, 0);

    MeshData data;
    data.vertices.reserve(particles.size() * 4);
    for (const Particle& particle : particles) {
        const float age = InverseLerp(particle.lifetime, 0, particle.remaining);
        const float half = particle.size * Lerp(1, growth, age) / 2;
        // Opacity starts at 0.2, is full from 8% of the life to half of it, then falls evenly to
        // 0.
        const float presence = fades ? std::min({age * 10 + 0.2f, (1 - age) * 2, 1.f}) : 1;
        // Half the travel, as it extends the billboard both ways. Any streak across the view also
        // sets the particle's direction, in place of its spin angle.
        const Vec2 streak = Vec2(toView * particle.velocity) * (stretch / 2);
        const Vec2 up =
            streak == Vec2(0) ? Vec2(std::sin(particle.angle), std::cos(particle.angle)) : Normalized(streak);
        AppendBillboard(data, particle.position, Vec2(up.y, -up.x) * half, up * half + streak,
                        particle.color.WithAlpha(particle.color.a * presence));
    }
    mesh->SetData(std::move(data));
}
