#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A sound: samples in -1..1, mono or interleaved stereo. Only mono clips are placed in space.
class AudioClip {
public:
    using Synthesiser = std::function<std::vector<float>()>;

    /// A clip of finished samples.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int sampleRate,
                                                  int channels = 1);

    /// A clip of `length` seconds whose samples are made the first time it is really heard, so never in a silent run.
    /// `synthesise` runs on a worker thread and must not touch the scene.
    static std::shared_ptr<AudioClip> Synthesised(std::string name, float length, Synthesiser synthesise,
                                                  int sampleRate, int channels = 1);

    const std::string& Name() const { return name; }
    float Length() const { return length; }  ///< Seconds.
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }

    /// Makes the samples now, on the calling thread.
    std::vector<float> Samples() const { return synthesise(); }

private:
    std::string name;
    Synthesiser synthesise;
    float length = 0;
    int sampleRate = 0;
    int channels = 1;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;
