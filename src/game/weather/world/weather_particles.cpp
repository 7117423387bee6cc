/*
 * Holds two classes of the same name: one in VNL::WaToD that feeds cars to a ParentConstraint, and
 * a global one that moves itself to the followed car every frame.
 */
#include "game/weather/world/weather_particles.h"

#include "engine/animation/constraints.h"
#include "engine/physics/collider.h"
#include "game/weather/vehicle_link.h"

void VNL::WaToD::WeatherParticles::OnCreate() {
    constraint = Self().Get<ParentConstraint>();
    instance = this;
}

void VNL::WaToD::WeatherParticles::SetParticleParent(Object& car) {
    constraint->sources.push_back({car});
}

void WeatherParticles::OnStart() {
    // Asked once; without a car the weather stays where it was put.
    if (Object* car = WeatherCar::followed()) target = *car;
}

void WeatherParticles::Update() {
    // With their clouds 9 and 0.5 higher, rain starts 8.6 above the car and snow 5.5.
    if (target) Self().SetPosition(target->Position() + kUp * (myParticleType == particlesTypes::rain ? -0.4f : 5));
}

void WeatherParticles::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Stop")) return;
    for (const Ref<ParticleEmitter>& emitter : myParticles) emitter->Pause();
}

void WeatherParticles::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Stop")) return;
    for (const Ref<ParticleEmitter>& emitter : myParticles) emitter->Play();
}
