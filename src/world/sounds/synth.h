#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

/// The few tools that all sounds are made with. Times are seconds and frequencies hertz.
namespace synth {

inline constexpr int kRate = 32000;

inline int SamplesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * double(kRate)));
}
/// `cycles` is a phase counted in whole turns.
inline float Sine(float cycles) {
    return std::sin(2 * kPi * (cycles - std::floor(cycles)));
}
/// 1 at time 0, a third after `seconds`.
inline float Decay(float time, float seconds) {
    return std::exp(-time / seconds);
}
/// Rises over `attack`, holds, and has fallen over `release` by `length`.
inline float Gate(float time, float length, float attack, float release) {
    return Clamp01(time / attack) * Clamp01((length - time) / release);
}
/// Of a MIDI note number.
inline float Frequency(float note) {
    return 440 * std::exp2((note - 69) / 12);
}
/// A bright tone of that many harmonics.
float Buzz(float cycles, int harmonics);

/// The phase of a tone whose frequency changes.
class Phase {
public:
    float Advance(float frequency) { return cycles = glm::fract(cycles + frequency / kRate); }

private:
    float cycles = 0;
};

/// White noise in -1..1.
class Noise {
public:
    explicit Noise(uint64_t seed) : random(seed) {}
    float operator()() { return random.Range(-1.f, 1.f); }

private:
    Random random;
};

/// A resonant two-pole filter.
class Filter {
public:
    explicit Filter(float frequency, float resonance = 0.707f) : damping(1 / resonance) { Tune(frequency); }

    void Tune(float frequency) { gain = std::tan(kPi * std::min(frequency / kRate, 0.45f)); }
    float Low(float input) { return Step(input).x; }
    /// Passes its own frequency at full level.
    float Band(float input) { return Step(input).y * damping; }
    float High(float input) { return Step(input).z; }

private:
    Vec3 Step(float input);

    float gain = 0, damping, bandState = 0, lowState = 0;
};

/// Samples that sounds are mixed into. What runs past the end comes round to the start, so loops have no seam.
class Track {
public:
    explicit Track(float seconds) : samples(SamplesIn(seconds)) {}

    float Length() const { return float(samples.size()) / kRate; }

    /// Mixes in `voice(time since start)`, with its ends eased against clicks.
    void Add(float start, float length, auto voice) {
        const std::size_t first = SamplesIn(start);
        for (int i = 0, count = SamplesIn(length); i < count; ++i) {
            const float time = float(i) / kRate;
            samples[(first + i) % samples.size()] += voice(time) * Gate(time, length, 0.0005f, 0.01f);
        }
    }
    /// Mixes in a steady sound all the way round, fading its end into its start.
    void Fill(auto voice) {
        constexpr float kOverlap = 0.05f;
        const float length = Length() + kOverlap;
        Add(0, length, [&](float time) { return voice(time) * Gate(time, length, kOverlap, kOverlap); });
    }

    void Echo(float delay, float amount);
    /// Runs the samples through a filter, twice round so that it has settled at the start.
    void Process(auto filter) {
        for (float sample : samples) filter(sample);
        for (float& sample : samples) sample = filter(sample);
    }

    std::vector<float> samples;
};

/// Takes out any offset and scales the loudest sample to `peak`.
std::vector<float> Levelled(std::vector<float> samples, float peak);

/// A struck bar, as of a marimba; `ring` is how long it takes to die down.
void Mallet(Track& track, float start, float note, float level, float ring = 0.22f);
void Bell(Track& track, float start, float note, float level, float ring = 0.3f);
/// A burst of noise around a frequency.
void Click(Track& track, float start, float frequency, float ring, float level = 1);
/// A low, falling tone.
void Thump(Track& track, float start, float frequency, float ring, float level = 1);

}  // namespace synth
