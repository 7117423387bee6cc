#pragma once

namespace store {
/// Joins what the car catalogue and the garage ask of the store and tell it.
void JoinCarsLinks();
}  // namespace store
