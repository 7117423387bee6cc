/*
 * Places lamps, trees, street furniture, power lines and median plants along the roads, and a
 * light above each junction. FurnishStreets goes road by road and hands each side to the helpers
 * as a Kerbside, which turns a distance along the road into a pose beside the kerb and tells
 * whether that spot is free. IsClear reads work.signs, so the signs have to be planned before this
 * runs, or trees and lamps could stand in front of them.
 */
#include "world/town/worksite.h"

namespace town {
namespace {

constexpr float kLampSpacing = 38;   // Metres along one side; the two sides alternate.
constexpr float kTreeSpacing = 22;   // Metres.
constexpr float kBehindKerb = 0.6f;  // Metres.
constexpr float kSightLine = 18;     // Metres from a mouth without trees, so that signs and signals show.

/// One side of a road.
struct Kerbside {
    Worksite& work;
    const Road& road;
    Side side;

    /// On the pavement, looking away from the road.
    PathPose At(float distance, float behindKerb) const {
        const PathPose pose = road.centre.PoseAt(distance);
        // The kerb offset is looked up at this very distance, so things follow the kerb where it
        // moves in or out.
        const Vec3 foot = pose.Shifted(Sign(side) * (road.KerbOffset(side, distance) + behindKerb)).position;
        return {foot + kUp * RoadNetwork::kKerbHeight, pose.Right() * Sign(side)};
    }

    // Sampled 10 metres behind the kerb, so that the land beside the road decides and not the road
    // itself.
    District DistrictAt(float distance) const { return work.plan.DistrictAt(At(distance, 10).position); }

    bool IsClear(float distance, bool allowSpans = false) const {
        const Vec3 foot = At(distance, kBehindKerb).position;
        const auto hidden = [&](const PermanentSign& sign) {
            // The sign looks the way its readers drive, so minus 2 metres is the spot in front of
            // its face. Anything within 3 metres of that would cover it.
            return glm::distance(sign.foot.position - sign.foot.forward * 2.f, foot) < 3;
        };
        if (std::ranges::any_of(work.signs, hidden)) return false;
        return !work.SiteAt(road, distance, 5, [&](const Site& site) {
            return (site.IsSpan() && !allowSpans) || site.kind == SiteKind::Tunnel || site.kind == SiteKind::Toll ||
                   site.kind == SiteKind::RailCrossing || site.kind == SiteKind::Crosswalk ||
                   site.kind == SiteKind::FireHouse;
        });
    }
};

void AddLamps(const Kerbside& kerb) {
    const float length = kerb.road.centre.Length();
    const int count = std::max(1, RoundToInt(length / kLampSpacing));
    const RoadKind kind = kerb.road.profile.kind;
    for (int lamp = 0; lamp < count; ++lamp) {
        // On 100 metres the count is 3 and the step 33.3: the right side gets 6.7, 40 and 73.3,
        // the left 23.3, 56.7 and 90, half a step later.
        float distance = (lamp + (kerb.side == Side::Right ? 0.2f : 0.7f)) * length / count;
        // There is one second try, 6.5 metres on and no farther than the road's end; if that is
        // taken too, the lamp is left out.
        if (!kerb.IsClear(distance, true)) distance = std::min(distance + 6.5f, length);
        if (!kerb.IsClear(distance, true)) continue;
        const bool quiet = kind == RoadKind::Residential || kind == RoadKind::Ring;
        const PathPose foot = kerb.At(distance, kerb.road.profile.walkable ? kBehindKerb : 1);
        kerb.work.scenery.Add(quiet ? Furniture::ParkLamp : Furniture::StreetLamp, foot, kWhite, Layer::Lamps);
    }
}

void AddStreetTree(const Kerbside& kerb, float distance) {
    Worksite& work = kerb.work;
    const District district = kerb.DistrictAt(distance);
    // Drawn before the district is tested, so each call uses up one random value even where no
    // tree is planted.
    const float variation = work.random.Value();
    // This test has to precede the next one, which matches the same two districts without asking
    // for the climate.
    if (work.plan.temperate && (district == District::Seafront || district == District::Beach)) {
        work.scenery.Add(Plant::Lime, kerb.At(distance, 1.2f).position, variation, 0.9f);
    } else if (district == District::Seafront || district == District::Beach) {
        work.scenery.Add(variation > 0.4f ? Plant::TallPalm : Plant::Palm, kerb.At(distance, 1).position, variation);
    } else if (district == District::Downtown || district == District::Shops || district == District::RowHouses ||
               district == District::Federal) {
        const Vec3 foot = kerb.At(distance, 0.95f).position;
        work.scenery.Add(Plant::StreetTree, foot, variation);
        MeshBuilder& mesh = work.scenery.At(Layer::Detail, foot);
        props::Paint(mesh, 0x5f4a38);
        // Lifted 2 centimetres above the pavement so that the two surfaces do not flicker through
        // each other.
        mesh.Disc(foot + kUp * 0.02f, kUp, 0.58f, 6);
    } else if (district == District::Mall) {
        // The lawns' long walks are lined with broad trees.
        work.scenery.Add(Plant::Lime, kerb.At(distance, 2.5f).position, variation, 1.2f);
    }
}

void AddSmallThing(const Kerbside& kerb, float distance) {
    const District district = kerb.DistrictAt(distance);
    if (district == District::Country || district == District::Industrial) return;
    const float pick = kerb.work.random.Value();
    const float back = kerb.road.profile.pavement - 0.55f;
    const bool urban = district != District::Park && district != District::Beach;
    Scenery& scenery = kerb.work.scenery;
    // The chain narrows as it goes down. A pick of 0.5 gives cafe tables in Shops, nothing in
    // Park, which does not count as urban, and nothing in Suburb, where only hydrants are set.
    if (pick < 0.18f) {
        scenery.Add(Furniture::Hydrant, kerb.At(distance, kBehindKerb));
    } else if (district == District::Suburb) {
        return;
    } else if (pick < 0.45f) {
        scenery.Add(Furniture::Bench, kerb.At(distance, back));
        scenery.Add(Furniture::Bin, kerb.At(distance + 1.7f, back));
    } else if (urban && pick < 0.65f) {
        const Color cloth = Color::Hsv(kerb.work.random.Value(), 0.55f, 1);
        for (float along : {0.f, 2.8f})
            scenery.Add(Furniture::CafeTable, kerb.At(distance + along, back - 0.1f), cloth, Layer::Summer);
    } else if (urban) {
        scenery.Add(Furniture::Planter, kerb.At(distance, back));
        if (kerb.road.profile.parking) scenery.Add(Furniture::ParkingMeter, kerb.At(distance + 5, kBehindKerb));
    }
}

void FurnishPavement(const Kerbside& kerb) {
    const float length = kerb.road.centre.Length() - 2 * kSightLine;
    // A road of 36 metres or less leaves no room between its sight lines, and its shelters and lot
    // lights are skipped as well.
    if (length <= 0) return;
    const int gaps = std::max(1, RoundToInt(length / kTreeSpacing));
    for (int gap = 0; gap <= gaps; ++gap) {
        // For a road of 130 metres, 94 remain, giving 4 gaps of 23.5 and five places for trees
        // from 18 to 112.
        const float distance = kSightLine + gap * length / gaps;
        if (kerb.IsClear(distance)) AddStreetTree(kerb, distance);
        if (kerb.IsClear(distance + 7)) AddSmallThing(kerb, distance + 7);
    }
    for (const Lot& lot : kerb.road.lots) {
        if (lot.side != kerb.side) continue;
        if (lot.kind == LotKind::BusStop) {
            kerb.work.scenery.Add(Furniture::BusShelter,
                                  kerb.At((lot.from + lot.to) / 2, kerb.road.profile.pavement - 0.4f));
        } else if (lot.depth > 12) {
            kerb.work.scenery.AddLight(lot.centre.position + kUp * 8.f, lot.depth, false);
        }
    }
}

/// Poles along the back of the pavement, with two sagging wires between neighbours.
void AddPowerLine(const Kerbside& kerb) {
    constexpr float kSpan = 34, kSag = 0.7f;  // Metres.
    std::optional<PathPose> previous;
    for (float distance = 6; distance < kerb.road.centre.Length(); distance += kSpan) {
        if (kerb.DistrictAt(distance) != District::Industrial || !kerb.IsClear(distance)) {
            // Forgetting the last pole ends the wire here, so that none is strung across the gap.
            previous.reset();
            continue;
        }
        const PathPose foot = kerb.At(distance, kerb.road.profile.pavement - 0.2f);
        kerb.work.scenery.Add(Furniture::UtilityPole, foot, kWhite, Layer::Lamps);
        // Stores this pole for the next turn and yields the one before; the first pole after a gap
        // gets nothing to connect to.
        const auto from = std::exchange(previous, foot);
        if (!from) continue;
        MeshBuilder& mesh = kerb.work.scenery.At(Layer::Detail, foot.position);
        props::Paint(mesh, 0x2b3038);
        for (float reach : {-1.f, 1.f}) {
            const auto hook = [&](const PathPose& pole) {
                // Poles look away from the road, so the two hooks sit a metre to either side,
                // across the run of the wires.
                return pole.position + pole.forward * reach + kUp * props::kUtilityPoleHeight;
            };
            const auto slack = [&](float part) { return Lerp(hook(*from), hook(foot), part) - kUp * kSag; };
            mesh.Tube({hook(*from), slack(0.3f), slack(0.7f), hook(foot)}, 0.03f, 3);
        }
    }
}

void PlantMedian(Worksite& work, const Road& road) {
    const float length = road.centre.Length() - 2 * kSightLine;
    const int gaps = std::max(1, RoundToInt(length / 9));
    for (int gap = 0; gap <= gaps; ++gap) {
        const Vec3 foot = road.centre.PointAt(kSightLine + gap * length / gaps) + kUp * RoadNetwork::kKerbHeight;
        // Even steps are trees; odd ones alternate, with FlowerBush at 1 and 5 and Bush at 3 and
        // 7.
        if (gap % 2 == 0) {
            work.scenery.Add(work.plan.temperate ? Plant::StreetTree : Plant::TallPalm, foot, work.random.Value());
        } else {
            work.scenery.Add(gap % 4 == 1 ? Plant::FlowerBush : Plant::Bush, foot, work.random.Value(), 0.75f);
        }
    }
}

}  // namespace

void FurnishStreets(Worksite& work) {
    for (const Road& road : work.network.roads) {
        const GrowthStream stream(work, road.growth);
        for (Side side : {Side::Left, Side::Right}) {
            AddLamps({work, road, side});
            if (road.profile.walkable) FurnishPavement({work, road, side});
        }
        if (road.profile.walkable) AddPowerLine({work, road, Side::Right});
        if (road.profile.marking == CentreMarking::PlantedMedian) PlantMedian(work, road);
    }
    for (const Junction& junction : work.network.junctions)
        work.scenery.AddLight(junction.position + kUp * 8.f, 26, false);
}

}  // namespace town
