/*
 * Builds clips around a function that returns samples; finished samples are wrapped in such a
 * function too, so that players need one path for both.
 */
#include "engine/audio/audio_clip.h"

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> samples, int sampleRate, int channels) {
    // Interleaved channels share the count: 88200 stereo samples at 44100 Hz last one second.
    const float length = static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels);
    auto stored = [samples = std::move(samples)] { return samples; };
    return Synthesised(std::move(name), length, std::move(stored), sampleRate, channels);
}

AudioClipPtr AudioClip::Synthesised(std::string name, float length, Synthesiser synthesise, int sampleRate,
                                    int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->synthesise = std::move(synthesise);
    clip->length = length;
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    return clip;
}
