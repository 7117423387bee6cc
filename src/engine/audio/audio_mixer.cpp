/*
 * Holds mixer groups in a flat list and finds them by name or by exposed parameter; the tree
 * exists just in their parent pointers. Setting a parameter changes the group's decibels, which
 * Gain reads afresh on every call, so sources hear it at their next update.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

float AudioMixerGroup::Gain() const {
    // Written so that the NaN of a logarithm of nonsense is silence too.
    const float own = decibels > AudioMixer::kSilence ? std::pow(10.0f, decibels / 20) : 0.0f;
    // Factors multiply up the chain: -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01, and
    // one silent group silences all below it.
    return parent ? own * parent->Gain() : own;
}

AudioMixerGroupPtr AudioMixer::AddGroup(std::string name, std::string parameter, AudioMixerGroupPtr parent) {
    return groups.emplace_back(std::make_shared<AudioMixerGroup>(
        AudioMixerGroup{.name = std::move(name), .parameter = std::move(parameter), .parent = std::move(parent)}));
}

AudioMixerGroupPtr AudioMixer::FindGroup(std::string_view name) const {
    // With duplicate names the group added first wins.
    const auto found = std::ranges::find(groups, name, &AudioMixerGroup::name);
    return found == groups.end() ? nullptr : *found;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = Exposing(parameter);
    if (group) group->decibels = decibels;
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = Exposing(parameter);
    return group ? std::optional(group->decibels) : std::nullopt;
}

AudioMixerGroup* AudioMixer::Exposing(std::string_view parameter) const {
    const auto found = std::ranges::find(groups, parameter, &AudioMixerGroup::parameter);
    return found == groups.end() ? nullptr : found->get();
}
