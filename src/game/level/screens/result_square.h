#pragma once

class Object;

/// The scenery of the end screens, laid out for a camera that looks along +Z.
namespace result_square {

inline constexpr float kPodiumHeight = 0.16f;  ///< Metres.

/// Leaves `clearRadius` metres around the origin for the car: on a podium under bunting, or fenced off by cones. In
/// winter evergreens and snowmen stand in the park instead of palms and flowers.
void Build(Object& parent, float clearRadius, bool isFestive, bool isWinter = false);

}  // namespace result_square
