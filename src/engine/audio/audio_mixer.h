#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One bus of a mixer. A source routed to it is attenuated by it and by every group above it.
struct AudioMixerGroup {
    std::string name;
    std::string parameter;  ///< The name under which the mixer exposes `decibels`; may be empty.
    float decibels = 0;
    std::shared_ptr<const AudioMixerGroup> parent;

    /// The linear factor of the whole chain.
    float Gain() const;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

/// A tree of groups whose attenuations are set by name.
class AudioMixer {
public:
    static constexpr float kSilence = -80;  ///< Decibels at and below which a group is off.

    AudioMixerGroupPtr AddGroup(std::string name, std::string parameter = {}, AudioMixerGroupPtr parent = nullptr);
    AudioMixerGroupPtr FindGroup(std::string_view name) const;

    /// False when no group exposes the parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    AudioMixerGroup* Exposing(std::string_view parameter) const;

    std::vector<AudioMixerGroupPtr> groups;
};
