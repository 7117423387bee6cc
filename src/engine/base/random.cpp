/*
 * Steps a 64-bit counter and scrambles each value; every other draw is cut from that number, so
 * the seed and the order of calls fix all results.
 */
#include "engine/base/random.h"

#include <random>

uint64_t Random::Next() {
    // SplitMix64: the standard library's distributions differ between platforms.
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // Keeps the top 24 bits, which a float holds exactly: the largest result, 16777215 / 16777216,
    // does not round up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

float Random::ValueWithTop() {
    return static_cast<float>(Next() >> 40) / ((1 << 24) - 1);
}

int Random::Range(int low, int top) {
    // An empty range draws nothing, so the stream does not advance.
    if (top <= low) return low;
    return static_cast<int>(low + static_cast<int64_t>(Next() % (static_cast<int64_t>(top) - low)));
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

Random& Rng() {
    static Random stream(std::random_device{}());
    return stream;
}
