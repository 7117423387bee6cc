/*
 * Shapes the land as a grid of heights that meets the roads, the coast, the river and the hills.
 * The constructor first records each node's nearest road, then blends road level into natural
 * height, and last picks how coarse each patch may be and flattens the skipped nodes onto its
 * triangles. Height and slope queries read the finished grid, so they agree with the coarsened
 * land.
 */
#include "world/town/land/terrain.h"

#include "world/town/land/noise.h"

namespace town {
namespace {

constexpr float kRoadBed = 10;   // Metres beyond a pavement that stay level with it, so no triangle covers a road.
constexpr float kRoadBank = 38;  // Metres beyond which the land has its natural height.
constexpr float kSeaBed = -5;    // Metres.
constexpr float kBeachSlope = 0.07f;
constexpr float kRiverBank = 12;      // Metres.
constexpr float kBehindRidges = 300;  // Metres from the planted area.
constexpr float kRimWidth = 180;      // Metres over which the land sinks at the edge of the map.

float HillsAt(const LandPlan& plan, Vec3 position) {
    float hills = 0;
    float lakes = 0;
    // Hills and lakes are summed apart, so that the noise below roughens hills without changing
    // the depth of a lake.
    for (const LandPlan::Hill& hill : plan.hills) {
        const float nearness = 1 - curves::MapDistance(position, hill.centre) / hill.radius;
        if (nearness <= 0) continue;
        (hill.height > 0 ? hills : lakes) += hill.height * glm::smoothstep(0.f, 1.f, nearness);
    }
    if (hills > 0) {
        // Ridges crest where the noise crosses zero. They begin on hills 20 m high and reach full
        // strength at 70 m.
        const float ridges = 0.5f - std::abs(Noise(position, 260));
        hills *= 1 + 0.34f * ridges * InverseLerp(20, 70, hills) + 0.07f * Noise(position, 90);
    }
    return hills + lakes;
}

float NaturalHeight(const LandPlan& plan, Vec3 position) {
    const PathProjection shore = plan.shore.Project(position);
    const float inland = -Sign(shore.offset) * shore.gap;
    // Inland is negative at sea. 10 m inland gives -1.3 and 20 m out gives -3.4; the bed levels
    // off at -5 about 43 m out.
    const float coast = Clamp(LandPlan::kWaterLevel + inland * kBeachSlope, kSeaBed, -Terrain::kBelowRoad);
    const Vec3 toRim = glm::min(position - plan.extent.min, plan.extent.max - position);
    const float rim = glm::smoothstep(0.f, kRimWidth, std::min(toRim.x, toRim.z));
    return Lerp(kSeaBed, coast + HillsAt(plan, position), rim);
}

// The bank widens with the land, 12 m at sea level but 32 m for a height of 10, so high ground
// slopes to the river instead of dropping. Taking the lower of height and bed keeps the river from
// raising deeper ground. It relies on `Lerp` clamping, as the fraction is negative in the river
// and above 1 far away.
float CarveRiver(const LandPlan& plan, Vec3 position, float height) {
    const float bank = plan.river.Project(position).gap - plan.riverWidth / 2;
    const float bankWidth = kRiverBank + 2 * std::max(0.f, height);
    return Lerp(std::min(height, kSeaBed), height, bank / bankWidth);
}

bool IsOnSpan(const RoadNetwork& network, const Road& road, float distance) {
    return std::ranges::any_of(network.sites, [&](const Site& site) {
        return site.road == road.id && site.IsSpan() && site.Covers(distance);
    });
}

}  // namespace

// Rounds the grid down to whole patches plus one closing node: with patches of 8, 100 steps become
// 96, hence 97 nodes.
Terrain::Terrain(const LandPlan& plan, const RoadNetwork& network)
    : plan(plan),
      columns(static_cast<int>((plan.extent.max.x - plan.extent.min.x) / kSpacing) / kPatch * kPatch + 1),
      rows(static_cast<int>((plan.extent.max.z - plan.extent.min.z) / kSpacing) / kPatch * kPatch + 1),
      nodes(static_cast<size_t>(columns) * rows) {
    MeasureRoadGaps(network);
    ShapeLand();
    ChoosePatches();
}

Vec3 Terrain::PositionOf(int column, int row) const {
    return plan.extent.min + Vec3(column, 0, row) * kSpacing;
}

void Terrain::MeasureRoadGaps(const RoadNetwork& network) {
    for (const Road& road : network.roads) {
        for (float distance = 0; distance < road.centre.Length(); distance += 3) {
            // Land under a span must not rise to the level of its deck.
            if (IsOnSpan(network, road, distance)) continue;
            const float left = road.KerbOffset(Side::Left, distance);
            const float right = road.KerbOffset(Side::Right, distance);
            // Kerbs may lie unevenly about the centre line: with 4 m on the left and 6 m on the
            // right, the middle moves 1 m right and the half width is 5 plus the pavement.
            MarkRoad(road.centre.PoseAt(distance).Shifted((right - left) / 2).position,
                     (left + right) / 2 + road.profile.pavement);
        }
    }
    for (const Junction& junction : network.junctions) {
        for (const JunctionArm& arm : junction.arms) {
            for (float part : {0.f, 0.33f, 0.66f})
                MarkRoad(Lerp(junction.position, arm.mouth.position, part), arm.halfWidth);
        }
    }
    for (float distance = 0; distance < network.railway.Length(); distance += kSpacing) {
        MarkRoad(network.railway.PointAt(distance), 4);
    }
}

void Terrain::MarkRoad(Vec3 centre, float halfWidth) {
    const Vec3 middle = (centre - plan.extent.min) / kSpacing;
    // Further out the road has no say, because `ShapeLand` gives the land its natural height from
    // kRoadBank on.
    const float reach = (halfWidth + kRoadBank) / kSpacing;
    for (int row = std::max(0.f, middle.z - reach); row <= std::min<int>(rows - 1, middle.z + reach); ++row) {
        for (int column = std::max(0.f, middle.x - reach); column <= std::min<int>(columns - 1, middle.x + reach);
             ++column) {
            Node& node = NodeAt(column, row);
            const float gap = curves::MapDistance(PositionOf(column, row), centre) - halfWidth;
            if (gap >= node.roadGap) continue;
            // Gap and height are replaced together, so the height belongs to the nearest road
            // sample, whatever order roads are marked in.
            node.roadGap = gap;
            // Sloping roads bend between the nodes, so they need more room.
            node.roadHeight = centre.y - kBelowRoad - std::min(0.25f, centre.y);
        }
    }
}

void Terrain::ShapeLand() {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Node& node = NodeAt(column, row);
            const Vec3 position = PositionOf(column, row);
            const float freedom = glm::smoothstep(kRoadBed, kRoadBank, node.roadGap);
            // The river is carved after the blend, so it also cuts through ground levelled for a
            // road.
            node.height = CarveRiver(plan, position, Lerp(node.roadHeight, NaturalHeight(plan, position), freedom));
        }
    }
}

void Terrain::ChoosePatches() {
    for (int row = 0; row + kPatch < rows; row += kPatch) {
        for (int column = 0; column + kPatch < columns; column += kPatch) {
            Patch patch{column, row, kPatch, 1e6f, -1e6f, 1e6f};
            for (int i = 0; i < (kPatch + 1) * (kPatch + 1); ++i) {
                const Node& node = NodeAt(column + i % (kPatch + 1), row + i / (kPatch + 1));
                patch.lowest = std::min(patch.lowest, node.height);
                patch.highest = std::max(patch.highest, node.height);
                patch.roadGap = std::min(patch.roadGap, node.roadGap);
            }
            if (patch.highest - patch.lowest > 0.01f) {
                const Vec3 middle = PositionOf(column + kPatch / 2, row + kPatch / 2);
                const float outside = glm::distance(middle, glm::clamp(middle, plan.planted.min, plan.planted.max));
                // Flat patches, and those far from the planted area, keep the full stride of one
                // square. The road test comes last because a road needs every node, wherever it
                // runs.
                if (outside < kBehindRidges) patch.stride = outside > 0 ? kFarStride : 2;
                if (patch.roadGap < kRoadBed) patch.stride = 1;
            }
            patches.push_back(patch);
        }
    }
    // Coarsest first: a coarse patch straightens the border it shares, and a finer one then finds
    // those nodes already on the line and leaves them there. This needs each finer stride to
    // divide the coarser ones.
    std::ranges::stable_sort(patches, std::greater{}, &Patch::stride);
    for (const Patch& patch : patches) Coarsen(patch);
}

/// Puts the nodes that a patch skips onto its triangles, so that its finer neighbours meet it without a crack.
void Terrain::Coarsen(const Patch& patch) {
    const int stride = patch.stride;
    for (int z = 0; z <= kPatch; ++z) {
        for (int x = 0; x <= kPatch; ++x) {
            // The last node has no square of its own and counts as the far edge of the one before:
            // with patches of 8 and stride 4, x 8 gives left 4 and fraction 1.
            const int left = std::min(x / stride * stride, kPatch - stride);
            const int near = std::min(z / stride * stride, kPatch - stride);
            NodeAt(patch.column + x, patch.row + z).height =
                Interpolate(patch.column + left, patch.row + near, stride, Vec2(x - left, z - near) / (1.f * stride));
        }
    }
}

/// On the two triangles of a square, which share the diagonal from its first node.
float Terrain::Interpolate(int column, int row, int stride, Vec2 fraction) const {
    const float first = NodeAt(column, row).height;
    const float last = NodeAt(column + stride, row + stride).height;
    // A fraction of (0.75, 0.25) takes the neighbour in x, and the weights become 0.25 first, 0.5
    // side and 0.25 last.
    const float side = (fraction.x > fraction.y ? NodeAt(column + stride, row) : NodeAt(column, row + stride)).height;
    return first + (side - first) * std::max(fraction.x, fraction.y) + (last - side) * std::min(fraction.x, fraction.y);
}

float Terrain::HeightAt(Vec3 position) const {
    const Vec3 place = (position - plan.extent.min) / kSpacing;
    // Stops one node short of the last so that the square's far corner exists; places off the grid
    // take the height of its edge.
    const int column = std::clamp(static_cast<int>(place.x), 0, columns - 2);
    const int row = std::clamp(static_cast<int>(place.z), 0, rows - 2);
    return Interpolate(column, row, 1, {Clamp01(place.x - column), Clamp01(place.z - row)});
}

// Rise over run across two grid steps, so 1 means 45 degrees.
float Terrain::SlopeAt(Vec3 position) const {
    const auto rise = [&](Vec3 axis) {
        return HeightAt(position + axis * kSpacing) - HeightAt(position - axis * kSpacing);
    };
    return std::hypot(rise(kRight), rise(kForward)) / (2 * kSpacing);
}

}  // namespace town
