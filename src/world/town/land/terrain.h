#pragma once

#include <functional>
#include <vector>

#include "world/roads/road_network.h"
#include "world/town/land/land_plan.h"
#include "world/town/scenery.h"

namespace town {

/// The shape of the land: hills, sea and river, cut and banked to carry the roads.
class Terrain {
public:
    static constexpr float kBelowRoad = 0.12f;  ///< Metres from a road's surface down to the land under it.

    Terrain(const LandPlan& plan, const RoadNetwork& network);

    float HeightAt(Vec3 position) const;
    /// Rise over run.
    float SlopeAt(Vec3 position) const;
    Color ColorAt(Vec3 position) const;
    /// Adds the land and the water. Level land is left out where `isCovered` says that it cannot be seen.
    void Draw(Scenery& scenery, const std::function<bool(Vec3)>& isCovered) const;

private:
    static constexpr float kSpacing = 8;  ///< Metres between nodes.
    static constexpr int kPatch = 8;      ///< Node spacings along the side of a patch, which has one level of detail.

    static constexpr int kFarStride = 4;

    struct Node {
        float height = 0;
        float roadGap = 1e6f;  ///< Metres to the back of the nearest pavement.
        float roadHeight = 0;
    };
    struct Patch {
        int column = 0, row = 0;  ///< Of its first node.
        int stride = kPatch;      ///< It is drawn through every so many nodes.
        float lowest = 0, highest = 0, roadGap = 0;
    };

    Node& NodeAt(int column, int row) { return nodes[row * columns + column]; }
    const Node& NodeAt(int column, int row) const { return nodes[row * columns + column]; }
    Vec3 PositionOf(int column, int row) const;
    float Interpolate(int column, int row, int stride, Vec2 fraction) const;

    void MeasureRoadGaps(const RoadNetwork& network);
    void MarkRoad(Vec3 centre, float halfWidth);
    void ShapeLand();
    void ChoosePatches();
    void Coarsen(const Patch& patch);
    bool IsHidden(const Patch& patch, const std::function<bool(Vec3)>& isCovered) const;
    float FarHeight(int column, int row) const;
    void DrawPatch(MeshBuilder& mesh, const Patch& patch, bool far) const;
    void AddFirmGround(MeshBuilder& street, const Patch& patch) const;

    const LandPlan& plan;
    int columns, rows;
    std::vector<Node> nodes;
    std::vector<Patch> patches;
};

}  // namespace town
