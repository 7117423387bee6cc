#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/scene/tween.h"

/// A value over time, given by keys in time order; it holds its first and last value outside them.
/// Two keys at one time make a step.
template <class T>
class Curve {
public:
    struct Key {
        float time;  ///< Seconds.
        T value;
        Ease ease = Ease::InOutSine;  ///< How the curve comes from the previous key.
    };

    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    T operator()(float time) const {
        if (keys.empty()) return T{};
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return keys.front().value;
        if (next == keys.end()) return keys.back().value;
        const Key& previous = *(next - 1);
        const float weight = Eased(next->ease, (time - previous.time) / (next->time - previous.time));
        return previous.value * (1 - weight) + next->value * weight;
    }

private:
    std::vector<Key> keys;
};
