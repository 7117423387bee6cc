/*
 * Plans the sign posts along the roads, lane by lane, and returns them as a list without building
 * anything. PlanPermanentSigns runs one short-lived LaneSigner per signed lane, and they all
 * append to the same vector. Within a lane, Post is the gate for everything but the one-way signs:
 * it compares a wanted distance with those in `taken` and with the lot openings, and moves back
 * until there is room. Earlier requests therefore win, so the order of calls in SignAll is the
 * order of importance.
 */
#include "world/town/streets/permanent_signs.h"

#include <map>

#include "world/signs/sign_post.h"

namespace town {
namespace {

constexpr float kLimitDistance = 12;    // Metres into a road.
constexpr float kWarningDistance = 28;  // Metres ahead of a site.
constexpr float kLeastGap = 9;          // Metres between posts, so that none hides the next.

const std::map<SiteKind, const char*> kWarnings{
    {SiteKind::School, "SchoolAhead"},
    {SiteKind::FireHouse, "FireStation"},
    {SiteKind::Toll, "TollAhead"},
    {SiteKind::RailCrossing, "RailRoadCrossing"},
    {SiteKind::Crosswalk, "PedestrainCrossing"},
    {SiteKind::NarrowBridge, "NarrowBridgeAhead"},
    {SiteKind::Tunnel, "Tunnel"},
    {SiteKind::Hairpin, "HairpinCurve"},
    {SiteKind::WindingRoad, "WindingRoad"},
    {SiteKind::Loop, "DegreeLoop270"},
    {SiteKind::FallingRocks, "FallingRocks"},
};

/// Signs one kerbside lane. Posts asked for earlier keep their place.
class LaneSigner {
public:
    LaneSigner(const RoadNetwork& network, const Lane& lane, std::vector<PermanentSign>& signs)
        : network(network), lane(lane), road(network.roads[lane.road]), signs(signs) {}

    // The stop or yield sign goes first, while `taken` is still empty, so that only a lot opening
    // can push it back from the lane's end. Moving a call up lets its posts displace those of the
    // calls after it.
    void SignAll() {
        SignControl();
        SignLimit();
        for (const LaneSite& passed : lane.sites) SignSite(passed);
        SignJunctionAhead();
        SignLots();
        if (road.profile.oneWay && road.profile.kind != RoadKind::Ring) SignOneWay();
    }

private:
    bool HasRoomAt(float distance) const {
        const auto crowds = [&](float other) { return std::abs(other - distance) < kLeastGap; };
        const auto opensHere = [&](const KerbStrip& strip) {
            const bool deep = strip.kind == KerbStrip::Kind::CarPark || strip.kind == KerbStrip::Kind::OpenLot;
            // Deep lots refuse posts over their whole opening plus a taper at each end. Both
            // bounds are exclusive, so a post may stand exactly where the taper begins.
            return deep && strip.offset > 0 && distance > strip.from - Lot::kTaper && distance < strip.to + Lot::kTaper;
        };
        return std::ranges::none_of(taken, crowds) && std::ranges::none_of(lane.strips, opensHere);
    }

    /// Moves the post back towards the lane's start until it has room, or leaves it out.
    void Post(float distance, std::vector<std::string> faces) {
        while (distance >= 0 && !HasRoomAt(distance)) distance -= 1;
        // With a post at 100, one wanted at 95 steps back to 91, where the gap is exactly 9 and
        // passes. A warning wanted at 20 - 28 = -8 skips the loop and is dropped here.
        if (distance < 0) return;
        taken.push_back(distance);
        signs.push_back({::signs::Roadside(network, {lane.id, distance}), std::move(faces)});
    }

    void SignControl() {
        const JunctionControl control = network.junctions[lane.junction].control;
        if (lane.control == ArmControl::Yield) Post(lane.Length(), {"Yield"});
        if (lane.control != ArmControl::Stop) return;
        Post(lane.Length(), control == JunctionControl::AllWayStop ? std::vector<std::string>{"Stop", "AllWay"}
                                                                   : std::vector<std::string>{"Stop"});
    }

    void SignLimit() {
        // A predecessor is a connector, and the connector's own first predecessor is the lane the
        // driver comes from, so front() needs that list to be filled. A lane without predecessors
        // gets no limit sign.
        const bool changes = std::ranges::any_of(lane.predecessors, [&](int connector) {
            return network.lanes[network.lanes[connector].predecessors.front()].speedLimit != lane.speedLimit;
        });
        if (changes) Post(std::min(kLimitDistance, lane.Length() / 2), {::signs::SpeedLimitFace(lane.speedLimit)});
    }

    void SignSite(const LaneSite& passed) {
        const SiteKind kind = network.sites[passed.site].kind;
        const bool bendsRight = lane.path.CurvatureAt((passed.from + passed.to) / 2) > 0;
        if (kind == SiteKind::School) {
            Post(passed.from, {"SchoolSpeedLimit"});
            Post(passed.to, {::signs::SpeedLimitFace(lane.speedLimit)});
        }
        if (kind == SiteKind::RailCrossing) Post(passed.from - 4, {"RaidRoad"});
        if (kind == SiteKind::Curve) Post(passed.from - kWarningDistance, {bendsRight ? "RightCurve" : "LeftCurve"});
        // The contains() test has to come first, because at() throws for a kind outside the table.
        if (kWarnings.contains(kind)) Post(passed.from - kWarningDistance, {kWarnings.at(kind)});
        // A left hairpin from 50 to 90 asks for chevrons at 60 and 76; the next, 92, lies past the
        // end.
        if (kind == SiteKind::Hairpin && !bendsRight) {
            for (float distance = passed.from + 10; distance < passed.to; distance += 16)
                Post(distance, {"ChevronTrafficLeft"});
        }
    }

    void SignJunctionAhead() {
        const JunctionControl control = network.junctions[lane.junction].control;
        if (control == JunctionControl::Roundabout && lane.control == ArmControl::Yield)
            Post(lane.Length() - 35, {"RoundAbout"});
        if (control == JunctionControl::Signals && lane.Length() > 150)
            Post(lane.Length() - 70, {"TrafficSignalAhead"});
        if (control != JunctionControl::Merge || road.profile.kind != RoadKind::Highway) return;
        for (int next : lane.successors) {
            if (network.lanes[next].turn == Turn::Right) Post(lane.Length() - 30, {"Exit"});
            if (!network.lanes[next].conflicts.empty()) Post(lane.Length() - 60, {"MergingTraffic"});
        }
    }

    void SignLots() {
        for (const KerbStrip& strip : lane.strips) {
            if (strip.offset < 0) continue;
            if (strip.kind == KerbStrip::Kind::BusStop) Post(strip.to, {"BusStop"});
            if (strip.kind == KerbStrip::Kind::CarPark || strip.kind == KerbStrip::Kind::LayBy) {
                // One metre before the taper lies just outside the span that HasRoomAt refuses for
                // a car park, so the lot's own opening does not push its sign away.
                Post(strip.from - Lot::kTaper - 1, {"Parking"});
            }
        }
    }

    /// Arrows for the crossing traffic where the street begins, and a bar on each side where it ends.
    void SignOneWay() {
        // These posts are pushed straight into the list, so they neither move for others nor enter
        // `taken`.
        const float kerb = road.profile.HalfWidth() + 0.7f;
        const Vec3 raised = kUp * RoadNetwork::kKerbHeight;
        const PathPose start = road.centre.Start();
        if (road.profile.kind != RoadKind::Ramp) {
            signs.push_back({{start.Shifted(kerb).position + raised, start.Right()}, {"OneWayLeft"}});
            signs.push_back({{start.Shifted(-kerb).position + raised, -start.Right()}, {"OneWayRoad"}});
        }
        if (network.junctions[road.to].control == JunctionControl::Merge) return;
        // Reversed, the pose looks back into the street, the way of a driver who would enter it
        // from the wrong end.
        const PathPose end = road.centre.End().Reversed();
        for (float side : {-1.f, 1.f})
            signs.push_back({{end.Shifted(side * kerb).position + raised, end.forward}, {"DoNotEnter"}});
    }

    const RoadNetwork& network;
    const Lane& lane;
    const Road& road;
    std::vector<PermanentSign>& signs;
    std::vector<float> taken;
};

}  // namespace

std::vector<PermanentSign> PlanPermanentSigns(const RoadNetwork& network) {
    std::vector<PermanentSign> signs;
    for (const Lane& lane : network.lanes) {
        // Connectors are skipped, and only index 0 of the remaining lanes is signed, which keeps a
        // multi-lane carriageway from repeating its posts.
        if (!lane.IsConnector() && lane.index == 0) LaneSigner(network, lane, signs).SignAll();
    }
    return signs;
}

}  // namespace town
