/*
 * Synthesises the car's short sounds from clicks, thumps, bells and filtered noise. CarRecipes
 * pairs a name, a length in seconds and a peak level with the function that draws the sound onto a
 * track. The random sources start from fixed numbers, so a sound comes out the same each time.
 */
#include "world/sounds/recipe.h"

namespace sounds {
namespace {

using namespace synth;

void Gear(Track& track) {
    Click(track, 0, 900, 0.008f, 0.6f);
    Thump(track, 0.05f, 95, 0.03f);
    Click(track, 0.05f, 500, 0.014f);
}

void Bump(Track& track) {
    Thump(track, 0, 62, 0.07f);
    Click(track, 0, 320, 0.04f, 1.4f);
}

/// A thud, crumpling metal, then falling glass.
void Crash(Track& track) {
    // Dents and shards draw from this one source in turn, so a change to the number of dents also
    // moves all the glass.
    Random random(11);
    Thump(track, 0, 52, 0.14f, 2.2f);
    Click(track, 0, 420, 0.11f, 3);
    for (int dent = 0; dent < 14; ++dent) {
        const float time = random.Range(0.f, 0.28f);
        // Later dents are weaker, so the crumpling dies away after the first blow.
        Click(track, time, random.Range(500.f, 2600.f), 0.035f, 1.2f * Decay(time, 0.2f));
    }
    for (int shard = 0; shard < 16; ++shard) {
        const float time = random.Range(0.08f, 0.85f);
        Bell(track, time, random.Range(98.f, 110.f), 0.22f * Decay(time, 0.45f), 0.025f);
    }
}

void Door(Track& track) {
    Click(track, 0, 1500, 0.006f, 0.3f);
    Thump(track, 0.015f, 70, 0.05f);
    Click(track, 0.015f, 260, 0.035f, 1.6f);
}

void BeltClick(Track& track) {
    Click(track, 0, 2600, 0.006f, 0.5f);
    Click(track, 0.07f, 1700, 0.012f);
    Thump(track, 0.07f, 210, 0.012f, 0.4f);
}

void Wiper(Track& track) {
    Noise noise(3);
    Filter blade(600, 2);
    track.Add(0, 0.5f, [&](float t) {
        // The scrape rises from 450 to 900 Hz over the half second of the stroke.
        blade.Tune(450 + 900 * t);
        return blade.Band(noise()) * Gate(t, 0.5f, 0.2f, 0.15f);
    });
    Thump(track, 0.45f, 90, 0.02f, 0.15f);
}

void Skid(Track& track) {
    Noise noise(5);
    Filter wander(9), scrub(1400, 1.2f);
    Phase squeal, shriek;
    track.Fill([&](float t) {
        // The slow sway alone moves the pitch between about 862 and 898 Hz; the filtered noise
        // adds an irregular waver.
        const float pitch = 880 * (1 + 0.02f * Sine(t * 7) + 1.6f * wander.Low(noise()));
        // As the pitch changes from sample to sample, the phase has to be accumulated. Multiplying
        // the pitch by `t` would make it jump.
        return 0.5f * Buzz(squeal.Advance(pitch), 3) + 0.25f * Sine(shriek.Advance(pitch * 1.42f)) +
               1.6f * scrub.Band(noise());
    });
}

void RoughGround(Track& track) {
    Noise noise(9);
    Filter rumble(160);
    track.Fill([&](float) { return 7 * rumble.Low(noise()); });
    Random random(9);
    for (int stone = 0; stone < 140; ++stone) {
        const float time = random.Range(0.f, track.Length());
        Click(track, time, random.Range(700.f, 3000.f), 0.004f, 0.3f);
    }
}

void Horn(Track& track) {
    // The two notes are squashed separately. Squashing their sum would add harsh tones at the sums
    // and differences of their frequencies.
    track.Fill([](float t) { return std::tanh(Buzz(410 * t, 8)) + std::tanh(Buzz(510 * t, 7)); });
}

/// One cycle of the relay: on, then off.
void Blinker(Track& track) {
    Click(track, 0.005f, 2300, 0.004f);
    Thump(track, 0.005f, 520, 0.006f, 0.4f);
    // Placed by the track's length, so the off click stays half a cycle after the start if the
    // recipe's length changes.
    Click(track, track.Length() / 2, 1500, 0.004f, 0.8f);
    Thump(track, track.Length() / 2, 380, 0.006f, 0.35f);
}

void SeatBelt(Track& track) {
    Bell(track, 0, 83, 1, 0.16f);
    Bell(track, 0.3f, 79, 0.9f, 0.2f);
}

}  // namespace

std::vector<Recipe> CarRecipes() {
    // A length must leave room for the sound's latest event: a shard in Crash may start at 0.85 s
    // of its 1.1.
    return {{"Gear", 0.25f, 0.2f, Gear},
            {"Bump", 0.4f, 0.6f, Bump},
            {"Crash", 1.1f, 0.85f, Crash},
            {"Door", 0.3f, 0.55f, Door},
            {"BeltClick", 0.16f, 0.45f, BeltClick},
            {"Wiper", 0.6f, 0.15f, Wiper},
            {"Skid", 2, 0.35f, Skid},
            {"RoughGround", 2, 0.4f, RoughGround},
            {"Horn", 1, 0.45f, Horn},
            {"Blinker", 0.8f, 0.3f, Blinker},
            {"SeatBelt", 1.6f, 0.22f, SeatBelt}};
}

}  // namespace sounds
