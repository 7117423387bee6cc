#pragma once

class Object;

/// The scenery of the end screens, laid out for a camera that looks along +Z.
namespace result_square {

inline constexpr float kPodiumHeight = 0.16f;  ///< Metres.

/// Leaves `clearRadius` metres around the origin for the car: on a podium under bunting, or fenced off by cones.
void Build(Object& parent, float clearRadius, bool isFestive);

}  // namespace result_square
