#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/scene/object.h"

/// The looks of what course features put on the road. Each is built at its object's origin, on the ground, to be seen
/// by a driver who comes along +Z. Lengths are metres.
namespace hazard_props {

void BuildCone(Object& root);
void BuildBarricade(Object& root, float width);
void BuildTape(Object& root, float width);
/// Solid, with its middle at the origin.
void BuildIsland(Object& root, float length);
void BuildPuddle(Object& root, Random& random);
/// Around its middle.
void BuildRock(Object& root, float radius, Random& random);

/// Two red lamps that flash in turn while the object is active.
void BuildFlashers(Object& root, float spacing);
/// Returns the flash, inactive.
Object& BuildSpeedCamera(Object& root);
/// "Stop" on one side of a pole, and "Slow" on the other.
void BuildPaddle(Object& root);

struct Barrier {
    Object& arm;     ///< Reaches to the left, and rises as it turns about -Z.
    Object& lights;  ///< Flash and ring once activated.
};
Barrier BuildBarrier(Object& root, float armLength);
/// Returns the leaf, which reaches to the right and swings about Y.
Object& BuildGateLeaf(Object& hinge, float width);
/// Returns the leaf, which reaches forward and rises as it turns about -X.
Object& BuildBridgeLeaf(Object& hinge, float width, float length);

/// Returns the drum, which turns about its own Y.
Object& BuildMixer(Object& root);
void BuildLift(Object& shaft, Object& platform);
void BuildTowDolly(Object& root);
/// Returns the wheels, the front two first.
std::vector<Ref<Object>> BuildForklift(Object& root);
void BuildBicycle(Object& root);

}  // namespace hazard_props
