#pragma once

#include <vector>

#include "engine/base/math.h"

/// A place on a path and the way it faces.
struct PathPose {
    Vec3 position{0};
    Vec3 forward{0, 0, 1};  ///< Unit length; rises and falls with the road.

    /// Level unit vector to the right of `forward`.
    Vec3 Right() const;
    /// Degrees in 0..360; 0 faces +Z and 90 faces +X.
    float Yaw() const;
    /// The same heading, `metres` to the right (negative: to the left).
    PathPose Shifted(float metres) const { return {position + Right() * metres, forward}; }
    /// For placing an object: its +Z points along `forward`.
    Pose ToPose() const { return {position, LookRotation(forward)}; }
    PathPose Reversed() const { return {position, -forward}; }
};

/// Where a point lies relative to a path.
struct PathProjection {
    float distance = 0;  ///< Metres along the path.
    float offset = 0;    ///< Metres to the right of the path.
    float gap = 0;       ///< Metres from the point to the path, in three dimensions.
};

/// A polyline measured by arc length. Lengths are taken on the map, so a slope does not change them.
class Path {
public:
    Path() = default;
    /// Drops points that repeat their predecessor or add nothing to the shape.
    explicit Path(const std::vector<Vec3>& points);

    float Length() const { return distances.empty() ? 0 : distances.back(); }
    const std::vector<Vec3>& Points() const { return points; }
    /// The distance along the path of each of `Points()`.
    const std::vector<float>& Distances() const { return distances; }

    /// `distance` is clamped to the path, here and below.
    Vec3 PointAt(float distance) const;
    PathPose PoseAt(float distance) const;
    PathPose Start() const { return PoseAt(0); }
    PathPose End() const { return PoseAt(Length()); }
    /// One over the turning radius in metres; positive bends to the right.
    float CurvatureAt(float distance) const;
    PathProjection Project(Vec3 point) const;

    /// The stretch between two distances, moved `offset` metres to the right.
    Path Section(float from, float to, float offset = 0) const;
    Path Reversed() const;
    /// `from`, `to` and the distance of every point between them: all that is needed to follow the shape.
    std::vector<float> Stations(float from, float to) const;

private:
    /// The box around a run of segments, for skipping the runs too far away to hold a projection.
    struct Run {
        Vec3 min, max;
    };
    static constexpr std::size_t kRunSegments = 16;

    /// The segment with the smallest gap to `point` among `[first, last)`, the first of equals, if its gap is below
    /// `best.gap`; otherwise `best` unchanged.
    void ProjectOnto(Vec3 point, std::size_t first, std::size_t last, PathProjection& best) const;

    std::vector<Vec3> points;
    std::vector<float> distances;
    /// Empty for a short path, or for one so far out that rounding could hide a nearer segment in a skipped run.
    std::vector<Run> runs;
    float reach = 0;  ///< The largest coordinate of any point, whose rounding error bounds that of a gap.
};

/// Plane geometry on the map, shared by everything that lays out roads.
namespace curves {

/// The distance between two points as seen from above.
float MapDistance(Vec3 a, Vec3 b);
/// Degrees in -180..180 through which `from` turns to become `to`; positive is to the right.
float TurnAngle(Vec3 from, Vec3 to);
/// A level unit vector for a yaw in degrees.
Vec3 Heading(float yaw);
/// Points of the circular arc that rounds `corner`, reaching `reach` metres towards both neighbours.
std::vector<Vec3> Fillet(Vec3 before, Vec3 corner, Vec3 after, float reach);
/// A smooth way from one pose to another: the widest arc that fits, or an S-bend between near-parallel poses.
std::vector<Vec3> Blend(const PathPose& from, const PathPose& to);

}  // namespace curves
