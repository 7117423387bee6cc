#pragma once

#include "engine/render/particle_emitter.h"

class ParentConstraint;

namespace VNL::WaToD {

/// Carries the rain and the snow along with the player's car.
class WeatherParticles : public Component {
public:
    static inline Ref<WeatherParticles> instance;
    static const Ref<WeatherParticles>& Instance() { return instance; }

    void SetParticleParent(Object& car);

    void OnCreate() override;

private:
    Ref<ParentConstraint> constraint;
};

}  // namespace VNL::WaToD

/// Keeps rain or snow over the first car of the scene, and pauses it under roofs: triggers tagged "Stop".
class WeatherParticles : public Component {
public:
    enum class particlesTypes { rain, snow };

    particlesTypes myParticleType = particlesTypes::rain;
    Ref<Object> target;
    std::vector<Ref<ParticleEmitter>> myParticles;

    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
