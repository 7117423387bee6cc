/*
 * Puts the sources beside these components into the manager's mixer groups and sets the music
 * source's own volume; without an AudioManager the groups stay as they were.
 */
#include "game/device/audio_controls.h"

#include "engine/scene/object.h"
#include "game/core/constants/settings.h"

void ControlMusic::OnStart() {
    myAudio = Self().Get<AudioSource>();
    if (const Ref<AudioManager> audio = AudioManager::aud; audio && myAudio) {
        myAudio->group = isInGameMusic ? audio->GameplayMusicAudioMixerGroup : audio->MenuMusicAudioMixerGroup;
    }
    UpdateVolume();
}

void ControlMusic::UpdateVolume() {
    // The slider runs from 0 to 6 and the source from 0 to 1, so a setting of 3 gives 0.5.
    if (myAudio) myAudio->volume = VNLGameConstants::music.Get() / AudioManager::kSliderMaximum;
}

void ControlSFX::Route() {
    if (!AudioManager::aud || !AudioManager::aud->SFXInGameAudioMixerGroup) return;
    for (const auto& component : Self().Components()) {
        auto* source = dynamic_cast<AudioSource*>(component.get());
        if (source) source->group = AudioManager::aud->SFXInGameAudioMixerGroup;
    }
}

void AudioTurnOnOff::OnStart() {
    if (AudioManager::aud && audioType == AudioManager::AudioType::SFX) AudioManager::aud->MuteSfx(isOn);
}
