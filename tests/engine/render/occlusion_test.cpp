#include "engine/render/occlusion.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

/// An eye at the origin looking along +Z, 90 degrees across, 160 pixels square in cells of 10: at a distance d the view
/// spans -d to d metres, and a point (x, y, d) falls on pixel 80 + 80 x / d.
class OcclusionTest : public testing::Test {
protected:
    OcclusionGrid grid{16, 16};

    void SetUp() override { grid.Begin(ViewProjection(), {160, 160}); }

    static Mat4 ViewProjection() {
        return glm::perspective(glm::radians(90.f), 1.f, 0.3f, 1500.f) *
               glm::lookAt(Vec3(0), Vec3(0, 0, 1), Vec3(0, 1, 0));
    }

    /// An upright wall across the view at that distance, from `left` to `right` and from -5 to 5 m up.
    void Wall(float distance, float left, float right) {
        const Vec3 corners[] = {{left, -5, distance}, {right, -5, distance}, {right, 5, distance}, {left, 5, distance}};
        grid.AddWall(corners);
    }

    static Bounds Box(Vec3 min, Vec3 max) { return {min, max}; }
};

TEST_F(OcclusionTest, HidesOnlyWhatLiesWhollyBehindAWall) {
    Wall(10, -5, 5);  // Pixels 40 to 120 across and up.
    struct Case {
        const char* name;
        Bounds box;
        bool hidden;
    } cases[] = {
        {"behind its middle", Box({-1, -1, 20}, {1, 1, 22}), true},
        {"far behind, larger", Box({-8, -8, 30}, {8, 8, 60}), true},
        {"peeking round its right edge", Box({9, -1, 20}, {11, 1, 22}), false},
        {"above it", Box({-1, 6, 20}, {1, 8, 22}), false},
        {"in front of it", Box({-1, -1, 5}, {1, 1, 6}), false},
        {"through it", Box({-1, -1, 9}, {1, 1, 20}), false},
        {"just behind it, within the depth margin", Box({-1, -1, 10.005f}, {1, 1, 12}), false},
        {"crossing the near plane", Box({-1, -1, -1}, {1, 1, 20}), false},
        {"behind the eye", Box({-1, -1, -20}, {1, 1, -10}), false},
        {"empty", Bounds{}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(grid.Hides(c.box), c.hidden) << c.name;
}

TEST_F(OcclusionTest, ACellThatAWallOnlyPartlyCoversHidesNothing) {
    // Its right edge runs down the middle of the cells from 120 to 130 pixels.
    Wall(10, -5, 5.625f);
    EXPECT_TRUE(grid.Hides(Box({13, -1, 40}, {14, 1, 41}))) << "pixels 106 to 108";
    EXPECT_FALSE(grid.Hides(Box({21, -1, 40}, {22, 1, 41}))) << "pixels 122 to 124, all behind the wall";

    // A wall within one cell, or seen edge on, covers none.
    grid.Begin(ViewProjection(), {160, 160});
    Wall(10, 0.1f, 0.9f);
    grid.AddWall(std::vector<Vec3>{{-5, -5, 10}, {-5, -5, 20}, {-5, 5, 20}, {-5, 5, 10}});
    const Vec3 alongTheView[] = {{0, -5, 10}, {0, -5, 20}, {0, 5, 20}, {0, 5, 10}};
    grid.AddWall(alongTheView);
    EXPECT_FALSE(grid.HidesAny());
}

TEST_F(OcclusionTest, AWallReachingBehindTheEyeHidesWhatLiesBehindItsPartInView) {
    // A street's front, from behind the eye far ahead, on its right.
    grid.AddWall(std::vector<Vec3>{{3, -5, -20}, {3, -5, 50}, {3, 5, 50}, {3, 5, -20}});
    EXPECT_TRUE(grid.Hides(Box({6, -1, 20}, {8, 1, 22})));
    EXPECT_FALSE(grid.Hides(Box({-8, -1, 20}, {-6, 1, 22}))) << "across the street";
}

TEST_F(OcclusionTest, OnlyABoxsSidesThatFaceTheEyeHide) {
    const Mat4 building = glm::scale(glm::translate(Mat4(1), Vec3(0, -5, 15)), Vec3(12, 10, 6));
    grid.AddWalledBox(building, Vec3(0));
    EXPECT_TRUE(grid.Hides(Box({-1, -1, 25}, {1, 1, 27})));

    // From inside, its walls face away.
    grid.Begin(ViewProjection(), {160, 160});
    grid.AddWalledBox(glm::scale(glm::translate(Mat4(1), Vec3(0, -5, 0)), Vec3(12, 10, 30)), Vec3(0));
    EXPECT_FALSE(grid.HidesAny());
}

TEST_F(OcclusionTest, AnOrthographicViewHidesNothing) {
    grid.Begin(glm::ortho(-10.f, 10.f, -10.f, 10.f, 0.3f, 100.f), {160, 160});
    Wall(-10, -5, 5);
    Wall(10, -5, 5);
    EXPECT_FALSE(grid.HidesAny());
    EXPECT_FALSE(grid.Hides(Box({-1, -1, -30}, {1, 1, -20})));
}

}  // namespace
