#include "game/weather/world/precipitation.h"

#include "engine/physics/body.h"
#include "engine/scene/templates.h"
#include "game/device/audio_controls.h"
#include "game/weather/config_manager.h"
#include "game/weather/vehicle_link.h"
#include "game/weather/world/clean_up_controller.h"
#include "game/weather/world/weather_particles.h"
#include "world/sounds/sounds.h"

namespace {

using VNL::WaToD::ConfigPresets;
using Manager = VNL::WaToD::VNL_WaToD_ConfigManager;

/// Thins out the particles and the sound under a light preset.
class Downpour : public Component {
public:
    Ref<ParticleEmitter> emitter;
    Ref<AudioSource> sound;
    float heavyRate = 0;  ///< Particles a second.

    void OnCreate() override {
        Manager::OnConfigChanged.Add(*this, &Downpour::Follow);
        Follow(Manager::instance->CurrentConfigPreset());
    }

private:
    void Follow(ConfigPresets preset) {
        if (preset == ConfigPresets::DAY_NIGHT_CYCLE) return;
        const bool light = preset == ConfigPresets::LIGHT_RAIN || preset == ConfigPresets::LIGHT_SNOW;
        sound->volume = light ? 0.35f : 1;
        emitter->rate = heavyRate * sound->volume;
    }
};

/// Wets the windscreen for as long as its object is active, and puts the glass before the eyes of whichever car the
/// player drives, also one that spawns during the rain.
class WindscreenWetter : public Component {
public:
    void OnEnable() override {
        CleanUpController::StartRain();
        FitGlass();
    }
    void Update() override {
        if (glass || clocks::Time() < nextLook) return;
        nextLook = clocks::Time() + kLookInterval;
        FitGlass();
    }
    void OnDisable() override { CleanUpController::StopRain(); }

private:
    static constexpr double kLookInterval = 1;  ///< Seconds between looks for a car without glass.

    void FitGlass() {
        Object* interior = WeatherCar::interior();
        if (!interior) return;
        glass = interior->GetInChildren<CleanUpController>(true);
        // Built here rather than by the template's name, which the car's own drops also answer to.
        if (!glass) glass = Instantiate(BuildRainEffect, kRainEffect, interior).Get<CleanUpController>();
    }

    Ref<CleanUpController> glass;
    double nextLook = 0;
};

/// `cloud` is where the particles are born, ahead of the car so that it drives into them.
ParticleEmitter& AddFall(Object& fall, WeatherParticles::particlesTypes type, Vec3 cloud, float rate,
                         const char* clip) {
    fall.SetActive(false);
    AddKinematicBody(fall);
    AddTriggerBox(fall, Vec3(0.2f));
    auto& emitter = fall.AddChild("Cloud", cloud, {84, 0, 0}).Add<ParticleEmitter>();
    emitter.maxParticles = 2600;

    auto& follower = fall.Add<WeatherParticles>();
    follower.myParticleType = type;
    follower.myParticles = {emitter};

    auto& sound = fall.Add<AudioSource>();
    sound.clip = sounds::Clip(clip);
    sound.loop = sound.playOnEnable = true;
    fall.Add<ControlSFX>();

    auto& downpour = fall.Add<Downpour>();
    downpour.emitter = emitter;
    downpour.sound = sound;
    downpour.heavyRate = rate;
    return emitter;
}

}  // namespace

Object& AddRain(Object& parent) {
    Object& rain = parent.AddChild("Rain");
    ParticleEmitter& drops = AddFall(rain, WeatherParticles::particlesTypes::rain, {0, 9, 7}, 2600, "Rain");
    drops.volume = {24, 30, 3};
    drops.spread = 2;
    drops.speed = {15, 19};
    drops.lifetime = {0.6f, 0.6f};
    drops.size = {0.025f, 0.04f};
    drops.stretch = 0.05f;
    drops.fades = false;
    drops.color = {0.88f, 0.93f, 1, 0.7f};
    rain.Add<WindscreenWetter>();
    return rain;
}

Object& AddSnow(Object& parent) {
    Object& snow = parent.AddChild("Snow");
    ParticleEmitter& flakes = AddFall(snow, WeatherParticles::particlesTypes::snow, {0, 0.5f, 12}, 950, "Wind");
    flakes.volume = {26, 42, 8};
    flakes.spread = 28;
    flakes.speed = {1.3f, 2.4f};
    flakes.lifetime = {2.2f, 3};
    flakes.size = {0.1f, 0.22f};
    flakes.acceleration = {0.3f, 0, 0};
    return snow;
}
