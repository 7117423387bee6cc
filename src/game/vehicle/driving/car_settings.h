#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/color.h"
#include "engine/scene/scenes.h"

class AudioSource;
class ParticleEmitter;
class Wheel;

/// The visible wheels, and which axles are driven.
struct ConnectWheel {
    bool frontWheelDrive = true;
    Ref<Object> frontRight, frontLeft;
    bool backWheelDrive = true;
    Ref<Object> backRight, backLeft;
};

struct WheelSetting {
    float Radius = 0.4f;    ///< Metres.
    float Weight = 1000;    ///< Kilograms; stands for the inertia of the whole drive train.
    float Distance = 0.2f;  ///< Metres of suspension travel.
};

struct CarWheels {
    ConnectWheel wheels;
    WheelSetting setting;
};

/// How one kind of surface sounds and smokes under a tyre.
struct HitGround {
    std::string tag = "street";
    bool grounded = false;  ///< Rough: raises dust at speed even without sliding.
    AudioClipPtr brakeSound, groundSound;
    Color brakeColor{1, 1, 1, 1};
};

/// Speeds are in the controller's unit, 2.7 to a metre a second.
struct CarSetting {
    Ref<Object> carSteer;  ///< The steering wheel in the cabin.
    std::vector<HitGround> hitGround;
    float springs = 25000;    ///< N/m.
    float dampers = 1500;     ///< N s/m.
    float carPower = 120;     ///< Torque factor.
    float shiftPower = 150;   ///< The same during a power shift.
    float brakePower = 8000;  ///< N m.
    Vec3 shiftCentre{0, -0.8f, 0};
    float maxSteerAngle = 25;  ///< Degrees; also the speed from which the lock narrows.
    float shiftDownRPM = 1500;
    float shiftUpRPM = 2500;
    float idleRPM = 500;
    float stiffness = 2;
    bool automaticGear = true;
    std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  ///< Reverse comes first.
    float LimitBackwardSpeed = 60;
    float LimitForwardSpeed = 220;
};

struct CarSounds {
    Ref<AudioSource> IdleEngine, LowEngine, HighEngine, switchGear, CrashSound;
    Ref<AudioSource> nitro;  ///< Carried by some models; nothing plays it.
};

struct CarParticles {
    Builder brakeParticlePerfab;  ///< Builds one wheel's dust.
    Ref<ParticleEmitter> shiftParticle1, shiftParticle2;
    std::array<Ref<ParticleEmitter>, 4> wheelParticle;  ///< Carried by some models; the dust is built instead.
};

/// A visible wheel and the simulated one that it shows.
struct WheelComponent {
    Ref<Object> wheel;
    Ref<Wheel> collider;
    Vec3 startPos{0};     ///< Of the simulated wheel, on the car.
    float rotation = 0;   ///< Degrees rolled.
    float rotation2 = 0;  ///< Degrees steered, smoothed.
    float maxSteer = 0;   ///< Degrees.
    bool drive = false;
    float pos_y = 0;  ///< The highest that the visible wheel may sit.
};

/// Front right, front left, back right, back left.
using WheelSet = std::array<WheelComponent, 4>;

/// How the simulated wheels join a car.
struct WheelSetOptions {
    bool uniformScale = false;  ///< Each gets a unit scale of its own.
    /// A driven car's wheels hang from the top of their travel, share its layer, say so in the log and grip more
    /// behind; a display set stands at the visible wheels and does none of the rest.
    bool forDriving = true;
};

/// Gives a car four simulated wheels where its visible ones are.
WheelSet BuildWheelSet(Object& car, const CarWheels& carWheels, const CarSetting& setting,
                       WheelSetOptions options = {});
