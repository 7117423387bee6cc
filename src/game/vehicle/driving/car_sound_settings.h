#pragma once

#include "game/device/audio_controls.h"

class VehicleControl;

/// A car's engine: its sounds, and the numbers that shape them. It hands both to the controller above it.
class CarSoundSettings : public Component {
public:
    Ref<VehicleControl> myCarControl;  ///< The controller above, taken when created.
    Ref<AudioSource> Idle, Low, High, Gear, Crash;
    float shiftDownRPM = 1500;
    float shiftUpRPM = 2500;
    float idleRPM = 500;
    std::vector<float> Gears{-10, 9, 6, 4.5f, 3, 2.5f};
    float initialPitch = 1.2f;
    float ShiftTimeValue = 2;

    void OnCreate() override;
    void OnStart() override;

private:
    void SetUpAudioSources(VehicleControl& car) const;
    void SetupParameters(VehicleControl& car) const;
};

/// Marks an engine's sources as in-game effects, which the sound setting switches.
class ControlCarSoundSFX : public ControlSFX {};
