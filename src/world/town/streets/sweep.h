#pragma once

#include <optional>
#include <vector>

#include "world/roads/road.h"
#include "world/town/scenery.h"

namespace town {

/// Poses along a line. Whatever is swept along it lies to the right of them for positive offsets.
using Rail = std::vector<PathPose>;
/// Points (metres to the right, metres up). Listed from left to right, the faces between them look up.
using Section = std::vector<Vec2>;

/// How a swept section looks.
struct Look {
    Layer layer = Layer::Kerbs;
    Surface surface = Surface::Plain;
    Color color = kWhite;
    float tileSize = 1;  ///< Metres.
    float glow = 0;
};

/// The distances between two at which a road's shape changes, never far apart so that pieces can be culled.
std::vector<float> FineStations(const Road& road, float from, float to);
Rail CentreRail(const Road& road, float from, float to);
/// Along one kerb, with the road on its left.
Rail KerbRail(const Road& road, Side side, float from, float to);
Rail RailAlong(const Path& path);

void Sweep(Scenery& scenery, const Rail& rail, const Section& section, const Look& look);
/// Into one mesh with its present brush; for colliders.
void Sweep(MeshBuilder& mesh, const Rail& rail, const Section& section);

}  // namespace town
