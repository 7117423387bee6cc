#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "world/roads/road_network.h"

/// A traffic light's three lamps. It only shows what it is told; it starts dark.
class SignalHead : public Component {
public:
    enum class Aspect { Red, Amber, Green, Dark };

    /// The lit lens and its glow, for red, amber and green.
    std::array<Ref<Object>, 3> lamps;

    void Show(Aspect aspect);
};

namespace signs {

/// A head that is read by someone who looks along the parent's +Z.
SignalHead& AddSignalHead(Object& parent, Vec3 localPosition, float scale = 1);

/// All the heads for the drivers who arrive by one arm: one over each lane on a mast across the junction, and one on
/// a post at the stop line. Empty for an arm that only leads out.
std::vector<SignalHead*> AddSignals(Object& parent, const RoadNetwork& network, const Junction& junction, int arm);

}  // namespace signs
