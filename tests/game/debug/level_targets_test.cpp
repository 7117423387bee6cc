#include "engine/physics/collider.h"
#include "game/debug/automation/level_automation.h"
#include "game/level/scenes/level_scene.h"
#include "game/level/scenes/target_layout.h"
#include "game/level/session/targets/main_parker.h"
#include "game/level/session/targets/markers.h"
#include "support/engine_test.h"

namespace {

constexpr float kLeastCheckpointHeight = 1;  // Metres above the road.
constexpr float kHighestLabel = 1.18f;

class LevelTargetsTest : public EngineTest {};

/// What the automatic level test judges in a developer run, over every authored level: each trigger reaches the
/// road, a checkpoint's stands high enough to be driven through, and a bay's label low enough to be seen over.
TEST_F(LevelTargetsTest, EveryTargetOfEveryLevelPassesTheColliderChecks) {
    int checked = 0;
    for (const LevelChapter& chapter : kLevelChapters) {
        for (int number = 1; number <= std::ssize(chapter.Records()); ++number) {
            const level_scene::Plan plan = level_scene::PlanOf(chapter, number);
            std::vector<Ref<MainParker>> targets;
            LoadScene([&](Object& root) {
                int index = 0;
                for (float distance : plan.course.checkpoints) {
                    targets.emplace_back(target_layout::AddCheckpoint(root, plan.course.Way(), distance, index++));
                }
                targets.emplace_back(target_layout::AddFinish(root, plan.course.Way(), plan.course.finish, index));
                // The road under each target, level with the route there.
                for (const Ref<MainParker>& target : targets) {
                    Object& road = root.AddChild("road", target->Self().Position());
                    road.Add<BoxCollider>(Vec3(60, 2, 60), Vec3(0, -1, 0));
                }
            });
            RunFrames();  // A bay sizes its triggers as it starts.
            for (size_t i = 0; i < targets.size(); ++i) {
                const MainParker& target = *targets[i];
                const std::string where = Format("{0} level {1} target {2}", chapter.file, number, i);
                const Object* check = level_automation::ParkCheckOf(target);
                ASSERT_TRUE(check) << where;
                const level_automation::ColliderHeights at = level_automation::Measure(*check);
                ASSERT_TRUE(at.hit) << where;
                EXPECT_GT(at.reach, at.height) << where << ": the trigger stops short of the road";
                if (target._checkpoint) {
                    EXPECT_GE(at.height, kLeastCheckpointHeight) << where;
                }
                if (const TowardsCam* label = target.Self().GetInChildren<TowardsCam>(true)) {
                    EXPECT_LE(label->Self().Position().y - target.Self().Position().y, kHighestLabel) << where;
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 700);
}

}  // namespace
