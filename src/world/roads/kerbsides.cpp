/*
 * Finds where cars can stand beside each road and notes which sites each lane runs through. Plain
 * strips are found by walking along both sides of a road, and lots are laid out after them.
 * Distances along the road are converted to distances along the lane beside it. Lanes, lots and
 * sites must therefore exist beforehand, and as everything is appended, the step is meant to run
 * once per network.
 */
#include <algorithm>
#include <cmath>

#include "world/roads/network_steps.h"
#include "world/roads/road_network.h"

namespace {

constexpr float kJunctionClearance = 14;  // Metres from a mouth in which nobody parks.
constexpr float kSiteClearance = 8;       // Metres.
constexpr float kShortestStrip = 14;      // Metres.
constexpr float kNarrowestStrip = 2.4f;   // Metres.
constexpr float kTightestStripRadius = 55;

// Indexed by a lot's kind, so the order has to follow that of LotKind.
constexpr KerbStrip::Kind kStripOfLot[] = {KerbStrip::Kind::LayBy, KerbStrip::Kind::BusStop, KerbStrip::Kind::CarPark,
                                           KerbStrip::Kind::OpenLot};

/// The lane that runs along one side of a road.
Lane& LaneBeside(RoadNetwork& network, const Road& road, Side side) {
    if (side == Side::Right) return network.lanes[road.forwardLanes.front()];
    // A one-way road has no backward lanes, so its left side belongs to the last forward lane, the
    // one furthest from the right kerb.
    return network.lanes[road.profile.oneWay ? road.forwardLanes.back() : road.backwardLanes.front()];
}

void AddStrip(RoadNetwork& network, const Road& road, Side side, KerbStrip::Kind kind, Vec2 range, float width) {
    Lane& lane = LaneBeside(network, road, side);
    const float a = network.LaneDistance(lane, range.x);
    const float b = network.LaneDistance(lane, range.y);
    // On a two-way road the kerb is to the right of either carriageway's traffic. Only a one-way
    // road can have a strip on a lane's left, with a negative offset.
    const float hand = road.profile.oneWay ? Sign(side) : 1;
    // A backward lane counts from the road's other end, which swaps the two distances. A lane of 4
    // m and a strip of 2.4 m have their middles 3.2 m apart.
    lane.strips.push_back({kind, std::min(a, b), std::max(a, b), hand * (lane.width + width) / 2, width});
}

bool ForbidsStanding(SiteKind kind) {
    return kind != SiteKind::School && kind != SiteKind::Curve && kind != SiteKind::WindingRoad &&
           kind != SiteKind::Loading;
}

bool CanStandAt(const RoadNetwork& network, const Road& road, Side side, float distance) {
    // Only the far end is tested, because the walk along the road starts clear of the near one.
    if (distance > road.centre.Length() - kJunctionClearance) return false;
    if (road.KerbOffset(side, distance) > road.profile.HalfWidth()) return false;
    if (std::abs(road.centre.CurvatureAt(distance)) > 1 / kTightestStripRadius) return false;
    return std::ranges::none_of(network.sites, [&](const Site& site) {
        return site.road == road.id && ForbidsStanding(site.kind) && site.Covers(distance, kSiteClearance);
    });
}

void AddPlainStrips(RoadNetwork& network, const Road& road, Side side) {
    if (road.profile.strip < kNarrowestStrip) return;
    const KerbStrip::Kind kind = road.profile.parking ? KerbStrip::Kind::Parking : KerbStrip::Kind::Shoulder;
    float start = kJunctionClearance;
    for (float distance = start; distance < road.centre.Length(); ++distance) {
        if (CanStandAt(network, road, side, distance)) continue;
        // A run is closed by the first metre where nobody can stand, and the refused last 14 m
        // close the final one. From 14 m, a refusal at 40 gives a strip up to 39; one at 28 leaves
        // 13 m, which is too short.
        if (distance - 1 - start >= kShortestStrip) {
            AddStrip(network, road, side, kind, {start, distance - 1}, road.profile.strip);
        }
        start = distance + 1;
    }
}

void LayOutLot(RoadNetwork& network, const Road& road, Lot& lot) {
    const float width = road.profile.strip + lot.depth;
    const float kerb = road.profile.HalfWidth() + lot.depth;
    AddStrip(network, road, lot.side, kStripOfLot[static_cast<int>(lot.kind)], {lot.from, lot.to}, width);
    // With a half width of 7, a strip of 2.5 and a depth of 5, the kerb moves out to 12 m and the
    // lot's middle lies at 8.25 m.
    lot.centre = road.centre.PoseAt((lot.from + lot.to) / 2).Shifted(Sign(lot.side) * (kerb - width / 2));
    if (!LaneBeside(network, road, lot.side).forward) lot.centre = lot.centre.Reversed();
    if (lot.kind != LotKind::CarPark) return;

    for (float along = lot.from + Lot::kBayWidth / 2; along < lot.to - Lot::kBayWidth / 2; along += Lot::kBayWidth) {
        const PathPose pose = road.centre.PoseAt(along).Shifted(Sign(lot.side) * (kerb - Lot::kBayLength / 2));
        // Cars in the bays face away from the road, on either side of it.
        lot.bays.push_back({pose.position, pose.Right() * Sign(lot.side)});
    }
}

void MarkSites(const RoadNetwork& network, Lane& lane) {
    for (int id = 0; id < std::ssize(network.sites); ++id) {
        const Site& site = network.sites[id];
        if (site.road != lane.road) continue;
        const float a = network.LaneDistance(lane, site.from);
        const float b = network.LaneDistance(lane, site.to);
        lane.sites.push_back({id, std::min(a, b), std::max(a, b)});
    }
}

}  // namespace

void network_steps::MarkKerbsides(RoadNetwork& network) {
    for (Road& road : network.roads) {
        for (Side side : {Side::Left, Side::Right}) AddPlainStrips(network, road, side);
        for (Lot& lot : road.lots) LayOutLot(network, road, lot);
    }
    for (Lane& lane : network.lanes) {
        MarkSites(network, lane);
        // Plain strips were added before lots, so the order along the lane has to be restored
        // here.
        std::ranges::stable_sort(lane.strips, {}, &KerbStrip::from);
        std::ranges::stable_sort(lane.sites, {}, &LaneSite::from);
    }
}
