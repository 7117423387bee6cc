#pragma once

/// The car's speed read-out, and the numbers on the signs, for one metre a second.
inline constexpr float kMphPerMetrePerSecond = 2.7f;

constexpr float MetresPerSecond(float mph) {
    return mph / kMphPerMetrePerSecond;
}

/// What speed zones compare with their limits, for a read-out.
constexpr float RuleSpeed(float mph) {
    return mph * 1.3f;
}
