#include "game/level/session/targets/checkpoint_arrow.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace {

/// A course of three checkpoints along +Z, an arrow above its start and a car that can be put at any of them.
class CheckpointArrowTest : public EngineTest {
protected:
    CheckpointArrowTest() {
        clocks::SetTargetFrameRate(50);
        LoadScene([this](Object& root) {
            arrow = root.AddChild(Checkpointer::kArrowName, {0, 3, -10});
            Object& course = root.AddChild("Course", {0, 0, 10});
            course.Add<Checkpointer>();
            for (int n = 1; n <= 3; ++n) {
                Object& checkpoint = course.AddChild(std::to_string(n), {n * 10.f, 0, n * 20.f});
                AddTriggerBox(checkpoint, Vec3(4));
                checkpoint.Add<CheckpointCollision>();
            }
            car = root.AddChild("car", {0, 0, -50});
            car->tag = "Car";
            AddKinematicBody(*car);
            car->Add<BoxCollider>(Vec3(1));
        });
        RunFrames(2);
    }

    void Pass(Vec3 position) {
        car->SetPosition(position);
        RunFor(0.2f);
        car->SetPosition({0, 0, -50});
        RunFor(0.2f);
    }

    /// The angle between the arrow's heading and the way to a point, in degrees.
    float AimError(Vec3 point) const { return Angle(arrow->Forward(), Normalized(point - arrow->Position())); }

    Ref<Object> arrow, car;
};

TEST_F(CheckpointArrowTest, PointsAtTheCheckpointAfterTheOnePassedAndHidesAfterTheLast) {
    RunFor(3);
    EXPECT_LT(AimError(Vec3(0)), 1) << "before the first checkpoint it aims at the world's origin";

    const struct {
        int passed;
        bool shown;
        Vec3 aim;
    } steps[] = {
        {1, true, {20, 0, 50}},  // The course sits 10 m along +Z.
        {3, false, {}},          // The last hides it for good...
        {2, true, {30, 0, 70}},  // ...until an earlier one is passed again.
    };
    for (const auto& step : steps) {
        Pass(Vec3(step.passed * 10.f, 0, 10 + step.passed * 20.f));
        EXPECT_EQ(arrow->IsActiveSelf(), step.shown) << step.passed;
        if (!step.shown) continue;
        RunFor(3);
        EXPECT_LT(AimError(step.aim), 1) << step.passed;
    }
}

TEST_F(CheckpointArrowTest, ATriggerNotNamedByANumberIsIgnored) {
    Build([] {
        Object& gate = FindObject("Course")->AddChild("gate", {0, 0, 100});
        AddTriggerBox(gate, Vec3(4));
        gate.Add<CheckpointCollision>();
    });
    RunFrames();
    Pass({0, 0, 110});
    EXPECT_EQ(FindComponent<Checkpointer>()->lookAtIndex, 0);
}

}  // namespace
