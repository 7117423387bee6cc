/*
 * Builds the manager's object: a tree of mixer groups, the shared clips, and one source each for
 * menu music and screen sounds. A group's volume applies to the groups below it too, so the parent
 * given to AddGroup decides what a parameter reaches. The parameter names must match those that
 * AudioManager passes to SetParameter.
 */
#include "engine/scene/object.h"
#include "game/device/audio_manager.h"
#include "world/sounds/sounds.h"

namespace {

void BuildMixer(AudioManager& audio) {
    audio.audioMaster = std::make_shared<AudioMixer>();
    AudioMixer& mixer = *audio.audioMaster;
    const AudioMixerGroupPtr master = mixer.AddGroup("Master", "MasterVolume");

    audio.SFXAudioMixerGroup = mixer.AddGroup("SFX", "SFXVolume", master);
    audio.SFXInGameAudioMixerGroup = mixer.AddGroup("InGameSFX", "InGameSFXVolume", audio.SFXAudioMixerGroup);
    mixer.AddGroup("Engine", "EngineVolume", audio.SFXInGameAudioMixerGroup);

    const AudioMixerGroupPtr music = mixer.AddGroup("BGMusicMaster", "BGMusicMasterVolume", master);
    // Menu and gameplay music have no parameter of their own; their level comes from the two
    // groups above them.
    audio.MenuMusicAudioMixerGroup = mixer.AddGroup("MenuMusic", {}, music);
    audio.GameplayMusicAudioMixerGroup = mixer.AddGroup("GameplayMusic", {}, music);
    // The first level turns this one off for good, so nothing plays through it.
    mixer.AddGroup("Music", "MusicVolume", master);
}

void ChooseClips(AudioManager& audio) {
    using sounds::Clip;
    audio.BGAudio = {Clip("LevelMusic1"), Clip("LevelMusic2")};
    audio.MenuAudio = {Clip("MenuMusic")};
    audio.honkAudio = Clip("Horn");
    audio.blipAudio = Clip("Blinker");
    audio.seatBeltAudio = Clip("SeatBelt");
    audio.policeLowToHighSirenAudio = Clip("SirenRising");
    audio.policeSirenAudio = Clip("Siren");
    audio.policeRadioAudio = {Clip("Radio1"), Clip("Radio2"), Clip("Radio3")};
}

}  // namespace

void BuildAudioManager(Object& parent) {
    Object& object = parent.AddChild("AudioManager");
    auto& audio = object.Add<AudioManager>();
    BuildMixer(audio);
    ChooseClips(audio);

    audio.MenuAudioSource = object.Add<AudioSource>();
    audio.MenuAudioSource->loop = true;
    audio.MenuAudioSource->playOnEnable = true;
    // On a child, so that the manager's own object holds a single source, the one ControlMusic
    // finds there and routes to the menu group.
    audio.screenSource = object.AddChild("Screen sounds").Add<AudioSource>();
    audio.screenSource->group = audio.SFXAudioMixerGroup;
}
