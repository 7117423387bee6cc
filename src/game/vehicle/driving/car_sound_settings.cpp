/*
 * Passes the engine's sources and numbers to the VehicleControl above it. OnCreate must find that
 * controller before OnStart runs, since without one OnStart does nothing.
 */
#include "game/vehicle/driving/car_sound_settings.h"

#include "engine/audio/audio_source.h"
#include "game/vehicle/vehicle_control.h"

void CarSoundSettings::OnCreate() {
    myCarControl = Self().GetInParents<VehicleControl>();
    const std::string scene = scenes::Active();
    if (scene == "Garage" || scene == "GameOver") Self().SetActive(false);
}

void CarSoundSettings::OnStart() {
    if (!myCarControl) return;
    SetUpAudioSources(*myCarControl);
    SetupParameters(*myCarControl);
}

void CarSoundSettings::SetUpAudioSources(VehicleControl& car) const {
    car.carSounds.IdleEngine = Idle;
    car.carSounds.LowEngine = Low;
    car.carSounds.HighEngine = High;
    car.carSounds.CrashSound = Crash;
}

void CarSoundSettings::SetupParameters(VehicleControl& car) const {
    // MixEngineSound divides by shiftUpRPM - idleRPM, so these two must differ.
    car.carSetting.idleRPM = idleRPM;
    car.carSetting.shiftUpRPM = shiftUpRPM;
    car.carSetting.shiftDownRPM = shiftDownRPM;
    car.carSetting.gears = Gears;
    car.initialPitch = initialPitch;
    car.ShiftTimeValue = ShiftTimeValue;
    for (const auto& source : {Idle, Low, High, Gear, Crash}) {
        // Empty sources are skipped, and GetOrAdd keeps a source that already has the marker from
        // getting a second.
        if (source) source->Self().GetOrAdd<ControlCarSoundSFX>();
    }
}
