/*
 * Builds chevron meshes for short straight ways and judges them by their vertices alone, without a
 * scene. The ways run along z, so z reads as distance along the way, x as width and y as height.
 * Most checks reduce a mesh to its bounding box.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/navigation/routing/dynamic_arrows.h"

namespace {

using Path = std::vector<Vec3>;

// Starts inside out, so that the first vertex sets both corners; a mesh without vertices leaves
// min above max.
struct Extent {
    Vec3 min{1e9f}, max{-1e9f};
};

Extent ExtentOf(const MeshPtr& mesh) {
    Extent extent;
    for (const Vertex& vertex : mesh->Data().vertices) {
        extent.min = glm::min(extent.min, vertex.position);
        extent.max = glm::max(extent.max, vertex.position);
    }
    return extent;
}

TEST(RouteChevronsTest, ChevronsLieOnTheRoadUpAndDownItsSlope) {
    // A 10% slope, climbed and then come down: every corner lies just above the road, none under it.
    for (const Path& way : {Path{{0, 0, 0}, {0, 3, 30}, {0, 6, 60}}, Path{{0, 6, 60}, {0, 3, 30}, {0, 0, 0}}}) {
        const MeshPtr mesh = RouteChevronMesh(way, Vec3(0));
        ASSERT_FALSE(mesh->Data().vertices.empty());
        for (const Vertex& vertex : mesh->Data().vertices) {
            // The road rises 3 m in 30, so its height at any z is z * 0.1, whichever way it is
            // driven.
            const float above = vertex.position.y - vertex.position.z * 0.1f;
            EXPECT_GE(above, 0.f) << vertex.position.z;
            EXPECT_LE(above, 0.1f) << vertex.position.z;
        }
    }
}

TEST(RouteChevronsTest, FarChevronsGrowLongerWhileStayingInTheLaneAndAWayLaidOnceKeepsOneSize) {
    // One chevron, tip 3 m along the way.
    const Path way{{0, 0, 0}, {0, 0, 4}};
    const auto size = [&](float aheadOfCar) {
        const Extent extent = ExtentOf(RouteChevronMesh(way, Vec3(0), {.firstTip = 3, .aheadOfCar = aheadOfCar}));
        EXPECT_FLOAT_EQ(extent.max.z, 3);
        return extent.max - extent.min;
    };
    const Vec3 near = size(0), far = size(100), once = size(-1);
    // A negative aheadOfCar turns the growth off: the size is that of a chevron right at the car.
    EXPECT_FLOAT_EQ(once.z, near.z);
    EXPECT_FLOAT_EQ(once.x, near.x);
    EXPECT_GE(far.z, near.z * 1.5f);
    EXPECT_GT(far.x, near.x);
    EXPECT_LT(far.x, 3.6f);  // A lane is 4 m wide.
}

TEST(RouteChevronsTest, TheChevronsFromTheCarStartAheadOfItsNoseAndLeaveRoomAtTheirEnd) {
    const Path way{{0, 0, 0}, {0, 0, 17}};
    const Extent all = ExtentOf(RouteChevronMesh(way, Vec3(0), {.firstTip = 6, .aheadOfCar = 0}));
    EXPECT_GT(all.min.z, 3);  // Clear of a car standing at the way's start.
    EXPECT_FLOAT_EQ(all.max.z, 16);
    // Tips stand at 6, 11 and 16 m. Keeping 2 m free ends the usable way at 15, so the chevron at
    // 16 is dropped and 11 is the last.
    const Extent cleared =
        ExtentOf(RouteChevronMesh(way, Vec3(0), {.firstTip = 6, .aheadOfCar = 0, .endClearance = 2}));
    EXPECT_FLOAT_EQ(cleared.max.z, 11);
}

}  // namespace
