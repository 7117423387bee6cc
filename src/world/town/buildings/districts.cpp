#include <cmath>
#include <map>
#include <optional>

#include "world/town/buildings/buildings.h"
#include "world/town/land/noise.h"
#include "world/town/worksite.h"

namespace town {
namespace {

using BuildFunction = void (*)(Stage&, const Parcel&, Random&);

/// A kind of building and the ground it wants.
struct Blueprint {
    BuildFunction build;
    Vec2 widths, depths;  ///< The least and the most, in metres.
    float share = 1;      ///< How often it is tried before the next in its list.
};

const std::map<District, std::vector<Blueprint>> kFrontages{
    {District::Downtown, {{BuildTower, {24, 34}, {23, 30}, 0.7f}, {BuildShopHouse, {9, 22}, {10, 20}}}},
    {District::Shops, {{BuildShopHouse, {9, 22}, {10, 17}}}},
    {District::Seafront, {{BuildHotel, {21, 33}, {14, 18}, 0.75f}, {BuildShopHouse, {9, 22}, {10, 16}}}},
    {District::Suburb, {{BuildHouse, {19, 21}, {15, 17}}}},
    {District::Federal, {{BuildFederalBlock, {26, 44}, {22, 30}, 0.6f}, {BuildShopHouse, {10, 20}, {12, 18}}}},
    {District::RowHouses, {{BuildShopHouse, {9, 14}, {11, 14}, 0.08f}, {BuildRowHouse, {6.8f, 9}, {11, 14}}}},
    {District::Industrial, {{BuildWarehouse, {28, 44}, {20, 30}, 0.8f}, {BuildContainerStack, {16, 18}, {10, 14}}}},
};

const std::map<District, std::vector<Blueprint>> kBackLand{
    {District::Downtown, {{BuildTower, {24, 30}, {24, 30}}}},
    {District::Federal, {{BuildFederalBlock, {24, 34}, {24, 30}}}},
    {District::Industrial,
     {{BuildStorageTank, {16, 16}, {16, 16}, 0.2f}, {BuildContainerStack, {16, 18}, {8, 14}, 0.3f}}},
};

/// What grows wild in a district.
struct Planting {
    float density;  ///< The chance of a plant at each point of the grid.
    std::vector<Plant> plants;
};

const std::map<District, Planting> kPlantings{
    {District::Country,
     {0.42f,
      {Plant::Pine, Plant::Pine, Plant::Pine, Plant::Oak, Plant::Oak, Plant::Lime, Plant::Cypress, Plant::Bush,
       Plant::Bush}}},
    {District::Suburb, {0.2f, {Plant::Oak, Plant::Oak, Plant::Lime, Plant::Pine, Plant::Maple}}},
    {District::Shops, {0.1f, {Plant::Oak, Plant::Lime}}},
    {District::Park, {0.7f, {Plant::Oak, Plant::Lime, Plant::Lime, Plant::Blossom, Plant::Maple, Plant::FlowerBush}}},
    {District::Beach, {0.1f, {Plant::Palm, Plant::TallPalm}}},
    {District::RowHouses, {0.12f, {Plant::Lime, Plant::Blossom, Plant::Maple}}},
    {District::Federal, {0.08f, {Plant::Lime, Plant::Oak}}},
    // Open lawns: the monuments and the rows of trees along the walks are planted with them.
    {District::Mall, {0.02f, {Plant::Lime, Plant::Oak}}},
};

constexpr std::uint32_t kParasolColors[] = {0xff5a4d, 0xffd23f, 0x38b6f0, 0xffffff, 0xff8fc0};

/// 1 in the heart of downtown, falling to 0 at its edge.
float ProminenceAt(const LandPlan& plan, Vec3 position) {
    const auto zone = std::ranges::find(plan.zones, District::Downtown, &LandPlan::Zone::district);
    if (zone == plan.zones.end()) return 0;
    const float reach = glm::distance(zone->area.min, zone->area.max) / 2;
    return InverseLerp(reach, reach * 0.2f, curves::MapDistance(position, (zone->area.min + zone->area.max) / 2.f));
}

bool CanBuild(const Worksite& work, const Footprint& footprint) {
    if (!work.plots.IsFree(footprint)) return false;
    for (float x : {-footprint.width / 2, footprint.width / 2}) {
        for (float z : {0.f, footprint.depth}) {
            if (std::abs(work.terrain.HeightAt(footprint.At(x, z)) - footprint.front.position.y) > 0.9f) return false;
        }
    }
    return true;
}

std::string_view KindOf(BuildFunction build) {
    static const std::pair<BuildFunction, std::string_view> kKinds[] = {
        {BuildTower, "Tower"},         {BuildShopHouse, "ShopHouse"},           {BuildHotel, "Hotel"},
        {BuildHouse, "House"},         {BuildFederalBlock, "FederalBlock"},     {BuildRowHouse, "RowHouse"},
        {BuildWarehouse, "Warehouse"}, {BuildContainerStack, "ContainerStack"}, {BuildStorageTank, "StorageTank"},
    };
    for (const auto& [function, kind] : kKinds)
        if (function == build) return kind;
    return "";
}

void Erect(Worksite& work, const Blueprint& blueprint, const Footprint& footprint) {
    const auto isRoad = [&](float x, float z) { return work.plots.At(footprint.At(x, z)) == Plots::Use::Road; };
    const float beside = footprint.width / 2 + 7;
    Parcel parcel{footprint.width,
                  footprint.depth,
                  isRoad(0, -3),
                  isRoad(-beside, footprint.depth / 2),
                  isRoad(beside, footprint.depth / 2),
                  ProminenceAt(work.plan, footprint.front.position)};
    work.plots.Claim(footprint);
    if (parcel.streetInFront) {
        parcel.frontage = static_cast<int>(work.scenery.frontages.size());
        work.scenery.frontages.push_back({footprint.front, footprint.width, footprint.depth, KindOf(blueprint.build)});
    }
    Stage stage(work.scenery, footprint.front, Layer::Buildings);
    blueprint.build(stage, parcel, work.random);
}

/// Tries the blueprints in turn, each at a random size and then at its smallest. `place` lays out a size.
/// Answers the width that was built, or 0.
float BuildFirstThatFits(Worksite& work, const std::vector<Blueprint>& blueprints, auto place) {
    for (const Blueprint& blueprint : blueprints) {
        if (!work.random.Chance(blueprint.share)) continue;
        const float width = work.random.Range(blueprint.widths.x, blueprint.widths.y);
        const float depth = work.random.Range(blueprint.depths.x, blueprint.depths.y);
        for (Vec2 size : {Vec2{width, depth}, Vec2{blueprint.widths.x, blueprint.depths.x}}) {
            const Footprint footprint = place(size);
            if (!CanBuild(work, footprint)) continue;
            Erect(work, blueprint, footprint);
            return size.x;
        }
    }
    return 0;
}

/// The back of the pavement, looking away from the road; it runs straight on past the road's ends.
PathPose BuildingLine(const Road& road, Side side, float distance) {
    const float within = Clamp(distance, 0, road.centre.Length());
    const PathPose pose = road.centre.PoseAt(within);
    const Vec3 foot =
        pose.Shifted(Sign(side) * (road.KerbOffset(side, within) + road.profile.pavement + 0.1f)).position;
    return {foot + pose.forward * (distance - within) + kUp * RoadNetwork::kKerbHeight, pose.Right() * Sign(side)};
}

void BuildAlong(Worksite& work, const Road& road, Side side) {
    // Town houses close the corners, but a drive must not come out in a junction.
    const float intoJunction = road.profile.kind == RoadKind::Residential ? 1 : 12;
    const float end = road.centre.Length() + intoJunction - 12;
    for (float distance = -intoJunction; distance < end;) {
        const PathPose line = BuildingLine(road, side, distance);
        const auto blueprints = kFrontages.find(work.plan.DistrictAt(line.position + line.forward * 8.f));
        const auto place = [&](Vec2 size) {
            return Footprint{BuildingLine(road, side, distance + size.x / 2), size.x, size.y};
        };
        const float width = blueprints == kFrontages.end() ? 0 : BuildFirstThatFits(work, blueprints->second, place);
        distance += std::max(width, 1.5f);
    }
}

/// Visits a jittered grid over the part of the map that is built on. Each spot of the grid draws from a stream of its
/// own, seeded by where it lies: what changes in one part of the town, or the land that a growth adds, leaves what
/// stands in the rest as it was.
void Scatter(Worksite& work, float spacing, auto visit) {
    const uint64_t pass = Random(static_cast<uint64_t>(work.plan.seed) ^ static_cast<uint64_t>(spacing * 1000)).Next();
    const auto key = [](float metres) { return static_cast<uint32_t>(static_cast<int32_t>(std::lround(metres))); };
    for (float z = work.plan.planted.min.z; z < work.plan.planted.max.z; z += spacing) {
        for (float x = work.plan.planted.min.x; x < work.plan.planted.max.x; x += spacing) {
            Random spot(pass ^ (static_cast<uint64_t>(key(x)) << 32 | key(z)));
            std::swap(work.random, spot);
            const Vec3 jitter{work.random.Value(), 0, work.random.Value()};
            visit(work.OnGround(Vec3{x, 0, z} + jitter * (spacing * 0.8f)));
            std::swap(work.random, spot);
        }
    }
}

/// How near the roads come to a place, for plants that only need to look right from them.
class RoadReach {
public:
    static constexpr float kCamera = 10;  ///< Metres that a driver's camera may stray beyond a kerb.

    explicit RoadReach(const RoadNetwork& network) {
        for (const Road& road : network.roads) {
            const float halfWidth = road.profile.HalfWidth() + kCamera;
            for (float distance = 0; distance < road.centre.Length() + kStep; distance += kStep) {
                const Vec3 point = road.centre.PointAt(std::min(distance, road.centre.Length()));
                buckets[BucketOf(point)].push_back({point.x, point.z, halfWidth});
            }
        }
    }

    /// Metres from the nearest place that a camera on a road can be, as far as the farthest plant level needs.
    float From(Vec3 place) const {
        constexpr int kRings = static_cast<int>(Scenery::kPlantLevels[1] / kBucket) + 1;
        const auto [column, row] = BucketOf(place);
        float nearest = kBucket * kRings;
        for (int z = row - kRings; z <= row + kRings; ++z) {
            for (int x = column - kRings; x <= column + kRings; ++x) {
                const auto bucket = buckets.find({x, z});
                if (bucket == buckets.end()) continue;
                for (const Vec3& point : bucket->second) {
                    nearest = std::min(nearest, std::hypot(point.x - place.x, point.y - place.z) - point.z);
                }
            }
        }
        return nearest;
    }

private:
    static constexpr float kStep = 6, kBucket = 64;  // Metres.

    static std::pair<int, int> BucketOf(Vec3 point) {
        return {static_cast<int>(std::floor(point.x / kBucket)), static_cast<int>(std::floor(point.z / kBucket))};
    }

    std::map<std::pair<int, int>, std::vector<Vec3>> buckets;  ///< Of x, z and the reach beside the centre line.
};

void PlantAt(Worksite& work, Vec3 foot, const RoadReach* reach) {
    constexpr float kRoomForCrown = 7;  // Metres.
    const District district = work.plan.DistrictAt(foot);
    const auto planting = kPlantings.find(district);
    if (planting == kPlantings.end() || foot.y < LandPlan::kWaterLevel + 0.7f) return;
    if (!work.plots.IsFree(Footprint::Around(foot, kRoomForCrown))) return;

    Random& random = work.random;
    const bool wild = district == District::Country;
    const float grove = wild ? InverseLerp(-0.3f, 0.5f, Noise(foot, 190)) * 1.3f + 0.25f : 1;
    if (wild && work.terrain.SlopeAt(foot) > 0.6f) {
        if (random.Chance(0.3f))
            work.scenery.Add(Furniture::Rock, {foot, curves::Heading(foot.x * 50)}, kWhite, Layer::Lamps, 2);
    } else if (random.Chance(planting->second.density * grove)) {
        work.scenery.Add(random.Pick(planting->second.plants), foot, random.Value(), wild ? 1.35f : 1.1f,
                         reach ? reach->From(foot) : 0);
    } else if (district == District::Beach && random.Chance(0.3f)) {
        work.scenery.Add(Furniture::Parasol, {foot}, PickColor(kParasolColors, random), Layer::Summer);
    }
}

}  // namespace

void BuildFrontages(Worksite& work) {
    for (const Road& road : work.network.roads) {
        if (!road.profile.walkable) continue;
        const GrowthStream stream(work, road.growth);
        for (Side side : {Side::Left, Side::Right}) BuildAlong(work, road, side);
    }
}

void FillDistricts(Worksite& work) {
    Scatter(work, 18, [&](Vec3 foot) {
        const auto blueprints = kBackLand.find(work.plan.DistrictAt(foot));
        if (blueprints == kBackLand.end()) return;
        BuildFirstThatFits(work, blueprints->second, [&](Vec2 size) { return Footprint{{foot}, size.x, size.y}; });
    });
    const std::optional<RoadReach> reach =
        work.plan.plantsSeenFromRoads ? std::optional<RoadReach>(work.network) : std::nullopt;
    Scatter(work, 14, [&](Vec3 foot) { PlantAt(work, foot, reach ? &*reach : nullptr); });
}

}  // namespace town
