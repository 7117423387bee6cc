#pragma once

namespace level {
/// Joins what the garage and its popups ask of the level played last.
void JoinCarsLinks();
}  // namespace level
