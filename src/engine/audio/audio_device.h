#pragma once

#include "engine/audio/audio_clip.h"

/// The sound card. Until it is opened, or when there is none, everything plays in silence.
namespace audio {

/// False when the machine has no usable device, which is not an error.
bool OpenDevice();
void CloseDevice();

/// Starts synthesising a clip in the background so that its first play is not late.
void Preload(const AudioClipPtr& clip);

/// The factor on everything heard, 0..1.
float ListenerVolume();
void SetListenerVolume(float volume);

/// A channel of the device that sounds one clip. It only follows the state that its owner keeps on the game clock.
class Voice {
public:
    struct Settings {
        float position = 0;  ///< Seconds into the clip; read when the sound starts.
        float gain = 1;
        float pitch = 1;
        float pan = 0;  ///< -1 left to 1 right.
        bool loop = false;
    };

    Voice() = default;
    Voice(Voice&& other) noexcept;
    Voice& operator=(Voice&& other) noexcept;
    ~Voice() { Silence(); }

    /// Starts the clip as soon as its samples and a channel are to be had, then keeps the settings up to date.
    void Sound(const AudioClipPtr& clip, const Settings& settings);
    void Silence();

private:
    unsigned source = 0;
};

}  // namespace audio
