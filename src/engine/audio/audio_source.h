#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

/// Plays a clip, and any number of one-shots over it, from its object's position.
///
/// What is playing is worked out on the unscaled game clock, so it is the same with and without a sound card.
/// Disabling the source stops it; enabling it starts it again when `playOnEnable` is set.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    AudioMixerGroupPtr group;
    float volume = 1;  ///< Heard clamped to 0..1.
    float pitch = 1;   ///< Playback rate.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    float spatialBlend = 0;  ///< 0 is 2D, 1 is fully placed in the world.
    float minDistance = 5;   ///< Metres within which it has its full volume.
    float maxDistance = 80;  ///< Metres at which it has faded out.

    /// Starts `clip` from its beginning. Does nothing on a disabled source or without a clip.
    void Play();
    void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
    /// Ends the clip and all one-shots.
    void Stop();
    using Component::Stop;
    void Pause();
    void Resume();

    /// Whether the clip or a one-shot is sounding.
    bool IsPlaying() const;
    /// Seconds into `clip`; 0 when stopped.
    float PlayTime() const;
    /// The factor on the samples after volume, mixer and distance.
    float HeardGain() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Playback {
        AudioClipPtr clip;
        float volumeScale = 1;
        float position = 0;  ///< Seconds.
        audio::Voice voice = {};
    };

    /// False once the playback has reached its end.
    bool Advance(Playback& playback, bool looping);
    void Sound(Playback& playback, bool looping);
    float DistanceGain() const;
    float Pan() const;

    std::optional<Playback> current;
    std::vector<Playback> oneShots;
    bool paused = false;
};
