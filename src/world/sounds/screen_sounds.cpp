/*
 * Lays struck notes, buzzes, thumps and clicks on a track at fixed times to make the clips for
 * menus, rewards and penalties. Run spaces out the melodies, and the table at the end gives each
 * clip its length and peak. Levels within a function only balance its parts, since the finished
 * clip is scaled to that peak.
 */
#include <cmath>

#include "world/sounds/recipe.h"

namespace sounds {
namespace {

using namespace synth;
using Instrument = void (*)(Track&, float start, float note, float level, float ring);

/// Plays notes one after another, `step` seconds apart.
void Run(Track& track, Instrument instrument, float start, float step, std::initializer_list<float> notes, float ring) {
    for (float note : notes) {
        instrument(track, start, note, 1, ring);
        start += step;
    }
}

void Tap(Track& track) {
    Mallet(track, 0, 81, 1, 0.018f);
    Click(track, 0, 3000, 0.002f, 0.2f);
}

void Penalty(Track& track) {
    track.Add(0, 0.16f, [](float t) { return Buzz(Frequency(55) * t, 5); });
    // Follows 0.03 s of silence, four semitones lower, and fades over half its length where the
    // first tone stops short.
    track.Add(0.19f, 0.3f, [](float t) { return Buzz(Frequency(51) * t, 5) * Gate(t, 0.3f, 0.005f, 0.15f); });
}

void Win(Track& track) {
    Run(track, Bell, 0, 0.11f, {72, 76, 79, 84}, 0.16f);
    Run(track, Bell, 0.55f, 0.14f, {81, 83}, 0.14f);
    // Steps of 15 ms roll the five notes into one chord. The last starts at 0.91 s and lasts 1.6
    // s, so it ends inside the 2.6 s clip.
    Run(track, Bell, 0.85f, 0.015f, {60, 67, 76, 79, 84}, 0.4f);
}

void Lose(Track& track) {
    Run(track, Mallet, 0, 0.22f, {67, 65, 63}, 0.18f);
    Run(track, Mallet, 0.7f, 0.02f, {48, 55, 60}, 0.3f);
}

/// A chest landing on the floor.
void CrateDrop(Track& track) {
    Thump(track, 0, 70, 0.16f);
    Thump(track, 0.14f, 90, 0.08f, 0.4f);
    Click(track, 0, 1200, 0.01f, 0.5f);
}

/// The lid springs open and the light pours out.
void CrateOpen(Track& track) {
    Click(track, 0, 2200, 0.006f, 0.6f);
    Run(track, Bell, 0.04f, 0.06f, {72, 76, 79, 84, 88, 91}, 0.35f);
}

/// The reel's ticks, one a cell, slowing as the reel does.
void ReelRoll(Track& track) {
    constexpr int kCells = 28;
    for (int k = 0; k < kCells; ++k) {
        // Inverts a cubic ease-out of 3 s to find when k cells have passed: the first gap is about
        // 0.04 s, the last about 0.26 s.
        const float t = 3 * (1 - std::cbrt(1 - static_cast<float>(k) / kCells));
        Click(track, 0.1f + t, 2600, 0.008f, 0.7f);
    }
}

/// The wheel's pegs against the pointer, slowing as the wheel does.
void WheelSpin(Track& track) {
    float t = 0;
    // Each gap is 9% longer than the last. The gap limit ends the loop after 28 clicks, the last
    // near 4.6 s.
    for (float gap = 0.045f; t < 5.5f && gap < 0.5f; gap *= 1.09f) {
        Click(track, t, 1900, 0.01f, 0.6f);
        t += gap;
    }
}

/// A car rolling onto the stage.
void CarRoll(Track& track) {
    track.Add(0, 1.1f, [](float t) { return 0.35f * Buzz(Frequency(33 + 6 * t) * t, 4) * Gate(t, 1.1f, 0.2f, 0.4f); });
    // Lands just before the rumble has faded, so no silence parts them.
    Thump(track, 1.05f, 80, 0.1f, 0.6f);
}

}  // namespace

std::vector<Recipe> ScreenRecipes() {
    return {{"Tap", 0.08f, 0.28f, Tap},
            {"Coin", 0.5f, 0.3f,
             [](Track& track) {
                 Run(track, Bell, 0, 0.05f, {91, 96, 100}, 0.09f);
             }},
            {"Star", 0.9f, 0.35f,
             [](Track& track) {
                 Run(track, Bell, 0, 0.035f, {79, 84, 88, 91}, 0.19f);
             }},
            {"Success", 0.9f, 0.35f,
             [](Track& track) {
                 Run(track, Mallet, 0, 0.09f, {76, 79, 84}, 0.17f);
             }},
            {"Penalty", 0.5f, 0.3f, Penalty},
            {"Win", 2.6f, 0.55f, Win},
            {"Lose", 2, 0.45f, Lose},
            {"CrateDrop", 0.5f, 0.4f, CrateDrop},
            {"CrateOpen", 0.9f, 0.35f, CrateOpen},
            {"ReelRoll", 3.3f, 0.25f, ReelRoll},
            {"CarRoll", 1.4f, 0.4f, CarRoll},
            {"WheelSpin", 6, 0.25f, WheelSpin}};
}

}  // namespace sounds
