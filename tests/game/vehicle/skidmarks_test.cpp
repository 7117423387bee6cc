#include "game/vehicle/effects/skidmarks.h"
#include "engine/physics/wheel.h"
#include "engine/render/mesh.h"
#include "game/core/constants/settings.h"
#include "game/vehicle/level_link.h"
#include "proving_ground.h"

namespace {

class SkidmarksTest : public ProvingGround {
protected:
    explicit SkidmarksTest(int ring = 1024) {
        Build([&] {
            marks = Object::Create("Skidmarks").Add<Skidmarks>();
            marks->maxMarks = ring;
        });
    }

    /// The alpha of each drawn corner, in order.
    std::vector<float> DrawnIntensities() const {
        marks->PrepareMesh();
        std::vector<float> alphas;
        for (const Vertex& corner : marks->mesh->Data().vertices) alphas.push_back(corner.color.a);
        return alphas;
    }

    /// Lays a straight mark of `sections` along +Z, continuing `last`.
    int Lay(int sections, float intensity, int last = Skidmarks::kNone, float startZ = 0) {
        for (int i = 0; i < sections; ++i) last = marks->AddSkidMark({0, 0, startZ + i * 0.3f}, kUp, intensity, last);
        return last;
    }

    Ref<Skidmarks> marks;
};

TEST_F(SkidmarksTest, AMarkShowsFromItsSecondSectionWithItsIntensityCapped) {
    EXPECT_EQ(marks->AddSkidMark({0, 0, 0}, kUp, -0.1f, Skidmarks::kNone), Skidmarks::kNone);
    const int first = marks->AddSkidMark({0, 0, 0}, kUp, 0.5f, Skidmarks::kNone);
    EXPECT_TRUE(DrawnIntensities().empty());

    marks->AddSkidMark({0, 0, 0.3f}, kUp, 1.5f, first);
    EXPECT_EQ(DrawnIntensities(), (std::vector<float>{0.5f, 0.5f, 1, 1}));
    const Vec3 left = marks->mesh->Data().vertices[0].position, right = marks->mesh->Data().vertices[1].position;
    EXPECT_NEAR(glm::distance(left, right), marks->markWidth, 1e-4f);
    EXPECT_NEAR(left.y, marks->groundOffset, 1e-5f);
}

class SmallRingTest : public SkidmarksTest {
protected:
    SmallRingTest() : SkidmarksTest(8) {}
};

TEST_F(SmallRingTest, TheOldestSectionsGiveWayAndTakeTheirJoinsWithThem) {
    Lay(6, 1);
    Lay(4, 0.5f, Skidmarks::kNone, 10);
    // Ten sections in a ring of eight: of the first mark only the two newest joins are still whole.
    const std::vector<float> drawn = DrawnIntensities();
    EXPECT_EQ(drawn.size(), (2u + 3) * 4);
    EXPECT_EQ(std::ranges::count(drawn, 1.f), 2 * 4);
}

TEST_F(SkidmarksTest, ACarThrownIntoATurnLeavesMarksAndDrivingStraightDoesNot) {
    SpawnSettled();
    RunFrames();
    car->carSetting.LimitForwardSpeed = 120;
    Pedals(1, 0);
    ASSERT_TRUE(RunUntil([&] { return car->speed > 90; }));
    EXPECT_TRUE(DrawnIntensities().empty());

    VNLGameConstants::ABSOn = false;
    car->CarSteer(1);
    RunFor(1.5f);
    EXPECT_GT(DrawnIntensities().size(), 40u);
}

// The wheels found at the start are marked once; a car that the level brings in later is marked when it arrives.
TEST_F(SkidmarksTest, ACarThatJoinsLaterIsMarkedWhenTheLevelSpawnsIt) {
    RunFrames(2);
    SpawnSettled();
    const auto marked = [&] {
        const std::vector<Wheel*> wheels = car->Self().GetAllInChildren<Wheel>();
        return std::ranges::count_if(wheels, [](Wheel* wheel) { return wheel->Self().Get<WheelSkidmarks>(); });
    };
    EXPECT_EQ(marked(), 0);
    CarLevel::carSpawned(car->Self(), false);
    EXPECT_EQ(marked(), 4);
}

}  // namespace
