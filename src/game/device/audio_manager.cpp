/*
 * Turns settings and game events into decibels on named mixer parameters, and plays the menu music
 * and the screen sounds through two sources. OnCreate claims the shared `aud`, OnStart brings the
 * mixer in line with the settings, and later calls change single parameters. A level's effects can
 * be silenced in two ways, by the parameter "InGameSFXVolume" or by disabling the sources
 * themselves, and neither undoes the other.
 */
#include "game/device/audio_manager.h"

#include "engine/audio/audio_device.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "game/core/constants/settings.h"
#include "game/core/level_session.h"
#include "game/core/lib/lasting.h"
#include "game/device/ads_link.h"
#include "game/device/audio_controls.h"
#include "world/sounds/sounds.h"

namespace {

constexpr Stored<float> kBackgroundVolume{"BackGroundAudioVolume", 1};
constexpr float kFadeInStep = 0.01f;   ///< Volume a frame.
constexpr float kFadeOutStep = 0.03f;  ///< Volume a frame.

const char* Spelled(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

float AudioManager::SliderDecibels(float value) {
    // Full, 6, is 0 dB and half, 3, is about -6 dB. The lower clamp keeps zero out of the
    // logarithm: a slider at 0 gives about -96 dB instead of minus infinity.
    return 20 * std::log10(Clamp(value, 0.0001f, kSliderMaximum) / kSliderMaximum);
}

void AudioManager::PlayEffect(std::string_view name, float volume) {
    if (aud && aud->screenSource) aud->screenSource->PlayOneShot(sounds::Clip(name), volume);
}

void AudioManager::OnCreate() {
    // A second manager stops here, or it would answer button clicks as well and a tap would sound
    // twice.
    if (!KeepFirstInstance(aud, *this)) return;
    Self().Add<ControlMusic>();
    ui::Button::anyClicked.Add(*this, [](ui::Button&) { PlayEffect("Tap"); });
}

void AudioManager::OnStart() {
    SetParameter("MasterVolume", VNLGameConstants::MasterVolume);
    SetParameter("EngineVolume", VNLGameConstants::EngineVolume);
    ApplySliders();
}

void AudioManager::ApplySliders() {
    SetParameter("SFXVolume", SliderDecibels(VNLGameConstants::sfx));
    SetParameter("BGMusicMasterVolume", SliderDecibels(VNLGameConstants::music));
}

void AudioManager::SetParameter(std::string_view parameter, float decibels) {
    if (audioMaster) audioMaster->SetFloat(parameter, decibels);
}

void AudioManager::SetHeard(bool heard) {
    // Going silent is unconditional, coming back is not: while a full-screen ad is open the master
    // volume stays down, even when focus returns.
    if (!heard) {
        SetParameter("MasterVolume", AudioMixer::kSilence);
    } else if (!DeviceAds::fullScreenAdOpen()) {
        SetParameter("MasterVolume", VNLGameConstants::MasterVolume);
    }
}

void AudioManager::MuteSfx(bool isOn) {
    LogInfo(Format("Muting SFX {0}", Spelled(isOn)));
    SetParameter("InGameSFXVolume", isOn ? 0 : AudioMixer::kSilence);
}

void AudioManager::MuteMusic(bool isOn) {
    kBackgroundVolume = isOn ? VNLGameConstants::MusicVolume.Get() : 0.f;
}

void AudioManager::PlayRandomMenuClip() {
    if (MenuAudio.empty()) return;
    MenuAudioSource->clip = Rng().Pick(MenuAudio);
    MenuAudioSource->Play();
}

void AudioManager::MenuMusic(bool isOn) {
    PlayRandomMenuClip();
    MenuAudioSource->SetEnabled(isOn);
}

void AudioManager::ToggleMenuMusic(bool isActive) {
    if (isActive && !MenuAudioSource->IsEnabled()) PlayRandomMenuClip();
    // Two fades at once would pull the same volume in opposite directions. A source still enabled,
    // as during a fade-out, keeps its clip, though a fade-in starts it again from volume 0.
    Stop(&AudioManager::FadeInOrFadeOutAudio);
    Start(&AudioManager::FadeInOrFadeOutAudio, MenuAudioSource, isActive);
}

Routine AudioManager::FadeInOrFadeOutAudio(Ref<AudioSource> source, bool fadeIn) {
    LogInfo(Format("FadeInOrFadeOutAudio {0}", Spelled(fadeIn)));
    if (fadeIn) {
        source->SetEnabled(true);
        source->volume = 0;
    }
    const float target = fadeIn ? 1 : 0;
    // The exact comparison ends because MoveTowards stops on the target instead of passing it.
    // From 0 to 1 takes about 100 frames and from 1 to 0 about 34, so the duration depends on the
    // frame rate.
    while (source->volume != target) {
        source->volume = MoveTowards(source->volume, target, fadeIn ? kFadeInStep : kFadeOutStep);
        co_await EndOfFrame();
    }
    source->SetEnabled(fadeIn);
}

void AudioManager::TurnOnOffSFXAudio(bool isActive) {
    LogInfo(Format("TurnOnOffSFXAudio called : {0}", Spelled(isActive)));
    try {
        for (ControlSFX* marker : FindComponents<ControlSFX>()) {
            AudioSource* source = marker->Self().Get<AudioSource>();
            if (source && source->IsEnabled() != isActive) source->SetEnabled(isActive);
        }
    } catch (const std::exception& error) {
        // What the sweep switched stays switched.
        LogError(Format("TurnOnOffSFXAudio called : {0}", error.what()));
    }
}

void AudioManager::SetLevelEffects(float decibels) {
    if (!LevelSession::controllerExists()) return;
    SetParameter("MusicVolume", AudioMixer::kSilence);
    SetParameter("InGameSFXVolume", decibels);
}

void AudioManager::AudioDefaultValuesSetForFadeInSFX() {
    SetLevelEffects(0);
}

void AudioManager::InGameSFXVolumeTurnOff() {
    SetLevelEffects(AudioMixer::kSilence);
}
