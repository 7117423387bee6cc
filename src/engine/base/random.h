#pragma once

#include <cstdint>
#include <utility>

/// A seeded stream of random numbers that is the same on every platform.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    uint64_t Next();
    /// 0 up to but excluding 1.
    float Value();
    /// 0 up to and including 1.
    float ValueWithTop();
    /// Excludes `top`; gives `low` for an empty range.
    int Range(int low, int top);
    float Range(float low, float high);
    bool Chance(float probability) { return Value() < probability; }

    /// One element of a list, which must not be empty.
    auto& Pick(auto& list) { return list.at(Range(0, static_cast<int>(list.size()))); }

    void Shuffle(auto& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t state;
};

/// The stream that all gameplay draws from. Builders of fixed content seed a `Random` of their own.
Random& Rng();
