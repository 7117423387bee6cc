#pragma once

namespace rewards {
/// Joins what the garage asks of crates and the spin wheel.
void JoinCarsLinks();
}  // namespace rewards
