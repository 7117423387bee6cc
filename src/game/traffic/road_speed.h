#pragma once

/// The car's speed read-out, and the numbers on the signs, for one metre a second.
inline constexpr float kMphPerMetrePerSecond = 2.7f;

constexpr float MetresPerSecond(float mph) {
    return mph / kMphPerMetrePerSecond;
}

/// The read-out at or below which a car counts as standing: stopped at a sign, parked, waiting for a flagger.
inline constexpr float kStandingMph = 1;

/// What speed zones compare with their limits, for a read-out.
constexpr float RuleSpeed(float mph) {
    return mph * 1.3f;
}
