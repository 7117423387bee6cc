#pragma once

namespace vehicle {
/// Joins what the garage and the showroom ask of the car models and tell them.
void JoinCarsLinks();
}  // namespace vehicle
