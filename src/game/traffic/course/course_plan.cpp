/*
 * Decides where along a route each requested feature goes. `Plan` takes the features from the
 * choosiest to the easiest, and for each one `FindPlace` walks the legs and keeps the first spot
 * that is free. `Spots` proposes stretches in metres along a lane, and `IsFree` judges them in
 * metres along the route, against the kept-clear stretches and the features placed so far. Each
 * placement therefore narrows the choice for the next. The town's rules are added last.
 */
#include "game/traffic/course/course_rules.h"
#include "game/traffic/course/town_rules.h"
#include "world/roads/road_network.h"

namespace course_rules {
namespace {

using Place = CourseFeature::Place;

// Metres.
constexpr float kFreeStart = 10;
constexpr float kEndMargin = 14;  // A bus at the stop line has its tail clear of the feature.
// A smaller step finds tighter gaps at the cost of more spots to test.
constexpr float kSearchStep = 4;

// Slowing down for a lower limit.
constexpr float kLookAhead = 1.5f;  // Seconds to read a sign or see the works, and lift off.
constexpr float kBraking = 3;       // Metres a second squared: firm, but no emergency stop.

// Each point is compared with the heading at the start, not with its neighbour, so a long gentle
// bend adds up and fails.
bool IsStraight(const Lane& lane, Stretch along) {
    const Vec3 heading = lane.path.PoseAt(along.from).forward;
    return std::ranges::all_of(lane.path.Stations(along.from, along.to), [&](float distance) {
        return std::abs(curves::TurnAngle(heading, lane.path.PoseAt(distance).forward)) < 2;
    });
}

/// Whether something already stands on the road there.
bool IsBuiltOver(const RoadNetwork& network, const Lane& lane, Stretch along) {
    return std::ranges::any_of(lane.sites, [&](const LaneSite& part) {
        const SiteKind kind = network.sites[part.site].kind;
        const bool plainRoad = kind == SiteKind::Curve || kind == SiteKind::WindingRoad || kind == SiteKind::Loading;
        // The 6 m keep a feature off the approaches: a site from 40 to 60 blocks anything that
        // reaches between 34 and 66.
        return !plainRoad && along.Overlaps({part.from - 6, part.to + 6});
    });
}

std::vector<Stretch> SiteSpots(const RoadNetwork& network, const Lane& lane, const CourseFeature& feature) {
    std::vector<Stretch> spots;
    for (const LaneSite& part : lane.sites) {
        const bool wanted = std::ranges::count(feature.sites, network.sites[part.site].kind) > 0;
        // The run-up has to fit on this lane before the site. The feature covers the site and
        // `length` metres beyond it: a site from 50 to 70 with a length of 10 gives 50 to 80.
        if (wanted && part.from >= feature.runUp) spots.push_back({part.from, part.to + feature.length});
    }
    return spots;
}

std::vector<Stretch> OpenRoadSpots(const RoadNetwork& network, const Lane& lane, const CourseFeature& feature) {
    std::vector<Stretch> spots;
    // A 100 m lane with a run-up of 30 and a length of 20 is tried from 30, 34 and so on up to 66,
    // where the feature ends exactly 14 m before the lane does.
    for (float from = feature.runUp; from + feature.length <= lane.Length() - kEndMargin; from += kSearchStep) {
        const Stretch spot{from, from + feature.length};
        // A feature without a builder puts nothing on the road, so it may share the place with a
        // site.
        if (feature.build && IsBuiltOver(network, lane, spot)) continue;
        if (feature.place != Place::Road && !IsStraight(lane, spot)) continue;
        if (feature.place != Place::Kerbside || KerbStripAlong(lane, KerbStrip::Kind::Parking, spot))
            spots.push_back(spot);
    }
    return spots;
}

/// Everywhere along a road lane that a feature could go; `connector` is the way on, when there is one.
std::vector<Stretch> Spots(const RoadNetwork& network, const Lane& lane, const Lane* connector,
                           const CourseFeature& feature) {
    // A junction feature is judged by the connector that the route takes, so the last leg, which
    // has none, cannot hold one.
    const Lane* judged = feature.place == Place::Junction ? connector : &lane;
    if (!judged || (feature.suits && !feature.suits(network, *judged))) return {};
    if (feature.place == Place::Site) return SiteSpots(network, lane, feature);
    if (feature.place != Place::Junction) return OpenRoadSpots(network, lane, feature);
    if (lane.Length() < feature.length + feature.runUp) return {};
    return {{lane.Length() - feature.length, lane.Length()}};
}

int Visits(const Route& route, int road) {
    return static_cast<int>(std::ranges::count(
        route.Legs(), road, [&](const Route::Leg& leg) { return route.Network().lanes[leg.lane].road; }));
}

/// A feature's zones reach into other lanes and roads, so the route must not come by there a second time.
bool IsPassedOnce(const Route& route, const Lane& lane, const CourseFeature& feature) {
    if (feature.place != Place::Junction) return Visits(route, lane.road) == 1;
    int visits = 0;
    for (const JunctionArm& arm : route.Network().junctions[lane.junction].arms) visits += Visits(route, arm.road);
    // Passing a junction once makes two visits to its arms: one on the road in and one on the road
    // out.
    return visits == 2;
}

Stretch WithRunUp(const CoursePlan::Placed& placed) {
    return {placed.stretch.from - placed.feature->runUp, placed.stretch.to};
}

// The run-up counts as part of the claim on both sides, so no built feature stands between another
// and its sign. With a run-up of 30, a feature from 100 to 120 claims 70 to 120.
bool IsFree(const CoursePlan& plan, const CoursePlan::Placed& candidate) {
    const Stretch wanted = WithRunUp(candidate);
    if (wanted.from < kFreeStart || wanted.to > plan.route.Length()) return false;
    const bool builds = candidate.feature->build != nullptr;
    if (builds && std::ranges::any_of(plan.keepClear, [&](Stretch other) { return other.Overlaps(wanted); }))
        return false;
    return std::ranges::none_of(plan.features, [&](const CoursePlan::Placed& other) {
        // A feature goes on a leg only once, so a name that is repeated in the request moves on to
        // another leg.
        if (other.feature == candidate.feature && other.leg == candidate.leg) return true;
        // Two features clash only if both build something; one that the town already teaches can
        // lie over another.
        return builds && other.feature->build && WithRunUp(other).Overlaps(wanted);
    });
}

std::optional<CoursePlan::Placed> FindPlace(const CoursePlan& plan, const CourseFeature& feature) {
    const RoadNetwork& network = plan.route.Network();
    const std::vector<Route::Leg>& legs = plan.route.Legs();
    for (size_t leg = 0; leg < legs.size(); ++leg) {
        const Lane& lane = network.lanes[legs[leg].lane];
        if (lane.IsConnector() || (feature.build && !IsPassedOnce(plan.route, lane, feature))) continue;
        const Lane* connector = leg + 1 < legs.size() ? &network.lanes[legs[leg + 1].lane] : nullptr;
        for (const Stretch& spot : Spots(network, lane, connector, feature)) {
            // Lane metres become route metres here: a spot from 30 to 50 on a leg that starts at
            // 200 is stored as 230 to 250.
            const CoursePlan::Placed candidate{&feature, leg, {legs[leg].start + spot.from, legs[leg].start + spot.to}};
            if (IsFree(plan, candidate)) return candidate;
        }
    }
    return std::nullopt;
}

/// The choosiest features go first, so that the others do not take their only place.
std::vector<const CourseFeature*> InPlacingOrder(const CourseRequest& request, std::string& problem) {
    std::vector<const CourseFeature*> features;
    for (const std::string& name : request.features) {
        if (const CourseFeature* feature = FindFeature(name)) {
            features.push_back(feature);
        } else {
            problem = "there is no feature named " + name;
        }
    }
    // In descending order, features tied to sites come first, then those with a `suits` test, then
    // those later in `Place`, where `Junction` is last. Reordering that enum changes the placing.
    // Equals keep the order of the request.
    std::ranges::stable_sort(features, std::greater(), [](const CourseFeature* feature) {
        return std::tuple(!feature->sites.empty(), feature->suits != nullptr, feature->place);
    });
    return features;
}

}  // namespace

const CourseFeature* FindFeature(std::string_view name) {
    const std::span<const CourseFeature> features = Features();
    const auto found = std::ranges::find(features, name, &CourseFeature::name);
    return found == features.end() ? nullptr : &*found;
}

// Looks at the lane alone. A route can still refuse the feature because of its other features, its
// kept-clear stretches or a second pass.
bool CanHold(const RoadNetwork& network, const Lane& lane, const CourseFeature& feature) {
    if (lane.IsConnector() != (feature.place == Place::Junction)) return false;
    if (!lane.IsConnector()) return !Spots(network, lane, nullptr, feature).empty();
    // The feature would stand on the road lane that leads into the connector, so the connector
    // needs at least one predecessor; the first one is tried.
    return !Spots(network, network.lanes[lane.predecessors.front()], &lane, feature).empty();
}

const KerbStrip* KerbStripAlong(const Lane& lane, KerbStrip::Kind kind, Stretch along) {
    const auto covers = [&](const KerbStrip& strip) {
        // A single strip must cover the whole stretch; two that meet halfway do not count.
        return strip.kind == kind && strip.offset > 0 && strip.from <= along.from && along.to <= strip.to;
    };
    const auto found = std::ranges::find_if(lane.strips, covers);
    return found == lane.strips.end() ? nullptr : &*found;
}

float SlowingRoom(float fromSpeed, float toSpeed) {
    if (fromSpeed <= toSpeed) return 0;
    // From 20 to 10 m/s this is 30 m of reaction and 50 m of braking, 80 m in all.
    return fromSpeed * kLookAhead + (fromSpeed * fromSpeed - toSpeed * toSpeed) / (2 * kBraking);
}

bool LeavesRoomToSlow(const CoursePlan& plan, float from, float speed) {
    return std::ranges::none_of(plan.features, [&](const CoursePlan::Placed& placed) {
        const float asked = MetresPerSecond(placed.feature->leastMph);
        // The gap runs from the end of the earlier feature: if it asks for 20 m/s until 300, a
        // limit of 10 m/s may start at 380 but not before. Features that start at or after `from`
        // do not matter.
        return placed.stretch.from < from && from - placed.stretch.to < SlowingRoom(asked, speed);
    });
}

CoursePlan Plan(const Route& route, const CourseRequest& request) {
    CoursePlan plan{.route = route, .keepClear = request.keepClear};
    // `FindPlace` reads `plan.features`, so each find must be stored before the next search.
    for (const CourseFeature* feature : InPlacingOrder(request, plan.problem)) {
        if (const std::optional<CoursePlan::Placed> placed = FindPlace(plan, *feature)) {
            plan.features.push_back(*placed);
        } else {
            plan.problem = "the route has no place for " + std::string(feature->name);
        }
    }
    // Features were added in placing order, and the plan promises route order.
    std::ranges::stable_sort(plan.features, {}, [](const CoursePlan::Placed& placed) { return placed.stretch.from; });
    for (const CoursePlan::Placed& placed : plan.features) {
        // A feature placed twice counts its rules twice, but its sign is listed once.
        plan.ruleTotal += placed.feature->rules;
        if (std::ranges::count(plan.signs, placed.feature->sign) == 0) plan.signs.push_back(placed.feature->sign);
    }
    // This follows the loop so that the town's signs come after the features' own.
    town_rules::Plan(plan);
    return plan;
}

}  // namespace course_rules
