#pragma once

#include "game/device/audio_manager.h"

/// Routes the music source on its object into one of the two music groups.
class ControlMusic : public Component {
public:
    Ref<AudioSource> myAudio;
    bool isInGameMusic = false;

    void OnStart() override;
    void UpdateVolume();
};

/// Routes the sources on its object into the in-game effects group, and has them switched with the level's sounds.
class ControlSFX : public Component {
public:
    void OnCreate() override { Route(); }
    void OnStart() override { Route(); }

private:
    void Route();
};

/// Switches the in-game effects when its object starts.
class AudioTurnOnOff : public Component {
public:
    AudioManager::AudioType audioType = AudioManager::AudioType::None;
    bool isOn = false;

    void OnStart() override;
};
