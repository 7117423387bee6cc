/*
 * Puts a course of three targets, 40 m apart along Z, into a loaded level and reports arrivals
 * straight to GameManager::Parked, so nothing has to be driven. Each test calls LoadCourse first:
 * it fills allParkings, leaves target 0 alone active and touches the screen to bring the level to
 * INGAME. The reports then change state held by the level, such as currentParkingNumber and
 * currentGameState, and the tests read it back beside the targets' own enabled and active flags.
 */
#include "engine/physics/body.h"
#include "game/level/session/targets/main_parker.h"
#include "game/navigation/display_pointer.h"
#include "game/openworld/event_handler.h"
#include "level_test.h"

namespace {

/// An event that only notes that its targets were all reached.
class NotedEvent : public BaseEvent {
public:
    NotedEvent() : BaseEvent(record, result) {}
    void Completed() override { ++completions; }
    int completions = 0;

private:
    VNL::OpenWorldEvents::EventData record;
    SpeedLimitResult result;
};

class TargetsTest : public LevelTest {
protected:
    static constexpr int kTargets = 3;

    /// Checkpoints, unless `bays` makes some of them bays; a bay of `reverseBays` is backed into.
    void LoadCourse(std::vector<bool> bays = {}, std::vector<bool> reverseBays = {}) {
        // Short or empty lists are padded with false, so LoadCourse() gives three checkpoints and
        // {false, true, true} gives a checkpoint followed by two bays.
        bays.resize(kTargets);
        reverseBays.resize(kTargets);
        LoadLevel([&](GameManager& level) {
            Object& root = *sceneRoot;
            Object& course = root.AddChild("Targets");
            for (int i = 0; i < kTargets; ++i) {
                Object& target = course.AddChild(Format("Target {0}", i), {0, 0, 40.f * static_cast<float>(i + 1)});
                MainParker& parker = target.Add<MainParker>();
                parker.myParkingNumber = i;
                parker._checkpoint = !bays[i];
                parker.showReversePointer = reverseBays[i];
                parker.refrence_for_compass = target;
                // The targets are pushed in number order, so an index into allParkings is also the
                // myParkingNumber that Target and Report use.
                level.allParkings.push_back(parker);
                target.SetActive(i == 0);
            }
            level.arrow = root.AddChild("Arrow");
        });
        Touch();
        ASSERT_EQ(Level().currentGameState, State::INGAME);
    }

    static MainParker& Target(int i) { return *Level().allParkings.at(i); }
    static void Report(int i, bool isCheckpoint = true) { Level().Parked(i, "", isCheckpoint); }
};

TEST_F(TargetsTest, TargetsAreTakenInOrderAndTheLastOneWins) {
    LoadCourse();
    // Target 0 is still open here, so this report is out of turn: it moves currentParkingNumber
    // but closes nothing.
    Report(1);
    EXPECT_TRUE(Target(1).IsEnabled()) << "a target reached early stays open";
    EXPECT_EQ(Level().currentParkingNumber, 1);

    Report(0);
    EXPECT_FALSE(Target(0).IsEnabled());
    EXPECT_FALSE(Target(0).Self().IsActiveSelf());
    EXPECT_TRUE(Target(1).Self().IsActive());
    EXPECT_EQ(Level().currentParkingspot.Get(), &Target(1).Self());
    EXPECT_NEAR(Level().arrow->Position().y, Target(1).Self().Position().y + 5, 0.01f);
    EXPECT_EQ(Level().currentGameState, State::INGAME);

    Report(1);
    EXPECT_TRUE(Target(2).Self().IsActive());
    Report(2);
    EXPECT_FALSE(Target(2).IsEnabled());
    EXPECT_TRUE(Target(2).Self().IsActive()) << "the last target is not left behind";
    EXPECT_EQ(Level().currentGameState, State::GAMEWIN);
    EXPECT_TRUE(GameManager::levelEnd);
    // The win is handled on a later frame, which moves the state on from GAMEWIN, so the checks
    // for it come before this.
    RunFrames();
    EXPECT_EQ(Level().currentGameState, State::OTHER);
}

TEST_F(TargetsTest, OnlyAStandingCarParksAndOnlyInPlay) {
    LoadCourse();
    // The car must really be moving when the report comes, hence the speed check before it; 0.25
    // leaves a little room above 0.2.
    Level().myCarRigidbody->SetVelocity({0, 0, 0.25f});
    ASSERT_GE(glm::length(Level().myCarRigidbody->Velocity()), 0.2f);
    Report(0, false);
    EXPECT_TRUE(Target(0).IsEnabled()) << "a moving car has not parked";
    Report(0, true);
    EXPECT_FALSE(Target(0).IsEnabled()) << "a checkpoint counts at any speed";

    Level().currentGameState = State::REVIVE;
    Report(1);
    EXPECT_TRUE(Target(1).IsEnabled());
    EXPECT_EQ(Level().currentParkingNumber, 1) << "the damage rules still learn where the car is";
}

// Targets report as checkpoints, bays too. The arrows over the car point back only when a bay is left for one to be
// reversed into: after a checkpoint the way on is still ahead.
TEST_F(TargetsTest, ABayLeftForAReverseBayPointsTheArrowsAtIt) {
    // Targets 0, 1 and 2 are a checkpoint, a plain bay and a bay to reverse into, so the first
    // report leaves a checkpoint and the second leaves a bay.
    LoadCourse({false, true, true}, {false, false, true});
    ASSERT_TRUE(Level().tempObject) << "the spawned car carries the pointer";
    DisplayPointer& pointer = *Level().tempObject->Get<DisplayPointer>();
    Report(0);
    RunFrames();
    EXPECT_FALSE(pointer.pointingArrows->IsActive()) << "the bay after the checkpoint lies ahead";
    Report(1);
    RunFrames();
    ASSERT_TRUE(pointer.pointingArrows->IsActive());
    // The dot product of two unit directions is the cosine of the angle between them, so above
    // 0.99 means within about 8 degrees.
    EXPECT_GT(
        glm::dot(pointer.Self().Forward(), glm::normalize(Target(2).Self().Position() - pointer.Self().Position())),
        0.99f);
}

TEST_F(TargetsTest, ACheckpointLeftForAReverseBayPointsNothing) {
    // Target 1 is a checkpoint here, the one difference from the course above; leaving it for the
    // same reverse bay must keep the arrows hidden.
    LoadCourse({false, false, true}, {false, false, true});
    ASSERT_TRUE(Level().tempObject);
    Report(0);
    Report(1);
    RunFrames();
    EXPECT_FALSE(Level().tempObject->Get<DisplayPointer>()->pointingArrows->IsActive());
    EXPECT_TRUE(Target(2).Self().IsActive());
}

TEST_F(TargetsTest, AnEventsTargetsCompleteTheEventNotTheLevel) {
    LoadCourse();
    NotedEvent* event = nullptr;
    Build([&] {
        Object& registry = Object::Create("Events");
        EventHandler::instance = registry.Add<EventHandler>();
        event = &registry.AddChild("Event").Add<NotedEvent>();
    });
    // A registry forgets any earlier event as it is made, so the event joins it afterwards.
    EventHandler::instance->RegisterEvent(*event);
    // Reports 0, 1 and 2 in order would win the level without an event; with one registered they
    // must end in a single Completed call and leave the state at INGAME.
    for (int i = 0; i < kTargets; ++i) Report(i);
    EXPECT_EQ(event->completions, 1);
    EXPECT_EQ(Level().currentGameState, State::INGAME);
}

}  // namespace
