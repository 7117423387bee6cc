#pragma once

#include "engine/render/mesh_renderer.h"

/// Throws camera-facing particles along its object's forward axis. They live in world space, on scaled time.
class ParticleEmitter : public MeshRenderer {
public:
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        Color color{1, 1, 1, 1};
        float size = 1;       ///< Metres.
        float angle = 0;      ///< Radians.
        float lifetime = 1;   ///< Seconds in all.
        float remaining = 1;  ///< Seconds; the particle dies at 0.
    };

    float rate = 10;  ///< Particles a second.
    int burst = 0;    ///< Particles at each Play.
    int maxParticles = 500;
    bool playOnEnable = true;
    Vec2 lifetime{1, 1};    ///< Seconds, least and most.
    Vec2 speed{1, 1};       ///< Metres a second, least and most.
    Vec2 size{0.5f, 0.5f};  ///< Metres, least and most.
    float growth = 1;       ///< Size at death over size at birth.
    float spread = 20;      ///< Degrees off the forward axis; 180 is every way.
    Vec3 volume{0};         ///< Metres: the box of the object's space in which particles are born.
    Vec3 acceleration{0};   ///< Metres a second squared, in world space.
    float drag = 0;         ///< Per second.
    float spin = 0;         ///< Degrees a second.
    float stretch = 0;      ///< Seconds of travel that a particle is drawn along, as a streak.
    bool fades = true;      ///< In quickly, out slowly.
    Color color{1, 1, 1, 1};
    std::vector<Color> palette;  ///< When given, each particle takes one of these instead.

    std::vector<Particle> particles;

    /// Starts with soft, blended dots.
    ParticleEmitter();

    void Play();
    /// Freezes the particles where they are.
    void Pause() { state = State::Paused; }
    /// Emits no more; the living particles finish.
    void StopEmitting() { state = State::Stopped; }
    void Emit(int count);
    bool IsPlaying() const { return state == State::Playing; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void PrepareMesh() override;

private:
    enum class State { Stopped, Playing, Paused };

    State state = State::Stopped;
    float owed = 0;  ///< The fraction of a particle left over from the last frame.
};
