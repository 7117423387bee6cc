#pragma once

#include "engine/base/random.h"
#include "world/roads/growth_dice.h"
#include "world/roads/road_network.h"
#include "world/town/land/plots.h"
#include "world/town/land/terrain.h"
#include "world/town/scenery.h"
#include "world/town/streets/permanent_signs.h"

namespace town {

/// A town while it is being built: what every step reads and adds to.
struct Worksite {
    Worksite(const RoadNetwork& network, const Json& land)
        : network(network), plan(land), terrain(plan, network), plots(plan.planted), random(plan.seed) {}

    const RoadNetwork& network;
    const LandPlan plan;
    const Terrain terrain;
    const std::vector<PermanentSign> signs = PlanPermanentSigns(network);
    Plots plots;
    Scenery scenery;
    Random random;
    GrowthDice laterGrowths{static_cast<uint64_t>(plan.seed)};  ///< For what the streets of later growths draw.

    /// The same place on the land, or on the paving that covers it.
    Vec3 OnGround(Vec3 position) const {
        const bool paved = plots.At(position) == Plots::Use::Paved;
        return {position.x, paved ? RoadNetwork::kKerbHeight : terrain.HeightAt(position), position.z};
    }

    /// The site of that road which covers a distance, among the kinds that `matches` accepts; null for none.
    const Site* SiteAt(const Road& road, float distance, float margin, auto matches) const {
        const auto found = std::ranges::find_if(network.sites, [&](const Site& site) {
            return site.road == road.id && site.Covers(distance, margin) && matches(site);
        });
        return found == network.sites.end() ? nullptr : &*found;
    }
};

/// While it lives, the worksite draws from the stream of one growth of the town: what the streets of a later growth
/// draw then leaves the draws for the older ones as they were. The first growth draws from the worksite's own stream.
class GrowthStream {
public:
    GrowthStream(Worksite& work, int growth) : work(work), growth(growth) { Swap(); }
    ~GrowthStream() { Swap(); }
    GrowthStream(const GrowthStream&) = delete;
    GrowthStream& operator=(const GrowthStream&) = delete;

private:
    void Swap() {
        if (growth > 0) std::swap(work.random, work.laterGrowths.For(growth));
    }

    Worksite& work;
    int growth;
};

// The steps, in the order they run: each keeps clear of the plots that earlier ones have claimed.

void BuildStreets(Worksite& work);
void PaintMarkings(Worksite& work);
void BuildRailway(Worksite& work);
/// Bridges, tunnels, toll plazas and cliffs.
void BuildSites(Worksite& work);
/// Those of the plan, and the buildings that sites are named after.
void BuildLandmarks(Worksite& work);
void FurnishStreets(Worksite& work);
void BuildFrontages(Worksite& work);
/// Fills what is left of each district with towers, yards, parasols or trees.
void FillDistricts(Worksite& work);

}  // namespace town
