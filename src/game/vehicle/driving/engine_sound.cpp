// `VehicleControl`: three loops mixed and pitched into one engine.

#include "engine/audio/audio_source.h"
#include "game/vehicle/surroundings.h"
#include "game/vehicle/vehicle_control.h"

namespace {

void Fade(AudioSource& source, float volume, float rate) {
    // The target may lie outside 0..1, as 1.8 - Pitch does at high revs, so the result is clamped.
    source.volume = Clamp01(Lerp(source.volume, volume, rate));
}

}  // namespace

void VehicleControl::SetUpAudio() {
    const CarSounds& sounds = carSounds;
    const std::array all{sounds.IdleEngine, sounds.LowEngine, sounds.HighEngine, sounds.switchGear, sounds.CrashSound};
    // An engine that lacks one of its sounds is left as it was made.
    if (std::ranges::any_of(all, [](const Ref<AudioSource>& source) { return !source; })) return;
    for (const Ref<AudioSource>& source : all) {
        vehicle::RouteToEffects(*source);
        if (vehicle::InGarage()) source->SetEnabled(false);
    }
}

void VehicleControl::MixEngineSound() {
    // With idle at 500 and the up-shift at 2500, 1500 rpm gives 0.5, and an initialPitch of 1.2
    // makes the pitch 1.7.
    const float revs = (motorRPM - carSetting.idleRPM) / (carSetting.shiftUpRPM - carSetting.idleRPM);
    Pitch = Clamp(initialPitch + revs, 1, 10);
    shiftTime = MoveTowards(shiftTime, 0, 0.1f);
    if (!carSounds.IdleEngine || !carSounds.LowEngine || !carSounds.HighEngine) return;

    AudioSource& low = *carSounds.LowEngine;
    AudioSource& high = *carSounds.HighEngine;
    // The clamp returns exactly 1 at its lower bound, so this equality is reliable.
    if (Pitch == 1) {
        Fade(*carSounds.IdleEngine, 1, 0.1f);
        Fade(low, 0.5f, 0.1f);
        Fade(high, 0, 0.1f);
        return;
    }
    // PitchDelay still holds the pitch of an earlier call, so it must be compared before the last
    // line overwrites it. After a shift the high loop stays down until shiftTime has run out, 20
    // calls for a value of 2.
    const bool pulling = (Pitch > PitchDelay || accel > 0) && shiftTime == 0;
    Fade(*carSounds.IdleEngine, 1.8f - Pitch, 0.1f);
    Fade(low, pulling ? 0 : 0.5f, pulling ? 0.2f : 0.1f);
    Fade(high, pulling ? 1 : 0, pulling ? 0.1f : 0.2f);
    low.pitch = high.pitch = PitchDelay = Pitch;
}

void VehicleControl::CarCrashed() {
    if (carSounds.LowEngine && carSounds.HighEngine) carSounds.LowEngine->volume = carSounds.HighEngine->volume = 0;
    if (carSounds.CrashSound) carSounds.CrashSound->Play();
}
