#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/base/random.h"
#include "world/roads/road_network.h"

/// Random streams for a town that grows: each growth of its streets draws from a stream of its own, so that adding
/// streets leaves everything drawn on the older ones as it was. The first growth's stream is seeded with the seed
/// itself, which keeps it the stream that a town of one growth always had.
class GrowthDice {
public:
    explicit GrowthDice(uint64_t seed = 0) : seed(seed) {}

    /// The stream of a growth; those of the growths up to it are made, and references to them stay good until a
    /// later growth's is first asked for.
    Random& For(int growth) {
        while (std::ssize(streams) <= growth) streams.emplace_back(SeedOf(seed, static_cast<int>(streams.size())));
        return streams[static_cast<size_t>(growth)];
    }

    /// Another growth's stream is not a later stretch of the first one's: its seed is mixed apart.
    static uint64_t SeedOf(uint64_t seed, int growth) {
        if (growth == 0) return seed;
        return Random(seed ^ (0xD1B54A32D192ED03ull * static_cast<uint64_t>(growth))).Next();
    }

private:
    uint64_t seed;
    std::vector<Random> streams;
};

/// The growth that added a lane: for a connector, the later of the roads that it joins.
inline int GrowthOf(const RoadNetwork& network, const Lane& lane) {
    if (!lane.IsConnector()) return network.roads[static_cast<size_t>(lane.road)].growth;
    int latest = 0;
    for (int id : lane.predecessors)
        latest = std::max(latest, GrowthOf(network, network.lanes[static_cast<size_t>(id)]));
    for (int id : lane.successors) latest = std::max(latest, GrowthOf(network, network.lanes[static_cast<size_t>(id)]));
    return latest;
}

inline int LatestGrowth(const RoadNetwork& network) {
    int latest = 0;
    for (const Road& road : network.roads) latest = std::max(latest, road.growth);
    return latest;
}
