/*
 * Turns a level record and a route into a course: rule features, chicanes, checkpoints, bays on
 * the way and the finish. The order matters, as the pieces compete for stretches of the route:
 * bays are found first, the rules are planned around them and the finish, chicanes go into the
 * gaps, and the rules are planned again around the chicanes. Checkpoints then give way to the
 * bays. A missing bay, chicane or finish does not stop the layout but leaves a problem text in the
 * course's rules. Route distances are metres from its start.
 */
#include "game/level/course/course.h"

#include "game/core/constants/scene_names.h"
#include "game/level/course/route_steps.h"

namespace {

using course_rules::KerbStripAlong;

// Metres. The room around a finish is what the longest bus needs.
constexpr float kApproach = 36;
constexpr float kRunOut = 8;
// A vehicle that reverses in drives past the bay first, so it needs more lane beyond it.
constexpr float kRunOutForReversing = 27;
constexpr float kParallelReach = 19;
constexpr float kOpenLotBayOffset = 13;
constexpr float kCheckpointSpacing = 130;
constexpr float kLeastCheckpointSpacing = 45;
constexpr float kCheckpointAfterTurn = 14;
// From the finish's approach back to the latest bay on the way, and the least room between it and a checkpoint.
constexpr float kWayBayBeforeFinish = 40;
constexpr float kWayBayFromCheckpoint = 30;
constexpr float kWayBayStep = 2;

// The middle is compared as well as the end, since a lane that bends out and back can start and
// end with the same heading.
bool IsStraight(const Path& path, float from, float to) {
    const Vec3 first = path.PoseAt(from).forward;
    return Angle(first, path.PoseAt(to).forward) < 2 && Angle(first, path.PoseAt((from + to) / 2).forward) < 2;
}

bool CrossesSite(const Lane& lane, Stretch stretch) {
    return std::ranges::any_of(lane.sites, [&](const LaneSite& site) {
        return stretch.Overlaps({site.from, site.to});
    });
}

/// The offset of a bay at the kerb.
std::optional<float> KerbOffset(const Lane& lane, float distance, float reachAhead) {
    // The strip must reach 19 m behind the place for any kerb bay; ahead, FinishSpot::At asks for
    // 19 m if the bay is reversed into and 8 m if not. Kerb parking is preferred to a lay-by.
    const Stretch needed{distance - kParallelReach, distance + reachAhead};
    const KerbStrip* strip = KerbStripAlong(lane, KerbStrip::Kind::Parking, needed);
    if (!strip) strip = KerbStripAlong(lane, KerbStrip::Kind::LayBy, needed);
    return strip ? std::optional(strip->offset) : std::nullopt;
}

/// The offset of a bay at right angles to the lane: a painted one of a car park, or one marked out on an open lot.
std::optional<float> LotOffset(const RoadNetwork& network, const Lane& lane, float distance) {
    const Stretch needed{distance - 12, distance + 12};
    const KerbStrip* open = KerbStripAlong(lane, KerbStrip::Kind::OpenLot, needed);
    // The open lot must be wider than 19 m, the 13 m offset and 6 m more; a narrower one falls
    // through to the painted bays.
    if (open && open->width > kOpenLotBayOffset + 6) return kOpenLotBayOffset;
    if (!KerbStripAlong(lane, KerbStrip::Kind::CarPark, needed)) return {};
    for (const Lot& lot : network.roads.at(lane.road).lots) {
        for (const PathPose& bay : lot.bays) {
            const PathProjection place = lane.path.Project(bay.position);
            // The place must match a painted bay almost exactly: a bay at 50 m is found from 50.05
            // m but not from 50.1 m. Bays with an offset of 0 or less are passed over.
            if (place.offset > 0 && std::abs(place.distance - distance) < 0.06f) return place.offset;
        }
    }
    return {};
}

std::vector<float> PlaceCheckpoints(const Route& route) {
    std::vector<float> places;
    const float last = route.Length() - kLeastCheckpointSpacing;
    const auto previous = [&] { return places.empty() ? 0 : places.back(); };
    bool hasTurned = false;
    for (const Route::Leg& leg : route.Legs()) {
        const Lane& lane = route.Network().lanes[leg.lane];
        if (lane.IsConnector()) {
            // A turn is remembered until a checkpoint is placed, even across a lane too short for
            // one, so that the next may follow the last by 45 m instead of 130 m.
            hasTurned |= lane.turn != Turn::Straight;
            continue;
        }
        const float earliest = leg.start + kCheckpointAfterTurn;
        // On a 500 m route with a turn from 200 to 220 m, the first lane gets 130. After the turn
        // the later of 234 (220 + 14) and 175 (130 + 45) is taken, so 234 and then 364 follow; 494
        // lies past the limit of 455.
        float next = std::max(earliest, previous() + (hasTurned ? kLeastCheckpointSpacing : kCheckpointSpacing));
        for (; next < std::min(leg.end - kCheckpointAfterTurn, last); next += kCheckpointSpacing) {
            places.push_back(next);
            hasTurned = false;
        }
    }
    // A short route can yield no place at all and then gets its middle: 100 m gives one checkpoint
    // at 50 m.
    if (places.empty()) places.push_back(route.Length() / 2);
    return places;
}

bool HasRoomFor(const Course& course, const Chicane& chicane) {
    const Route& route = course.Way();
    const Stretch extent = chicane.Extent();
    const Route::Leg& leg = route.Legs()[route.LegAt(extent.from)];
    const Lane& lane = route.Network().lanes[leg.lane];
    // A chicane must lie on a single lane, ending at least 8 m before that lane does and 36 m
    // before the route does.
    if (lane.IsConnector() || lane.speedLimit > 40 || extent.to > std::min(leg.end - 8, route.Length() - kApproach))
        return false;
    const Stretch onLane{extent.from - leg.start, extent.to - leg.start};
    if (!IsStraight(lane.path, onLane.from, onLane.to) || CrossesSite(lane, onLane)) return false;
    const auto holdsFeature = [&](const CoursePlan::Placed& placed) {
        // The run-up before a feature counts as taken too, not just the feature's own stretch.
        return extent.Overlaps({placed.stretch.from - placed.feature->runUp, placed.stretch.to});
    };
    const auto holds = [&](const std::optional<Course::WayBay>& bay) {
        return bay && extent.Overlaps({bay->distance - kApproach, bay->distance + kRunOut});
    };
    const bool holdsBay = holds(course.bayOnTheWay) || holds(course.pickUpBay);
    return !holdsBay && std::ranges::none_of(course.rules.features, holdsFeature) &&
           course_rules::LeavesRoomToSlow(course.rules, chicane.Weave().from, Chicane::kSpeed) &&
           std::ranges::none_of(course.chicanes, [&](const Chicane& other) { return extent.Overlaps(other.Extent()); });
}

/// Spreads the chicanes along the route, each at the first free place from its share onwards.
void PlaceChicanes(Course& course, int count) {
    const float length = course.Way().Length();
    // A chicane that finds no place is left out; LayOut notices by comparing the count with the
    // record's.
    for (int i = 0; i < count; ++i) {
        for (float tried = 0; tried < length; tried += 4) {
            // On 600 m with 3 chicanes the searches begin at 80, 280 and 480 m. Each goes on in
            // steps of 4 m and wraps from the route's end to its start.
            const Chicane chicane{Repeat(length * (i + 0.4f) / count + tried, length), i % 2 == 0 ? -1.f : 1.f};
            if (chicane.firstGate < kApproach || !HasRoomFor(course, chicane)) continue;
            course.chicanes.push_back(chicane);
            break;
        }
    }
    // Wrapping can put a later chicane ahead of an earlier one, so they are brought back into
    // route order.
    std::ranges::sort(course.chicanes, {}, &Chicane::firstGate);
}

/// The first kerb bay met going from `from` towards `to` along the route, off the junctions' connectors.
std::optional<Course::WayBay> KerbBayBetween(const Route& route, float from, float to) {
    // Walking backwards finds the latest bay, forwards the earliest; `to` itself is not tried.
    const float step = from < to ? kWayBayStep : -kWayBayStep;
    for (float distance = from; step > 0 ? distance < to : distance > to; distance += step) {
        const LanePoint place = route.LanePointAt(distance);
        if (route.Network().lanes.at(place.lane).IsConnector()) continue;
        if (auto spot = FinishSpot::At(route.Network(), place, FinishKind::KerbBay))
            return Course::WayBay{distance, *spot};
    }
    return {};
}

/// How far along the route a bay on the way may lie and still leave the finish its approach.
float LatestWayBay(const Route& route) {
    return route.Length() - kApproach - kWayBayBeforeFinish;
}

}  // namespace

std::optional<FinishSpot> FinishSpot::At(const RoadNetwork& network, LanePoint place, FinishKind kind) {
    const Lane& lane = network.lanes.at(place.lane);
    const bool reverses = kind == FinishKind::ParallelBay || kind == FinishKind::ReverseBay;
    const Stretch room{place.distance - kApproach, place.distance + (reverses ? kRunOutForReversing : kRunOut)};
    // On a 100 m lane a kerb bay can lie from 36 to 88 m, but a parallel bay only up to 69 m, as 4
    // m must stay free at the lane's end.
    if (room.from < 0 || room.to > lane.Length() - 4 || CrossesSite(lane, room)) return {};
    // The first 12 m of the approach may still bend.
    if (!IsStraight(lane.path, room.from + 12, room.to)) return {};

    FinishSpot spot{kind};
    const std::optional<float> offset = kind == FinishKind::StopBox ? 0
                                        : spot.IsAcrossTheLane()
                                            ? LotOffset(network, lane, place.distance)
                                            : KerbOffset(lane, place.distance, reverses ? kParallelReach : kRunOut);
    if (!offset) return {};
    spot.offset = *offset;
    spot.pose = lane.path.PoseAt(place.distance).Shifted(*offset);
    // Across the lane the pose takes a quarter turn: towards the lane's right, or the opposite way
    // for a bay that is reversed into.
    if (spot.IsAcrossTheLane()) spot.pose.forward = spot.pose.Right() * (reverses ? -1.f : 1.f);
    return spot;
}

Course Course::LayOut(const LevelRecord& record) {
    City::Handle city = City::Acquire(VNLGameConstants::cityNameLA);
    const RoadNetwork& network = city->Roads();
    Course course = LayOut(record, Route(network, ResolveRoute(network, record.route), record.start, record.end));
    // The course keeps the city's handle, as its route was built on that city's road network.
    course.city = std::move(city);
    return course;
}

Course Course::LayOut(const LevelRecord& record, const Route& route) {
    Course course;
    CourseRequest request{record.features, {{route.Length() - kApproach, route.Length() + kRunOutForReversing}}};
    // Parking on the way is done as late as there is room for, a pick-up as early.
    if (record.parkOnTheWay) course.bayOnTheWay = KerbBayBetween(route, LatestWayBay(route), kApproach);
    if (record.pickUp || record.letOut) course.pickUpBay = KerbBayBetween(route, kApproach, LatestWayBay(route));
    for (const std::optional<WayBay>& bay : {course.bayOnTheWay, course.pickUpBay}) {
        // A bay at 200 m keeps the stretch from 164 to 208 m clear of rule features.
        if (bay) request.keepClear.push_back({bay->distance - kApproach, bay->distance + kRunOut});
    }
    course.rules = course_rules::Plan(route, request);
    if (course.rules.Fits() && record.obstacles > 0) {
        PlaceChicanes(course, record.obstacles);
        for (const Chicane& chicane : course.chicanes) request.keepClear.push_back(chicane.Extent());
        // The first plan showed where chicanes could go; this one keeps the features off them. It
        // replaces the rules whole, so the obstacle problem has to be set after it.
        course.rules = course_rules::Plan(route, request);
        if (std::ssize(course.chicanes) < record.obstacles) course.rules.problem = "no room for the obstacles";
    }
    course.checkpoints = PlaceCheckpoints(route);
    if (course.bayOnTheWay) {
        // The finish comes straight after the bay, and no checkpoint crowds it.
        const float at = course.bayOnTheWay->distance;
        // With the bay at 200 m, checkpoints past 170 m go.
        std::erase_if(course.checkpoints, [at](float place) { return place > at - kWayBayFromCheckpoint; });
    }
    if (course.pickUpBay) {
        // The bay is the first target: no checkpoint before it, nor one that crowds it.
        const float at = course.pickUpBay->distance;
        // With the bay at 100 m, checkpoints before 130 m go.
        std::erase_if(course.checkpoints, [at](float place) { return place < at + kWayBayFromCheckpoint; });
    }

    const auto finish = FinishSpot::At(route.Network(), route.LanePointAt(route.Length()), record.finish);
    // Without room the course still gets a finish, a stop box at the route's end, and the problem
    // is noted.
    course.finish = finish.value_or(FinishSpot{FinishKind::StopBox, route.PoseAt(route.Length())});
    // There is one problem text, so of several failures the last one checked is kept.
    if (!finish) course.rules.problem = "no room for the finish";
    if (record.parkOnTheWay && !course.bayOnTheWay) course.rules.problem = "no room for the bay on the way";
    if ((record.pickUp || record.letOut) && !course.pickUpBay) course.rules.problem = "no room for the pick-up bay";
    return course;
}
