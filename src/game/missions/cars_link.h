#pragma once

namespace missions {
/// Joins what the garage asks of missions.
void JoinCarsLinks();
}  // namespace missions
