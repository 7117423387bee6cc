/*
 * Tests the developer checks that judge whether a level's targets stand at a usable height and
 * whether their triggers reach the ground. Targets are put on the fixture's lot, the checks run
 * directly, by key or by the passing of time, and the verdicts are read back from the developer
 * console. As the console gathers lines from everything that runs, most tests clear it just before
 * the step they judge. The colour tags and spacing are part of the expected text, so a change of
 * wording in the checks has to be made here too.
 */
#include "game/debug/automation/car_level_test.h"

#include "engine/platform/input.h"
#include "game/debug/automation/level_automation.h"
#include "game/debug/console/dev_console.h"
#include "game/level/session/targets/markers.h"
#include "game/level/targets/target_ground.h"

namespace {

/// What the console holds, one line after another, as the player would read it.
std::string Console() {
    std::string text;
    for (const std::string& line : DevConsole::Lines()) text += line + "\n";
    return text;
}

class LevelChecksTest : public TargetGround {
protected:
    /// A target `height` above the lot. Its trigger box, 2 m tall, stands with its middle 1 m above the target.
    MainParker& TargetAt(float height, int number = 0) {
        // The number also spaces the targets 20 m apart along z, so number 4 stands at z = 80 and
        // several fit on the lot without touching.
        return AddTarget({.number = number, .position = {0, height, 20.f * static_cast<float>(number)}, .triggers = 1});
    }
};

TEST_F(LevelChecksTest, TheKeyDrivenCheckJudgesTheHeightAndTheReachOfTheTrigger) {
    // The trigger's middle is 1 m above the target. At height 2 it is 3 m up, and the printed
    // difference is 1 - 3 = -2; at -0.5 it is 0.5 m up, giving 1 - 0.5 = 0.5. The 2 m box falls
    // short of a ground 3 m below but reaches one 0.5 m below, so the two verdicts swap between
    // the cases.
    const struct {
        float height;
        const char* verdicts;
    } cases[] = {
        {2,
         "<color=green>--- Collider is placed sufficiently high : </color>0\n"
         "difference between height and collider : -2\n"
         "<color=red>--- Collider is smaller than distance from ground : </color>0\n"},
        {-0.5f,
         "<color=red>--- Collider is not placed high enough : </color>0\n"
         "difference between height and collider : 0.5\n"
         "<color=green>--- Collider is bigger than distance from ground : </color>0\n"},
    };
    for (const auto& [height, verdicts] : cases) {
        SCOPED_TRACE(height);
        MainParker& target = TargetAt(height);
        RunFrames();
        DevConsole::Clear();
        level_automation::LogColliderCheck(target, 0);
        EXPECT_EQ(Console(), verdicts);
        // Both cases use number 0 and so the same spot. The old target is destroyed, and frames
        // are run, before the next one is put there.
        Destroy(target.Self());
        RunFrames();
    }
}

TEST_F(LevelChecksTest, TheAutomaticCheckJudgesABayByItsLabelAndACheckpointByItsTrigger) {
    MainParker& checkpoint = TargetAt(-0.5f, 0);
    MainParker& bay = TargetAt(-0.5f, 1);
    // Both targets are made alike and stand equally high. This child with its TowardsCam is the
    // only thing that makes the second one count as a parking bay.
    Build([&] { bay.Self().AddChild("label", {0, 2.2f, 0}).Add<TowardsCam>(); });
    RunFrames();
    DevConsole::Clear();
    level_automation::LogAutoColliderCheck(checkpoint, 0);
    level_automation::LogAutoColliderCheck(bay, 1);
    const std::string console = Console();
    EXPECT_NE(console.find("Checkpoint Collider is not placed high enough : </color>0 checkpoint"), std::string::npos)
        << console;
    EXPECT_NE(console.find("Parking Collider is not placed high enough : </color>1 parking"), std::string::npos)
        << "a label 1.7 m over the ground stands too high: " << console;
    EXPECT_NE(console.find("Parking Collider is smaller than distance from ground : </color>1 parking"),
              std::string::npos)
        << console;
}

TEST_F(LevelChecksTest, ABayLabelWithNothingBelowIsJudgedByTheTriggersHeightAndAGroundDistanceOfNothing) {
    MainParker& bay = TargetAt(-0.5f, 0);
    Object* label = nullptr;
    Build([&] {
        // Far enough to the side to be off the lot, so a look straight down from the label meets
        // no ground.
        label = &bay.Self().AddChild("label", {5000, 0, 0});
        label->Add<TowardsCam>();
    });
    RunFrames();
    DevConsole::Clear();
    EXPECT_EQ(level_automation::LogAutoColliderCheck(bay, 0), label) << "the label becomes the test's `parkObj`";
    EXPECT_EQ(Console(),
              "Checkpoint 0 - distance: 0.5\n"
              "<color=green>---AutoLevel Parking Collider is placed sufficiently high : </color>0 parking\n"
              "difference between Parking  Height and Collider : 1\n"
              "<color=green>---AutoLevel Parking Collider is bigger than distance from ground : </color>0 parking\n");
}

TEST_F(LevelChecksTest, PlacingTheCarJudgesEveryTargetButTheLastTwo) {
    for (int i = 0; i < 5; ++i) level->allParkings.push_back(TargetAt(0.5f, i));
    RunFrames();
    // The first two have been reached; the third has not.
    level->allParkings[0]->Self().SetActive(false);
    level->allParkings[1]->Self().SetActive(false);
    CarLevelTest* test = nullptr;
    Build([&] { test = &lot->AddChild("level test").Add<CarLevelTest>(); });
    test->playerCar = car->Self();
    RunFrames();
    // Handed over directly here, whereas the test of the keys lets key 1 fetch the list from the
    // level.
    test->allParkings = level->allParkings;
    for (int i = 0; i < 5; ++i) {
        test->PlaceOnTarget();
        // Gives each check time to finish and let the car go before the next placement begins.
        RunFor(1.1f);
    }
    EXPECT_EQ(Console(),
              "<color=green>--- checkpoint is okay! : </color>0\n"
              "<color=green>--- checkpoint is okay! : </color>1\n"
              "<color=red>--- Something wrong with checkpoint : </color>2\n");
    // The counter moves on with every call, although only targets 0, 1 and 2 get a verdict: with 5
    // in the list, judging ends at 5 - 2 = 3.
    EXPECT_EQ(test->counter, 5);
    EXPECT_FALSE(car->MyRigidbody().IsKinematic()) << "the car is let go after each check";
}

TEST_F(LevelChecksTest, TheKeysCheckTheTargetsThatKeyOneTookFromTheLevel) {
    // Frames run both after the key goes down and after it comes up, so that a second L counts as
    // a new press and not as one long hold.
    const auto press = [this](Key key) {
        input::PostKey(key, true);
        RunFrames();
        input::PostKey(key, false);
        RunFrames();
    };
    for (int i = 0; i < 3; ++i) level->allParkings.push_back(TargetAt(0.5f, i));
    CarLevelTest* test = nullptr;
    Build([&] { test = &lot->AddChild("level test").Add<CarLevelTest>(); });
    test->playerCar = car->Self();
    RunFrames();
    DevConsole::Clear();
    press(Key::L);
    EXPECT_EQ(Console(), "") << "before key 1 the test holds no targets";
    // The press moved the counter on even though there was nothing to check, which is why the next
    // L reports target 1 and not 0.
    EXPECT_EQ(test->counter, 1);
    press(Key::Digit1);
    EXPECT_EQ(test->allParkings.size(), 3u);
    DevConsole::Clear();
    press(Key::L);
    EXPECT_NE(Console().find("Collider is bigger than distance from ground : </color>1\n"), std::string::npos)
        << "L then checks the second target: " << Console();
}

TEST_F(LevelChecksTest, TheAutomaticTestJudgesTheFirstLevelAtOnceWhenTheRunIsPastItsPause) {
    level->allParkings.push_back(TargetAt(0.5f));
    // These 11 s pass before the component exists. If its clocks ran from its making, the few
    // frames after the build would be too short for the verdict to appear.
    RunFor(11);
    DevConsole::Clear();
    Build([&] { lot->AddChild("auto level test").Add<CarLevelTestAuto>(); });
    RunFrames();
    EXPECT_NE(Console().find("---AutoLevel level : </color>"), std::string::npos)
        << "both clocks of the test start at 0, not at its making";
}

}  // namespace
