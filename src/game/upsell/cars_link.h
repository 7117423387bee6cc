#pragma once

namespace upsell {
/// Joins what the car catalogue tells the offers of a better car.
void JoinCarsLinks();
}  // namespace upsell
