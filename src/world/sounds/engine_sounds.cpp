/*
 * Synthesises engine loops and one engine start. Run works out when each cylinder fires, Fire adds
 * the pulse to the track, and Muffle then shapes the whole track. EngineRecipes makes one loop for
 * each pairing of engine and load, with names such as "EngineCompactIdle".
 */
#include "world/sounds/recipe.h"

namespace sounds {
namespace {

using namespace synth;

/// An engine is a train of exhaust pulses, one for each cylinder in turn, ringing in the pipe.
struct Engine {
    const char* name;
    int cylinders;
    int firingRate;    ///< Hertz at pitch 1; a multiple of half the cylinders, so that the loop closes.
    float pipe;        ///< Hertz at which the exhaust rings.
    float unevenness;  ///< How much the cylinders differ: the burble.
    float clatter;
};

struct Load {
    const char* name;
    float rateFactor;
    float cutOff;  ///< Hertz.
    float drive;
    float peak;
};

constexpr Engine kEngines[] = {{"Compact", 4, 52, 170, 0.18f, 0.10f},
                               {"Sport", 6, 72, 260, 0.22f, 0.08f},
                               {"Muscle", 8, 56, 120, 0.55f, 0.10f},
                               {"Diesel", 6, 42, 95, 0.25f, 0.45f},
                               {"Vintage", 4, 34, 140, 0.45f, 0.32f}};
// Start picks its load and its engine by their place in these tables, so a new order changes its
// sound.
constexpr Load kLoads[] = {
    {"Idle", 0.5f, 650, 1.0f, 0.26f}, {"Low", 1, 800, 1.4f, 0.32f}, {"High", 1, 1700, 2.6f, 0.34f}};
constexpr float kLoopLength = 4;

void Fire(Track& track, float time, const Engine& engine, float strength, Noise& noise) {
    // A low thud at half the pipe's pitch outlasts the brighter ring and the burst of clatter.
    track.Add(time, 0.06f, [&](float t) {
        const float body = Sine(engine.pipe * 0.5f * t) * Decay(t, 0.014f);
        const float ring =
            0.6f * Sine(engine.pipe * t) * Decay(t, 0.009f) + 0.3f * Sine(engine.pipe * 2.7f * t) * Decay(t, 0.004f);
        return strength * (body + ring + 3 * engine.clatter * noise() * Decay(t, 0.004f));
    });
}

void Muffle(Track& track, const Load& load) {
    Filter muffler(load.cutOff);
    Filter rumble(35);
    // The order matters: `tanh` adds overtones that the low pass then dulls. It also has to act on
    // the sum of overlapping pulses, so Muffle comes after the last of them.
    track.Process([&](float sample) { return rumble.High(muffler.Low(std::tanh(sample * load.drive))); });
}

void Run(Track& track, const Engine& engine, const Load& load) {
    // Seeded by the engine and not by the load, and the cylinders take the first draws. So a
    // cylinder keeps its character at idle, low and high.
    Noise noise(engine.firingRate);
    std::vector<float> cylinders(engine.cylinders);
    for (float& cylinder : cylinders) cylinder = engine.unevenness * noise();

    const float rate = engine.firingRate * load.rateFactor;
    // Compact at idle fires 26 times a second, which is 104 pulses or 26 full rounds of its 4
    // cylinders. A broken round would be heard where the loop joins.
    for (int pulse = 0; pulse < RoundToInt(rate * kLoopLength); ++pulse) {
        const float own = cylinders[pulse % engine.cylinders];
        // The half step leaves room for a pulse to come early without falling before the start of
        // the track.
        const float time = (pulse + 0.5f + 0.25f * own + 0.015f * noise()) / rate;
        Fire(track, time, engine, 1 + own + 0.08f * noise(), noise);
    }
    Muffle(track, load);
}

/// The starter labours, the engine catches, revs and settles.
void Start(Track& track) {
    Noise noise(7);
    Phase starter;
    track.Add(0, 0.6f, [&](float t) {
        const float stroke = Sine(t * 9);
        return 0.3f * Buzz(starter.Advance(150 + 35 * stroke), 6) * (0.7f + 0.3f * stroke) * Gate(t, 0.6f, 0.03f, 0.1f);
    });
    // The engine catches while the starter is still turning, and its pulses fade out from 0.9 s to
    // 1.7 s.
    for (float time = 0.48f; time < 1.7f;) {
        const float running = time - 0.48f;
        Fire(track, time, kEngines[0], Clamp01((1.7f - time) / 0.8f), noise);
        // The rate starts at 26 a second, Compact's idle, climbs as `running` grows, then sinks
        // back as the decay wins.
        time += 1 / (26 + 330 * running * Decay(running, 0.25f) * 1.8f);
    }
    Muffle(track, kLoads[2]);
}

}  // namespace

std::vector<Recipe> EngineRecipes() {
    std::vector<Recipe> recipes{{"EngineStart", 1.8f, 0.45f, Start}};
    for (const Engine& engine : kEngines) {
        for (const Load& load : kLoads) {
            // The lambda outlives the loop. Its references stay valid because they refer to
            // elements of the static tables, not to copies.
            recipes.push_back({std::string("Engine") + engine.name + load.name, kLoopLength, load.peak,
                               [&engine, &load](Track& track) { Run(track, engine, load); }});
        }
    }
    return recipes;
}

}  // namespace sounds
