// `VehicleControl`: the wheels as they are seen, with their dust and squeal.

#include "engine/audio/audio_source.h"
#include "engine/physics/wheel.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/templates.h"
#include "game/vehicle/surroundings.h"
#include "game/vehicle/vehicle_control.h"

using clocks::kPhysicsStep;

namespace {

constexpr float kSteeringWheelLock = 120;  ///< Degrees.
constexpr float kAirPull = 5000;           ///< N on the body for each wheel off the ground.

void SetHeight(Object& wheel, float height) {
    const Vec3 place = wheel.LocalPosition();
    wheel.SetLocalPosition({place.x, height, place.z});
}

}  // namespace

void VehicleControl::ShowSteeringWheel() {
    // A steer of 0.5 turns the wheel 60 degrees away from steerCurAngle, about the forward axis.
    if (carSetting.carSteer) carSetting.carSteer->SetLocalEuler(steerCurAngle - kForward * steer * kSteeringWheelLock);
}

// Height comes from wheel 2 even when the rotation follows wheel 0. Both need a visible object, as
// they are dereferenced before the loop.
void VehicleControl::ShowSecondaryWheels() {
    const Object& front = *wheels[0].wheel;
    const Object& back = *wheels[2].wheel;
    for (const Ref<Object>& wheel : secondaryWheels) {
        if (!wheel) continue;
        SetHeight(*wheel, back.LocalPosition().y);
        wheel->SetLocalRotation((secondarywheelFollowFront ? front : back).LocalRotation());
    }
}

void VehicleControl::ShowWheel(size_t index) {
    WheelComponent& wheel = wheels[index];
    const Wheel& collider = *wheel.collider;
    // Rpm times 6 is degrees a second (360 / 60), so 100 rpm adds 600 degrees times the step. This
    // counts on one call per physics step.
    wheel.rotation = Repeat(wheel.rotation + kPhysicsStep * collider.Rpm() * 6, 360);
    // Closes a tenth of the gap on each call: a steer angle of 30 shows as 3, then 5.7.
    wheel.rotation2 = Lerp(wheel.rotation2, collider.steerAngle, 0.1f);
    if (!wheel.wheel) return;
    wheel.wheel->SetLocalEuler({wheel.rotation, wheel.rotation2, 0});

    if (const WheelHit* hit = collider.GroundHit()) {
        SetHeight(*wheel.wheel, wheel.pos_y - hit->drop);
        if (carParticles.brakeParticlePerfab) RaiseDust(index, *hit);
        return;
    }
    if (Particle[index]) Particle[index]->Require<ParticleEmitter>().StopEmitting();
    // A car held on a stand without a floor keeps its ride height.
    const float hanging = myRigidbody->IsKinematic() ? 1 - collider.targetPosition : 1;
    // In the air a wheel hangs the full Distance below its start; on a kinematic body with
    // targetPosition 0.4 it hangs 0.6 of that.
    SetHeight(*wheel.wheel, wheel.startPos.y - carWheels.setting.Distance * hanging);
    myRigidbody->AddForce(-kUp * kAirPull);
}

// Makes the wheel's dust on first use and hands out the same object afterwards. Setup adds a
// silent AudioSource, which RaiseDust requires.
Object& VehicleControl::DustOf(size_t index) {
    if (Particle[index]) return *Particle[index];
    Particle[index] = Instantiate(carParticles.brakeParticlePerfab, "WheelParticle", &Self(), [](Object& dust) {
        AudioSource& sound = dust.Add<AudioSource>();
        sound.maxDistance = 50;
        sound.spatialBlend = 1;
        sound.volume = 0;
        vehicle::RouteToEffects(sound);
    });
    Particle[index]->name = "WheelParticle";
    return Particle[index]->SetPosition(wheels[index].wheel->Position());
}

void VehicleControl::RaiseDust(size_t index, const WheelHit& hit) {
    Object& dust = DustOf(index);
    auto& emitter = dust.Require<ParticleEmitter>();
    auto& sound = dust.Require<AudioSource>();
    // Braking counts as sliding at whatever slip, but nothing does at a speed of 1 or less.
    const auto slidesBeyond = [&](float limit) { return (brake || std::abs(hit.sidewaysSlip) > limit) && speed > 1; };

    bool rough = false;
    for (const HitGround& ground : carSetting.hitGround) {
        if (!hit.collider->HasTag(ground.tag)) continue;
        // A skid swaps the clip at once, while the ground's own sound waits until the source is
        // idle.
        if (slidesBeyond(0.5f)) {
            sound.clip = ground.brakeSound;
        } else if (!sound.IsPlaying()) {
            sound.clip = ground.groundSound;
        }
        emitter.color = ground.brakeColor;
        rough = ground.grounded;
    }

    const bool rumbles = rough && speed > 5 && !brake;
    // A slip of 0.55 picks the brake sound above, yet without braking or rumble it still fades out
    // here. Past 0.6, a front wheel that does not rumble starts dust only while accel is negative;
    // otherwise its dust and sound stay as they were.
    if (!rumbles && !slidesBeyond(0.6f)) {
        emitter.StopEmitting();
        sound.volume = Lerp(sound.volume, 0, kPhysicsStep * 10);
    } else if (rumbles || accel < 0 || index >= 2) {
        if (!emitter.IsPlaying()) emitter.Play();
        if (!sound.IsPlaying()) sound.Play();
        sound.volume = rumbles ? 0.5f : 10;
    }
}
