#pragma once

#include "engine/audio/audio_source.h"

/// Owns the mixer, the shared clips and the menu music for the whole run. Mixer parameters, in decibels:
/// "MasterVolume" over "SFXVolume" (over "InGameSFXVolume" and "EngineVolume"), "BGMusicMasterVolume" and
/// "MusicVolume".
class AudioManager : public Component {
public:
    enum class AudioType { None, SFX, InGameSFX, Music, BGMusicMaster, MenuMusic, Max };

    static constexpr float kSliderMaximum = 6;
    /// The master volume of the settings, which the manager gives the listener as the run starts.
    static constexpr std::string_view kListenerVolumeKey = "Volume";
    static inline Ref<AudioManager> aud;

    std::vector<AudioClipPtr> BGAudio, MenuAudio;
    AudioClipPtr honkAudio, blipAudio, seatBeltAudio;
    AudioClipPtr policeLowToHighSirenAudio, policeSirenAudio;
    std::vector<AudioClipPtr> policeRadioAudio;
    Ref<AudioSource> MenuAudioSource;
    Ref<AudioSource> screenSource;  ///< Taps and jingles.

    std::shared_ptr<AudioMixer> audioMaster;
    AudioMixerGroupPtr SFXAudioMixerGroup, SFXInGameAudioMixerGroup;
    AudioMixerGroupPtr MenuMusicAudioMixerGroup, GameplayMusicAudioMixerGroup;

    /// Of a value of the effects or the music slider, 0..6.
    static float SliderDecibels(float value);
    /// Plays one of world/sounds/sounds.h under the effects slider, also while a level's sounds are off. Does nothing
    /// without a manager.
    static void PlayEffect(std::string_view name, float volume = 1);

    /// Brings the mixer in line with the stored effects and music sliders.
    void ApplySliders();
    /// True makes the in-game effects audible.
    void MuteSfx(bool isOn);
    void MuteMusic(bool isOn);
    void MenuMusic(bool isOn);
    /// Fades the menu music in or out, taking over from any fade under way.
    void ToggleMenuMusic(bool isActive);
    /// Enables or disables the source beside every ControlSFX.
    void TurnOnOffSFXAudio(bool isActive);
    /// These two act only in a level.
    void AudioDefaultValuesSetForFadeInSFX();
    void InGameSFXVolumeTurnOff();

    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override { SetHeard(focused); }
    void OnPause(bool paused) override { SetHeard(!paused); }

private:
    Routine FadeInOrFadeOutAudio(Ref<AudioSource> source, bool fadeIn);
    void PlayRandomMenuClip();
    void SetHeard(bool heard);
    void SetLevelEffects(float decibels);
    void SetParameter(std::string_view parameter, float decibels);
};

/// Adds the manager with its mixer, clips and sources.
void BuildAudioManager(Object& parent);
