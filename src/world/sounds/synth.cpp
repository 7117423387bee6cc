/*
 * Implements the oscillator, filter, echo, levelling and struck instruments that the sounds share.
 * Instruments mix into a track at a start time, and Levelled comes last, once the whole mix is
 * known. Filters and phases keep state, so they must be stepped once a sample, in order.
 */
#include "world/sounds/synth.h"

#include <numeric>

namespace synth {

float Buzz(float cycles, int harmonics) {
    float sum = 0;
    // Whole multiples of the phase let callers drop whole turns without a jump.
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic) sum += Sine(cycles * harmonic) / harmonic;
    return sum;
}

Vec3 Filter::Step(float input) {
    // Solves for the high output within the current sample, so the feedback has no delay; the
    // states then carry over to the next.
    const float high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
    const float band = gain * high + bandState;
    const float low = gain * band + lowState;
    bandState = band + gain * high;
    lowState = low + gain * band;
    return {low, band, high};
}

void Track::Echo(float delay, float amount) {
    // Reading from a copy gives a single repeat, not echoes of echoes.
    const std::vector<float> dry = samples;
    const std::size_t offset = SamplesIn(delay);
    for (std::size_t i = 0; i < dry.size(); ++i) samples[(i + offset) % dry.size()] += dry[i] * amount;
}

std::vector<float> Levelled(std::vector<float> samples, float peak) {
    const auto offset = static_cast<float>(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size());
    // The floor keeps silence from dividing by zero. For 0, 3, 0 and a peak of 0.5, the mean is 1
    // and the result -0.25, 0.5, -0.25.
    float loudest = 1e-6f;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample - offset));
    for (float& sample : samples) sample = (sample - offset) * peak / loudest;
    return samples;
}

void Mallet(Track& track, float start, float note, float level, float ring) {
    const float pitch = Frequency(note);
    track.Add(start, ring * 4, [=](float t) {
        const float overtone = 0.3f * Sine(pitch * 4 * t) * Decay(t, 0.03f);
        return level * Clamp01(t / 0.002f) * (Sine(pitch * t) * Decay(t, ring) + overtone);
    });
}

void Bell(Track& track, float start, float note, float level, float ring) {
    const float pitch = Frequency(note);
    track.Add(start, ring * 4, [=](float t) {
        const float shimmer = 0.4f * Sine(pitch * 2 * t) + 0.2f * Sine(pitch * 3.01f * t);
        // The shimmer decays twice over, so the bell mellows as it rings.
        return level * Clamp01(t / 0.002f) * Decay(t, ring) * (Sine(pitch * t) + shimmer * Decay(t, ring));
    });
}

void Click(Track& track, float start, float frequency, float ring, float level) {
    // Seeding from time and frequency varies the noise between clicks yet repeats it on every run.
    Noise noise(SamplesIn(start) + static_cast<int>(frequency));
    Filter body(frequency, 2.5f);
    track.Add(start, ring * 5 + 0.01f, [&](float t) { return 3 * level * body.Band(noise()) * Decay(t, ring); });
}

void Thump(Track& track, float start, float frequency, float ring, float level) {
    Phase phase;
    track.Add(start, ring * 5, [&](float t) {
        // Starts at 2.5 times the frequency and drops within moments: 70 begins at 175 Hz.
        return level * Sine(phase.Advance(frequency * (1 + 1.5f * Decay(t, 0.025f)))) * Decay(t, ring);
    });
}

}  // namespace synth
