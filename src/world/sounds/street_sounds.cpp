/*
 * Makes horns, sirens, radio chatter, bells and weather from buzzes and filtered noise. Blast and
 * Wail carry the horns and sirens, and Radio builds speech syllable by syllable. Sounds that loop
 * rely on the track wrapping round and on slow changes that complete whole turns within the clip.
 */
#include "world/sounds/recipe.h"

namespace sounds {
namespace {

using namespace synth;

void Blast(Track& track, float start, float length, std::initializer_list<float> pitches) {
    for (float pitch : pitches) {
        // Each pitch is flattened by tanh on its own before mixing, so the pitches of the chord do
        // not distort one another.
        track.Add(start, length,
                  [=](float t) { return std::tanh(Buzz(pitch * t, 9)) * Gate(t, length, 0.02f, length / 6); });
    }
}

void Honk(Track& track) {
    Blast(track, 0, 0.14f, {380, 475});
    Blast(track, 0.22f, 0.36f, {380, 475});
}

void TrainHorn(Track& track) {
    Blast(track, 0, 1.4f, {311, 370, 415, 494});
    track.Echo(0.27f, 0.25f);
}

void Wail(Track& track, float (*pitchAt)(float time)) {
    Phase phase;
    // The phase is accumulated sample by sample, because multiplying a changing pitch by the time
    // would give the wrong frequency.
    track.Add(0, track.Length(), [&](float t) { return std::tanh(1.5f * Buzz(phase.Advance(pitchAt(t)), 3)); });
}

void Siren(Track& track) {
    // One sweep takes exactly the 3 s of the clip: 630 Hz at the start, 1290 Hz halfway and 630 Hz
    // again at the end. Changing either length alone breaks the loop.
    Wail(track, [](float t) { return 960 + 330 * Sine(t / 3 - 0.25f); });
    track.Echo(0.11f, 0.25f);
}

void SirenRising(Track& track) {
    // Climbs from 340 Hz, through about 940 Hz at 0.55 s, towards 1290 Hz.
    Wail(track, [](float t) { return 1290 - 950 * Decay(t, 0.55f); });
}

/// Wordless talk over a radio: a buzzing voice through vowels that change by the syllable, between two squelches.
void Radio(Track& track, int seed) {
    constexpr Vec2 kVowels[] = {{730, 1090}, {530, 1840}, {390, 1990}, {570, 840}, {440, 1020}, {660, 1720}};
    Random random(seed);
    Noise noise(seed);
    const float end = track.Length() - 0.3f;
    // A syllable lasts at most 0.22 s and starts over 0.25 s before the end, so none runs into the
    // closing squelch.
    for (float time = 0.25f; time < end - 0.25f;) {
        const float length = random.Range(0.09f, 0.22f);
        const float pitch = random.Range(100.f, 135.f) + 8 * seed;
        const Vec2 vowel = kVowels[random.Range(0, std::ssize(kVowels))];
        Filter first(vowel.x, 5), second(vowel.y, 7);
        Phase phase;
        track.Add(time, length, [&](float t) {
            // A sawtooth in -1..1 whose pitch sags during the syllable, with a brief burst of
            // noise at its start like a consonant.
            const float voice = phase.Advance(pitch * (1 - 0.6f * t)) * 2 - 1 + 2 * noise() * Decay(t, 0.015f);
            return 4 * (first.Band(voice) + second.Band(voice)) * Gate(t, length, 0.02f, 0.04f);
        });
        time += length + (random.Chance(0.25f) ? 0.16f : 0.01f);
    }
    track.Add(0.02f, 0.09f, [](float t) { return 0.4f * Sine(1250 * t); });
    track.Add(0, end, [&](float) { return 0.08f * noise(); });
    track.Add(end, 0.14f, [&](float) { return 0.7f * noise(); });
    Filter speaker(1300, 0.8f);
    // Distortion comes before the filter, so the speaker's narrow band also trims the harmonics
    // that it adds.
    track.Process([&](float sample) { return speaker.Band(std::tanh(2 * sample)); });
}

void CrossingBell(Track& track) {
    // Two strikes half a second apart in a clip of 1 s keep an even beat across the loop.
    for (float time : {0.f, 0.5f}) {
        Bell(track, time, 81, 1, 0.2f);
        Bell(track, time, 87.4f, 0.45f, 0.12f);
    }
}

void Rain(Track& track) {
    Noise noise(13);
    Filter hiss(2400, 0.4f);
    track.Fill([&](float) { return hiss.Band(noise()); });
    Random random(13);
    for (int drop = 0; drop < 260; ++drop) {
        const float time = random.Range(0.f, track.Length());
        Click(track, time, random.Range(900.f, 4200.f), 0.003f, 0.45f);
    }
}

void Wind(Track& track) {
    Noise noise(17);
    Filter gust(400, 2.5f);
    track.Fill([&](float t) {
        // The sines make one and three turns in the clip, so the strength ends where it began. It
        // stays within about ±0.73, which moves the filter between roughly 295 and 545 Hz.
        const float strength = 0.6f * Sine(t / track.Length()) + 0.4f * Sine(3 * t / track.Length());
        gust.Tune(420 + 170 * strength);
        return gust.Band(noise()) * (1.4f + strength * 0.6f);
    });
}

}  // namespace

std::vector<Recipe> StreetRecipes() {
    return {{"Honk", 0.6f, 0.45f, Honk},
            {"TruckHorn", 0.9f, 0.55f,
             [](Track& track) {
                 Blast(track, 0, 0.88f, {185, 233});
             }},
            {"TrainHorn", 1.8f, 0.6f, TrainHorn},
            {"Siren", 3, 0.35f, Siren},
            {"SirenRising", 2, 0.32f, SirenRising},
            {"Radio1", 2.6f, 0.35f, [](Track& track) { Radio(track, 1); }},
            {"Radio2", 3.4f, 0.35f, [](Track& track) { Radio(track, 2); }},
            {"Radio3", 3, 0.35f, [](Track& track) { Radio(track, 3); }},
            {"CrossingBell", 1, 0.4f, CrossingBell},
            {"Rain", 5, 0.3f, Rain},
            {"Wind", 8, 0.2f, Wind}};
}

}  // namespace sounds
