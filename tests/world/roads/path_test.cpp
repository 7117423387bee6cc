/*
 * Checks Path::Project against a plain search over every segment, which serves as the reference.
 * Spirals of several lengths and positions, a path that doubles back and paths without a segment
 * are queried at their own points, at random points around them and at two extreme ones. Both
 * answers have to agree bit for bit, ties included.
 */
#include "world/roads/path.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

/// Every segment in order, the first of equal gaps winning: what a projection must answer however it searches.
PathProjection ProjectOnEverySegment(const Path& path, Vec3 point) {
    const std::vector<Vec3>& points = path.Points();
    const std::vector<float>& distances = path.Distances();
    // Stays the answer when no segment beats it: for a path of fewer than two points, or a query
    // at infinity, whose gap is never below the largest float.
    PathProjection best{.gap = std::numeric_limits<float>::max()};
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 a = points[i - 1], b = points[i];
        const Vec3 span{b.x - a.x, 0, b.z - a.z};
        const float squared = glm::dot(span, span);
        // Height takes no part here, though the gap below counts it. From (0, 0, 0) to (0, 0, 10),
        // the point (2, 0, 4) gives 40 / 100 = 0.4, so the foot is (0, 0, 4), the gap 2 and the
        // offset +2, to the right. A segment with no horizontal length uses its start, which
        // avoids dividing by zero.
        const float along = squared > 0 ? std::clamp(glm::dot(point - a, span) / squared, 0.0f, 1.0f) : 0;
        const Vec3 foot = glm::mix(a, b, along);
        const float gap = glm::distance(point, foot);
        if (gap >= best.gap) continue;
        const Vec3 level = glm::normalize(Vec3{span.x, 0, span.z});
        const Vec3 away = point - foot;
        best = {glm::mix(distances[i - 1], distances[i], along), level.z * away.x - level.x * away.z, gap};
    }
    return best;
}

// A full turn takes about 126 points (2π / 0.05) and ends some 75 units further out, so a query
// between two turns has rival segments far apart along the path.
std::vector<Vec3> Spiral(int count, Vec3 centre) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        const float turn = 0.05f * static_cast<float>(i);
        const float radius = 30 + 0.6f * static_cast<float>(i);
        points.push_back(centre + Vec3{radius * std::sin(turn), 3 * std::sin(turn * 7), radius * std::cos(turn)});
    }
    return points;
}

TEST(PathTest, AProjectionIsTheFirstNearestSegmentsExactly) {
    std::vector<Vec3> outAndBack = Spiral(120, Vec3(0));
    outAndBack.insert(outAndBack.end(), outAndBack.rbegin() + 1, outAndBack.rend());
    const struct {
        const char* name;
        Path path;
        size_t leastPoints;  ///< Long paths are searched by runs of segments.
    } cases[] = {
        {"a long spiral", Path(Spiral(600, Vec3(0))), 500},
        {"a spiral far from the origin", Path(Spiral(600, Vec3(4000, 20, -3500))), 500},
        {"out and back over the same points", Path(outAndBack), 200},
        {"beyond the reach searched by runs", Path(Spiral(200, Vec3(3e7f, 0, 0))), 100},
        {"a short path", Path(Spiral(12, Vec3(0))), 10},
        {"one point", Path(std::vector<Vec3>{{1, 2, 3}}), 1},
        {"no points", Path(), 0},
    };
    for (const auto& [name, path, leastPoints] : cases) {
        SCOPED_TRACE(name);
        EXPECT_GE(path.Points().size(), leastPoints);
        std::mt19937 random(7);
        const Vec3 centre = path.Points().empty() ? Vec3(0) : path.Points().front();
        std::uniform_real_distribution<float> around(-500, 500);
        // At a path's own inner points, both neighbouring segments have a gap of zero, which
        // exercises the tie rule.
        std::vector<Vec3> queries = path.Points();
        for (int i = 0; i < 3000; ++i)
            queries.push_back(centre + Vec3{around(random), around(random) / 20, around(random)});
        queries.push_back(centre + Vec3(1e6f, 0, 0));
        queries.push_back({std::numeric_limits<float>::infinity(), 0, 0});
        int differing = 0;
        for (Vec3 query : queries) {
            const PathProjection expected = ProjectOnEverySegment(path, query);
            const PathProjection found = path.Project(query);
            // Comparing bytes is stricter than ==, as it tells 0 from -0.
            const bool same = std::memcmp(&expected.distance, &found.distance, sizeof(float)) == 0 &&
                              std::memcmp(&expected.offset, &found.offset, sizeof(float)) == 0 &&
                              std::memcmp(&expected.gap, &found.gap, sizeof(float)) == 0;
            // Every mismatch is counted, but only the first three of a path are printed.
            if (!same && ++differing <= 3) {
                ADD_FAILURE() << "at (" << query.x << ", " << query.y << ", " << query.z << "): " << found.distance
                              << " m along, " << found.offset << " right, " << found.gap
                              << " away; every segment gives " << expected.distance << ", " << expected.offset << ", "
                              << expected.gap;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
