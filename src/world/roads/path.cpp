/*
 * Turns a list of points into a polyline that can be asked for a place, a heading, a bend or the
 * nearest spot by distance along it. The Path constructor thins the points, measures them on the
 * map and boxes the segments of a long path in runs, which Project uses to skip far ones. Section
 * and Reversed build new paths through that constructor, so their distances start again at 0.
 * Fillet and Blend return plain points that a Path can be built from.
 */
#include "world/roads/path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kShapeTolerance = 0.004f;  // Metres.
constexpr float kTangentReach = 0.4f;      // Metres each way over which a heading is measured.
constexpr float kMostReach = 1e7f;         // Metres from the origin beyond which a path is searched point by point.

// Needs a vector with some horizontal part, as a vertical one has no length left to divide by.
Vec3 Level(Vec3 vector) {
    return glm::normalize(Vec3{vector.x, 0, vector.z});
}

// Positive when `b` points to the right of `a`: +Z followed by +X gives 1 * 1 - 0 * 0 = 1.
float CrossOnMap(Vec3 a, Vec3 b) {
    return a.z * b.x - a.x * b.z;
}

/// How far along the segment from `a` to `b` the point lies on the map, in 0..1.
float FractionAlong(Vec3 a, Vec3 b, Vec3 point) {
    const Vec3 span{b.x - a.x, 0, b.z - a.z};
    const float squaredLength = glm::dot(span, span);
    return squaredLength > 0 ? std::clamp(glm::dot(point - a, span) / squaredLength, 0.0f, 1.0f) : 0;
}

/// Appends the points after `first` up to `last` that the shape needs.
void Simplify(const std::vector<Vec3>& points, size_t first, size_t last, std::vector<Vec3>& kept) {
    // `kept` must already hold a point, because the last one kept is compared with below.
    size_t farthest = first;
    float greatest = kShapeTolerance;
    for (size_t i = first + 1; i < last; ++i) {
        const float along = FractionAlong(points[first], points[last], points[i]);
        // Height counts in the error although `along` ignores it, so a hump on a straight road
        // survives.
        const float error = glm::distance(points[i], glm::mix(points[first], points[last], along));
        if (error > greatest) {
            greatest = error;
            farthest = i;
        }
    }
    // Splitting at the worst point and doing the earlier half first keeps the points in path
    // order.
    if (farthest != first) {
        Simplify(points, first, farthest, kept);
        Simplify(points, farthest, last, kept);
    } else if (curves::MapDistance(kept.back(), points[last]) > 0.02f) {
        // A point within 2 cm of the last one kept is dropped, even the final one, so that PointAt
        // never divides by the length of a repeated point.
        kept.push_back(points[last]);
    }
}

// A cubic Bezier curve sampled at 13 points. The inner control points keep the height of their own
// end, so the curve leaves and arrives level even between sloping poses.
std::vector<Vec3> SBend(const PathPose& from, const PathPose& to) {
    constexpr int kSteps = 12;
    const float reach = curves::MapDistance(from.position, to.position) / 3;
    const Vec3 near = from.position + Level(from.forward) * reach;
    const Vec3 far = to.position - Level(to.forward) * reach;
    std::vector<Vec3> points;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        const float u = 1 - t;
        points.push_back(u * u * u * from.position + 3 * u * u * t * near + 3 * u * t * t * far +
                         t * t * t * to.position);
    }
    return points;
}

}  // namespace

Vec3 PathPose::Right() const {
    return Level({forward.z, 0, -forward.x});
}

float PathPose::Yaw() const {
    return YawOf(forward);
}

Path::Path(const std::vector<Vec3>& source) {
    if (source.empty()) return;
    points.push_back(source.front());
    Simplify(source, 0, source.size() - 1, points);
    distances.push_back(0);
    for (size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + curves::MapDistance(points[i - 1], points[i]));
    }

    if (points.size() <= 2 * kRunSegments) return;
    for (Vec3 point : points) reach = std::max({reach, std::abs(point.x), std::abs(point.y), std::abs(point.z)});
    if (!(reach < kMostReach)) return;
    for (size_t first = 0; first + 1 < points.size(); first += kRunSegments) {
        Run run{points[first], points[first]};
        // The last point of a run is also the first of the next, so the segment joining them lies
        // wholly inside one box. 40 points have 39 segments, in runs of 16, 16 and 7.
        for (size_t i = first + 1; i <= std::min(first + kRunSegments, points.size() - 1); ++i) {
            run.min = glm::min(run.min, points[i]);
            run.max = glm::max(run.max, points[i]);
        }
        runs.push_back(run);
    }
}

Vec3 Path::PointAt(float distance) const {
    if (points.empty()) return Vec3{0};
    if (distance <= 0) return points.front();
    // The first point beyond `distance`. With distances 0, 10 and 30, a distance of 15 gives
    // `next` = 2 and a fraction of 5 / 20 = 0.25.
    const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == points.size()) return points.back();
    const float fraction = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return glm::mix(points[next - 1], points[next], fraction);
}

PathPose Path::PoseAt(float distance) const {
    if (points.size() < 2) return {PointAt(0)};
    distance = std::clamp(distance, 0.0f, Length());
    // PointAt clamps both probes, so at an end the heading is taken over 0.4 m on one side only.
    // Near a corner it blends the two segments instead of jumping.
    return {PointAt(distance), glm::normalize(PointAt(distance + kTangentReach) - PointAt(distance - kTangentReach))};
}

float Path::CurvatureAt(float distance) const {
    constexpr float kReach = 4;
    // Near an end the window shrinks, and the division below uses what is left. A quarter turn to
    // the right within 8 m gives 1.571 / 8 = 0.196, a radius of about 5.1 m.
    const float from = std::clamp(distance - kReach, 0.0f, Length());
    const float to = std::clamp(distance + kReach, 0.0f, Length());
    if (to <= from) return 0;
    return Radians(curves::TurnAngle(PoseAt(from).forward, PoseAt(to).forward)) / (to - from);
}

void Path::ProjectOnto(Vec3 point, size_t first, size_t last, PathProjection& best) const {
    for (size_t i = first; i < last; ++i) {
        const float along = FractionAlong(points[i], points[i + 1], point);
        const Vec3 foot = glm::mix(points[i], points[i + 1], along);
        const float gap = glm::distance(point, foot);
        if (gap >= best.gap) continue;
        // The offset is only the sideways part of the gap: a point straight ahead of the path's
        // end has offset 0 but a gap above 0.
        best = {glm::mix(distances[i], distances[i + 1], along),
                CrossOnMap(Level(points[i + 1] - points[i]), point - foot), gap};
    }
}

PathProjection Path::Project(Vec3 point) const {
    PathProjection best{.gap = std::numeric_limits<float>::max()};
    const float pointReach = std::max({std::abs(point.x), std::abs(point.y), std::abs(point.z)});
    if (runs.empty() || !(pointReach < kMostReach)) {
        // The subtraction yields the number of segments without wrapping below zero. With none to
        // search, `best` keeps its huge gap and distance 0.
        ProjectOnto(point, 0, points.size() - std::min<size_t>(points.size(), 1), best);
        return best;
    }

    // The answer is the first segment with the least gap, as a search of every segment in order finds it. A run
    // whose box lies farther than the gap of some segment holds no such segment and is skipped. The floor of a run,
    // its box's gap less a margin, stays below the gap to every foot in it whatever the rounding: that moves a foot
    // and a gap by a few units in the last place of the largest coordinate, far within `slack`.
    const float slack = 1e-5f * (1 + std::max(reach, pointReach));
    const auto floorOf = [&](const Run& run) {
        return glm::distance(point, glm::clamp(point, run.min, run.max)) * (1 - 1e-5f) - slack;
    };
    const size_t segments = points.size() - 1;
    const auto searchRun = [&](size_t run, PathProjection& found) {
        ProjectOnto(point, run * kRunSegments, std::min((run + 1) * kRunSegments, segments), found);
    };
    size_t nearest = 0;
    float nearestFloor = std::numeric_limits<float>::max();
    for (size_t run = 0; run < runs.size(); ++run) {
        const float floor = floorOf(runs[run]);
        if (floor < nearestFloor) {
            nearestFloor = floor;
            nearest = run;
        }
    }
    // Searched into a copy, which only sets the limit for skipping. Starting `best` from it would
    // reject an earlier segment with an equal gap and so change which of them is returned.
    PathProjection bound = best;
    searchRun(nearest, bound);
    for (size_t run = 0; run < runs.size(); ++run) {
        if (floorOf(runs[run]) <= bound.gap) searchRun(run, best);
    }
    return best;
}

std::vector<float> Path::Stations(float from, float to) const {
    std::vector<float> stations{from};
    for (float distance : distances) {
        // Points within 0.4 m of either end are left out: with points at 0, 10 and 30, the stretch
        // from 9.8 to 25 yields just 9.8 and 25.
        if (distance > from + kTangentReach && distance < to - kTangentReach) stations.push_back(distance);
    }
    stations.push_back(to);
    return stations;
}

Path Path::Section(float from, float to, float offset) const {
    std::vector<Vec3> moved;
    // `from` must not exceed `to`, or the points between them are lost. The result's length
    // differs from `to - from` when a bend is shifted sideways.
    for (float station : Stations(from, to)) moved.push_back(PoseAt(station).Shifted(offset).position);
    return Path{moved};
}

Path Path::Reversed() const {
    return Path{std::vector<Vec3>(points.rbegin(), points.rend())};
}

namespace curves {

float MapDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2{a.x - b.x, a.z - b.z});
}

float TurnAngle(Vec3 from, Vec3 to) {
    // Neither vector needs unit length, since scaling one scales both arguments alike.
    return Degrees(std::atan2(CrossOnMap(from, to), from.x * to.x + from.z * to.z));
}

Vec3 Heading(float yaw) {
    return {std::sin(Radians(yaw)), 0, std::cos(Radians(yaw))};
}

std::vector<Vec3> Fillet(Vec3 before, Vec3 corner, Vec3 after, float reach) {
    // The arc starts here, `reach` before the corner and at the corner's height, which all its
    // points share.
    const PathPose entry{corner - Level(corner - before) * reach, Level(corner - before)};
    const float turn = TurnAngle(entry.forward, after - corner);
    if (std::abs(turn) < 0.5f || reach <= 0) return {corner};

    // A right turn of 90 degrees with a reach of 10 gives 10 / tan(45) = 10, so the centre lies 10
    // m to the right of the entry.
    const float radius = reach / std::tan(Radians(turn) / 2);  // Negative in a left turn.
    const Vec3 centre = entry.Shifted(radius).position;
    // Chords grow with the radius, so wider arcs take smaller angles.
    const float degreesPerStep = std::abs(radius) < 12 ? 11.25f : std::abs(radius) < 45 ? 6 : 3.75f;
    // The 0.01 keeps rounding from adding a step: 90 degrees at 11.25 makes 8 steps even if the
    // turn comes out slightly above 90.
    const int steps = static_cast<int>(std::ceil(std::abs(turn) / degreesPerStep - 0.01f));
    std::vector<Vec3> points;
    for (int step = 0; step <= steps; ++step) {
        const float yaw = entry.Yaw() + turn * static_cast<float>(step) / static_cast<float>(steps);
        points.push_back(centre - Heading(yaw + 90) * radius);
    }
    return points;
}

std::vector<Vec3> Blend(const PathPose& from, const PathPose& to) {
    const Vec3 leaving = Level(from.forward);
    const Vec3 arriving = Level(to.forward);
    // The lines of near-parallel headings cross far away or not at all, so no useful corner exists
    // to round.
    if (std::abs(TurnAngle(leaving, arriving)) < 12) return SBend(from, to);

    const Vec3 span = to.position - from.position;
    // Solves span = leaving * ahead + arriving * behind for the corner where the two lines meet.
    // From the origin facing +Z to (10, 0, 20) facing +X, `ahead` is 20 and `behind` 10, so the
    // arc has a reach of 10 after 10 m of straight.
    const float ahead = CrossOnMap(span, arriving) / CrossOnMap(leaving, arriving);
    const float behind = CrossOnMap(leaving, span) / CrossOnMap(leaving, arriving);
    // A negative value means that the corner lies behind the start or beyond the goal, where no
    // arc can join them.
    if (std::min(ahead, behind) < 1) return SBend(from, to);

    std::vector<Vec3> points =
        Fillet(from.position, from.position + leaving * ahead, to.position, std::min(ahead, behind));
    points.insert(points.begin(), from.position);
    points.push_back(to.position);
    return points;
}

}  // namespace curves
