/*
 * Drives an animator through its states on a small door and checks triggers, clip events,
 * disabling, looping root motion and the constraints that follow other objects. The fixture's
 * callbacks append words to one string, so a single comparison proves both which callbacks ran and
 * in what order.
 */
#include "engine/animation/animator.h"

#include "engine/animation/constraints.h"
#include "support/engine_test.h"

namespace {

/// A door that slides 4 m in 2 s when triggered, rings half way and then rests.
class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene([this](Object& root) {
            door = root.AddChild("door");
            animator = door->Add<Animator>();
            // A single key at 0 gives the closed state a pose of its own, which puts the door back
            // whenever that state plays.
            animator->AddState("shut").Position(*door, {{0, {0, 0, 0}}}).OnTrigger("open", "opening");
            animator->AddState("opening")
                .Position(*door, {{0, {0, 0, 0}}, {2, {4, 0, 0}, Ease::Linear}})
                .OnEnter([this](Animator&) { story += "enter "; })
                .Event(0, [this] { story += "start "; })
                .Event(1, [this] { story += "ring "; })
                .OnExit([this](Animator&) { story += "exit"; })
                .Then("open");
            animator->AddState("open");
        });
    }

    Ref<Object> door;
    Ref<Animator> animator;
    std::string story;
};

TEST_F(AnimatorTest, ATriggerWaitsUntilItCanBeUsedAndPlaysTheClipOnce) {
    animator->SetEnabled(false);
    animator->SetTrigger("open");
    RunFor(1);
    EXPECT_TRUE(animator->IsInState("shut"));

    animator->SetEnabled(true);
    // Longer than the clip's two seconds, so that the exit and the step to "open" fall within the
    // run.
    RunFor(3);
    EXPECT_EQ(story, "enter start ring exit");
    EXPECT_FLOAT_EQ(door->LocalPosition().x, 4);

    // The trigger was spent on the first opening. Had it stayed set, the door would leave "shut"
    // again within this second.
    animator->Play("shut");
    RunFor(1);
    EXPECT_TRUE(animator->IsInState("shut"));
}

TEST_F(AnimatorTest, DisablingHoldsThePoseAndDeactivatingRewinds) {
    animator->Play("opening");
    RunFor(1);
    animator->SetEnabled(false);
    RunFor(1);
    // The second run adds nothing: the door stays where one second of sliding took it. The margin
    // of 0.1 m equals 0.05 s of travel.
    EXPECT_NEAR(door->LocalPosition().x, 2, 0.1f);

    animator->SetEnabled(true);
    door->SetActive(false).SetActive(true);
    RunFrames();
    EXPECT_TRUE(animator->IsInState("shut"));
    EXPECT_EQ(door->LocalPosition().x, 0);
}

TEST_F(AnimatorTest, ALoopRepeatsItsEventsAndWalksAtItsParameterSpeed) {
    int steps = 0;
    // A one-second loop at speed 2 goes round four times in two seconds, hence four steps. One
    // metre a second forward, doubled, makes 4 m.
    animator->AddState("walk", 1).Loop().RootMotion(kForward).SpeedFrom("Speed").Event(0.5f, [&] { ++steps; });
    animator->AnyState().OnBool("walking", true, "walk");
    animator->SetBool("walking", true);
    animator->SetFloat("Speed", 2);
    RunFor(2);
    EXPECT_EQ(steps, 4);
    EXPECT_NEAR(door->Position().z, 4, 0.1f);
}

TEST_F(AnimatorTest, AnEventMayHideItsOwnObject) {
    // Both events fall at the same moment; once the first has deactivated the door, the second
    // must not run.
    animator->AddState("notice").Event(1, [this] { door->SetActive(false); }).Event(1, [this] { story = "late"; });
    animator->Play("notice");
    RunFor(2);
    EXPECT_FALSE(door->IsActive());
    EXPECT_EQ(story, "");
}

TEST_F(AnimatorTest, ConstraintsFollowTheSourcesThatAreLeft) {
    Object& gone = Object::Create("gone").SetPosition({100, 0, 0});
    Object& car = Object::Create("car").SetPosition({10, 0, 0}).SetEulerAngles({0, 90, 0});
    Object& follower = Object::Create("follower");
    follower.Add<ParentConstraint>().sources = {{gone}, {car, 1, kForward}};
    door->Add<AimConstraint>().sources = {{car}};
    Destroy(gone);
    RunFrames(2);
    // The car is turned by 90 degrees, so its forward offset of 1 m points along x: 10 + 1 = 11.
    // The destroyed source at 100 must not pull on the result.
    EXPECT_NEAR(follower.Position().x, 11, 1e-3f);
    EXPECT_NEAR(door->EulerAngles().y, 90, 1e-2f);
}

}  // namespace
