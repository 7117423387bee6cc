#include <algorithm>
#include <functional>
#include <set>

#include "world/roads/network_steps.h"
#include "world/roads/road_network.h"

namespace {

/// One side of a road, or one corner of a junction, walked with the road on the left.
struct Kerb {
    std::vector<Vec3> middle, back;  ///< Of the pavement behind it.
    bool walkable = false;
    int growth = 0;  ///< Of the road beside it; round a corner, the later of the two.

    void Add(const PathPose& kerb, float pavement) {
        middle.push_back(kerb.Shifted(pavement / 2).position);
        back.push_back(kerb.Shifted(pavement).position);
    }
};

/// A road, walked along its own right side (forwards) or its left side (backwards).
using Walk = std::pair<int, bool>;

Kerb AlongRoad(const Road& road, bool forwards) {
    const Side side = forwards ? Side::Right : Side::Left;
    std::vector<float> stations = road.Stations(0, road.centre.Length());
    if (!forwards) std::ranges::reverse(stations);
    Kerb kerb;
    kerb.walkable = road.profile.walkable;
    kerb.growth = road.growth;
    for (float station : stations) {
        const PathPose pose = road.centre.PoseAt(station);
        kerb.Add((forwards ? pose : pose.Reversed()).Shifted(road.KerbOffset(side, station)), road.profile.pavement);
    }
    return kerb;
}

Kerb RoundCorner(const Path& corner, const Road& before, const Road& after) {
    Kerb kerb;
    kerb.walkable = before.profile.walkable && after.profile.walkable;
    kerb.growth = std::max(before.growth, after.growth);
    const std::vector<float> stations = corner.Stations(0, corner.Length());
    for (size_t i = 1; i + 1 < stations.size(); ++i) {
        kerb.Add(corner.PoseAt(stations[i]),
                 glm::mix(before.profile.pavement, after.profile.pavement, stations[i] / corner.Length()));
    }
    return kerb;
}

/// Turns right at every junction until the walk is back at its start.
std::vector<Kerb> WalkRoundBlock(const RoadNetwork& network, Walk walk, std::set<Walk>& walked) {
    std::vector<Kerb> kerbs;
    while (walked.insert(walk).second) {
        const Road& road = network.roads[walk.first];
        const std::vector<JunctionArm>& arms = network.junctions[walk.second ? road.to : road.from].arms;
        const auto arrival = std::ranges::find_if(
            arms, [&](const JunctionArm& arm) { return arm.road == road.id && arm.atRoadStart != walk.second; });
        const JunctionArm& exit = arrival == arms.begin() ? arms.back() : *std::prev(arrival);
        kerbs.push_back(AlongRoad(road, walk.second));
        kerbs.push_back(RoundCorner(exit.corner.Reversed(), road, network.roads[exit.road]));
        walk = {exit.road, exit.atRoadStart};
    }
    return kerbs;
}

bool RunsClockwise(const std::vector<Vec3>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 next = outline[(i + 1) % outline.size()];
        area += (next.x - outline[i].x) * (next.z + outline[i].z);
    }
    return area > 0;
}

/// A footway runs beside the roads of one growth: where a later growth's street leads off, the older footway ends as
/// it did before the town grew, and the new one begins.
void AddFootways(RoadNetwork& network, std::vector<Kerb> kerbs) {
    const auto gap = std::ranges::find(kerbs, false, &Kerb::walkable);
    const bool oneGrowth = std::ranges::all_of(kerbs, [&](const Kerb& kerb) { return kerb.growth == kerbs[0].growth; });
    const bool closed = gap == kerbs.end() && oneGrowth;
    if (gap != kerbs.end()) {
        std::ranges::rotate(kerbs, gap);
    } else if (!oneGrowth) {
        const auto change = std::ranges::adjacent_find(kerbs, std::ranges::not_equal_to{}, &Kerb::growth);
        std::ranges::rotate(kerbs, std::next(change));
    }
    std::vector<Vec3> points;
    int growth = kerbs.front().growth;
    const auto finish = [&] {
        if (closed && !points.empty()) points.push_back(points.front());
        if (points.size() > 1) network.footways.push_back({Path{points}, closed, growth});
        points.clear();
    };
    for (const Kerb& kerb : kerbs) {
        if (!kerb.walkable || kerb.growth != growth) finish();
        growth = kerb.growth;
        if (!kerb.walkable) continue;
        for (Vec3 point : kerb.middle) points.push_back(point + Vec3{0, RoadNetwork::kKerbHeight, 0});
    }
    finish();
}

}  // namespace

void network_steps::TraceBlocks(RoadNetwork& network) {
    std::set<Walk> walked;
    for (const Road& road : network.roads) {
        for (bool forwards : {true, false}) {
            const std::vector<Kerb> kerbs = WalkRoundBlock(network, {road.id, forwards}, walked);
            if (kerbs.empty()) continue;
            Block block;
            for (const Kerb& kerb : kerbs)
                block.outline.insert(block.outline.end(), kerb.back.begin(), kerb.back.end());
            block.enclosed = RunsClockwise(block.outline);
            network.blocks.push_back(std::move(block));
            AddFootways(network, kerbs);
        }
    }
}
