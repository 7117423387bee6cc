/*
 * Turns recipes and scores into audio clips and registers a loader for each under its asset path.
 * Clip registers them on demand and then loads by name. Rendering sits in callbacks handed to the
 * clip, so registering computes no samples.
 */
#include "world/sounds/sounds.h"

#include <stdexcept>

#include "engine/storage/assets.h"
#include "world/sounds/music.h"
#include "world/sounds/recipe.h"

namespace sounds {
namespace {

constexpr std::pair<const char*, const char*> kScores[] = {{"MenuMusic", "music/open_road.json"},
                                                           {"LevelMusic1", "music/green_wave.json"},
                                                           {"LevelMusic2", "music/city_limits.json"}};

std::string PathOf(std::string_view name) {
    return "Sounds/" + std::string(name);
}

AudioClipPtr ClipOf(const Recipe& recipe) {
    const auto synthesise = [recipe] {
        synth::Track track(recipe.length);
        recipe.play(track);
        return synth::Levelled(std::move(track.samples), recipe.peak);
    };
    return AudioClip::Synthesised(recipe.name, recipe.length, synthesise, synth::kRate);
}

AudioClipPtr ClipOf(const char* name, const Score& score) {
    return AudioClip::Synthesised(
        name, score.Length(), [score] { return Perform(score); }, synth::kRate, 2);
}

}  // namespace

void Register() {
    static bool done = false;
    // The flag is set before the work starts, so later calls return at once.
    if (std::exchange(done, true)) return;
    for (const auto list : {EngineRecipes, CarRecipes, StreetRecipes, ScreenRecipes}) {
        for (const Recipe& recipe : list()) {
            // The loader needs its own copy of the recipe, because the list is a temporary that
            // dies with the loop.
            assets::Register<AudioClip>(PathOf(recipe.name), [recipe] { return ClipOf(recipe); });
        }
    }
    for (const auto& score : kScores) {
        // The score is read when the loader runs, as the clip needs its length up front; only
        // Perform is put off further.
        assets::Register<AudioClip>(PathOf(score.first),
                                    [score] { return ClipOf(score.first, ReadScore(score.second)); });
    }
}

AudioClipPtr Clip(std::string_view name) {
    Register();
    AudioClipPtr clip = assets::Load<AudioClip>(PathOf(name));
    if (!clip) throw std::invalid_argument("there is no sound named " + std::string(name));
    return clip;
}

}  // namespace sounds
