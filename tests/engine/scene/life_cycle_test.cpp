/*
 * Runs the engine frame by frame with small components that record or count their hooks, then
 * checks the order of waking, starting and destruction and what ends routines, timers, tweens,
 * signal handlers and web requests. Recorded hooks go into one shared list, which TakeHeard
 * empties as it reads, so that each expectation covers what happened since the last reading. Where
 * an owner dies during a test, a Kept handle holds on to its component so that the count can still
 * be read.
 */
#include <gmock/gmock.h>

#include "engine/net/http.h"
#include "engine/scene/tween.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

// Outlives the single test: entries that one test leaves behind are there for the next until
// TakeHeard is called.
std::vector<std::string> heard;

std::vector<std::string> TakeHeard() {
    return std::exchange(heard, {});
}

struct Probe : Component {
    void Note(const char* hook) { heard.push_back(Self().name + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// The lower number wakes first: the scene test expects this probe ahead of plain ones that were
// added before it.
struct EarlyProbe : Probe {
    static constexpr int kPriority = -1;
};

/// Does whatever a test gives it, every frame.
struct Scripted : Component {
    std::function<void()> update;
    int calls = 0;

    // An empty std::function throws when called, and many tests set no update, hence the check.
    void Update() override {
        if (update) update();
    }
    void Count() { ++calls; }
    // Ignores the response, so a failed transfer counts as much as a successful one.
    void Answered(const http::Response&) { Count(); }

    Routine CountAfter(Wait wait) {
        co_await wait;
        Count();
    }
    // The nested routine brings the count to 1, so the second wait lasts until someone else counts
    // as well. The tween then takes another second before the last count.
    Routine CountTwice() {
        co_await CountAfter(Seconds(1));
        co_await Until([this] { return calls > 1; });
        co_await TweenScale(Self(), Vec3(2), 1).Easing(Ease::Linear);
        Count();
    }
    // Destroying the owner does not unwind the coroutine: the count after it still runs. The
    // nested wait is never resumed, so the total stays at 1.
    Routine DestroySelfThenCount() {
        DestroyNow(Self());
        Count();
        co_await CountAfter(NextFrame());
    }
};

using LifeCycleTest = EngineTest;

TEST_F(LifeCycleTest, SceneIsBuiltWholeThenWakesByPriorityAndParentsFirst) {
    scenes::loaded.Add(Forever(), [] { heard.push_back("loaded"); });
    LoadScene([](Object& root) {
        Object& parent = root.AddChild("parent");
        parent.AddChild("child").Add<Probe>();
        parent.Add<Probe>();
        root.AddChild("early").Add<EarlyProbe>();
        root.AddChild("asleep").Add<Probe>().Self().SetActive(false);
        heard.push_back("built");
    });
    // Create and enable come as a pair for each object, the parent before its child. Starts follow
    // only after the load was announced, and there the child comes first, whose probe was added
    // before the parent's.
    EXPECT_THAT(TakeHeard(),
                ElementsAre("built", "early create", "early enable", "parent create", "parent enable", "child create",
                            "child enable", "loaded", "early start", "child start", "parent start"));
    // An inactive object is not found by name, nor is its probe among the three found: early,
    // parent and child.
    EXPECT_EQ(FindObject("asleep"), nullptr);
    EXPECT_EQ(FindComponents<Probe>().size(), 3u);

    // Reached through the scene's root, as FindObject passes over it. No frame runs before the
    // check, so a start is not expected yet.
    scenes::RootOf("Test")->FindChild("asleep")->SetActive(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("asleep create", "asleep enable"));
}

TEST_F(LifeCycleTest, SingleLoadDestroysTheOldSceneFirstAndSparesKeptObjects) {
    LoadScene([](Object& root) {
        root.AddChild("old").Add<Probe>();
        root.AddChild("kept").Add<Scripted>().Self().KeepAcrossLoads();
    });
    const Ref<Probe> old = FindComponent<Probe>();
    // Both handles test false once the object is destroyed, but using the Ref throws while the
    // Kept still reaches the component.
    const Kept<Probe> remains = old.Get();
    scenes::unloaded.Add(Forever(), [](const std::string& name) { heard.push_back("unloaded " + name); });
    // Drops what the first load recorded, so that the list below begins with the second.
    TakeHeard();

    LoadScene([](Object& root) { root.AddChild("new").Add<Probe>(); }, "Next");
    EXPECT_THAT(TakeHeard(),
                ElementsAre("old disable", "old destroy", "unloaded Test", "new create", "new enable", "new start"));
    EXPECT_NE(FindObject("kept"), nullptr);
    EXPECT_FALSE(old);
    EXPECT_THROW(old->IsEnabled(), std::logic_error);
    EXPECT_FALSE(remains);
    EXPECT_TRUE(remains->IsEnabled());
}

TEST_F(LifeCycleTest, HeldBackLoadKeepsLaterOnesWaiting) {
    for (const char* name : {"A", "B"}) scenes::Register(name, [](Object&) {});
    const auto first = scenes::LoadAsync("A");
    first->allowActivation = false;
    // Asked for after A, so it has to wait behind it, even though nothing holds B itself back.
    scenes::Load("B", scenes::Mode::Additive);
    scenes::Unload("absent");
    RunFrames(5);
    EXPECT_TRUE(scenes::Loaded().empty());
    first->allowActivation = true;
    RunFrames(2);
    EXPECT_THAT(scenes::Loaded(), ElementsAre("A", "B"));
    // B was loaded last but additively, so new objects still go into A.
    EXPECT_EQ(Object::Create("new").SceneName(), "A");
}

TEST_F(LifeCycleTest, NothingRunsForADestroyedOwner) {
    Signal<> signal;
    const Kept<Scripted> owner = Object::Create("owner").Add<Scripted>();
    // Runs first and destroys the owner in the middle of the signal, so the handler added after it
    // must already be skipped. The timer, routine, tween and request below were all started while
    // the owner lived.
    signal.Add(*owner, [&] { DestroyNow(owner->Self()); });
    signal.Add(*owner, &Scripted::Count);
    owner->Every(0, 0.1f, &Scripted::Count);
    owner->Start(owner->CountAfter(NextFrame()));
    Tween(1, {*owner, &Scripted::Count});
    // Nothing listens on the discard port, so the transfer ends within the frame either way.
    http::Get("http://127.0.0.1:9/", {*owner, &Scripted::Answered});
    Scripted& bystander = Object::Create("bystander").Add<Scripted>();
    http::Get("http://127.0.0.1:9/", {bystander, &Scripted::Answered});

    signal();
    // Long enough for the tween of one second and many rounds of the timer, had they survived.
    RunFor(2);
    EXPECT_EQ(owner->calls, 0);
    EXPECT_EQ(bystander.calls, 1) << "the same transfer with a living owner answers";
}

TEST_F(LifeCycleTest, RoutineThatDestroysItsOwnerRunsToItsNextWait) {
    const Kept<Scripted> owner = Object::Create("owner").Add<Scripted>();
    owner->Start(&Scripted::DestroySelfThenCount);
    RunFrames(3);
    EXPECT_EQ(owner->calls, 1);
}

TEST_F(LifeCycleTest, ExceptionEndsOnlyItsOwnCallback) {
    Object& object = Object::Create("object");
    // Added before the bystander, so that the throw comes first in a frame and would cost the
    // bystander its update if it were not contained.
    object.Add<Scripted>().update = [] { throw std::runtime_error("expected by the test"); };
    Scripted& bystander = object.Add<Scripted>();
    bystander.update = [&] { bystander.Count(); };
    RunFrames(2);
    EXPECT_EQ(bystander.calls, 2);
    // One throw in each of the two frames.
    expectedFaults = 2;
}

TEST_F(LifeCycleTest, DeactivationEndsRoutinesButNotTimersAndDisablingEndsNeither) {
    Scripted& deactivated = Object::Create("a").Add<Scripted>();
    Scripted& disabled = Object::Create("b").Add<Scripted>();
    for (Scripted* one : {&deactivated, &disabled}) {
        one->Start(one->CountAfter(Seconds(1)));
        one->After(1, &Scripted::Count);
    }
    // Active again at once, yet the routine is gone for good and only the timer counts, which
    // makes 1. The disabled component keeps both, which makes 2.
    deactivated.Self().SetActive(false).SetActive(true);
    disabled.SetEnabled(false);
    RunFor(2);
    EXPECT_EQ(deactivated.calls, 1);
    EXPECT_EQ(disabled.calls, 2);
}

TEST_F(LifeCycleTest, TimeScaleZeroStopsOnlyScaledWaits) {
    // A scaled wait of zero has nothing to wait for and ends even while time stands still. The
    // physics step follows scaled time and so never comes.
    const std::pair<Wait, int> kCases[] = {
        {Seconds(0), 1}, {Seconds(0.1f), 0}, {RealSeconds(0.1f), 1}, {EndOfFrame(), 1}, {NextPhysicsStep(), 0}};
    clocks::SetTimeScale(0);
    for (const auto& [wait, calls] : kCases) {
        Scripted& waiter = Object::Create("waiter").Add<Scripted>();
        waiter.Start(waiter.CountAfter(wait));
        // Start returns at the first wait, so not even a wait of zero counts before a frame has
        // run.
        EXPECT_EQ(waiter.calls, 0);
        RunFor(1);
        EXPECT_EQ(waiter.calls, calls) << static_cast<int>(wait.kind);
    }
}

TEST_F(LifeCycleTest, RoutinesNestAndStopByMethodAsTimersDo) {
    Scripted& one = Object::Create("one").Add<Scripted>();
    const RoutineHandle running = one.Start(&Scripted::CountTwice);
    one.Start(&Scripted::CountAfter, Seconds(1));
    one.After(0.5f, &Scripted::Count);
    one.After(0.6f, &Scripted::Count);
    // Stops the CountAfter started by itself, not the one nested in CountTwice, which gives the
    // single count expected below. Cancel likewise takes both timers at once.
    one.Stop(&Scripted::CountAfter);
    one.Cancel(&Scripted::Count);
    RunFor(3);
    EXPECT_EQ(one.calls, 1);
    // Raises the count to 2, which lets CountTwice pass its second wait. The tween then needs one
    // second, and the third count falls within the 1.2.
    one.Count();
    RunFor(1.2f);
    EXPECT_EQ(one.calls, 3);
    EXPECT_EQ(one.Self().LocalScale(), Vec3(2));
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(LifeCycleTest, SignalCallsASnapshotAndKeepsBindings) {
    Scripted& one = Object::Create("one").Add<Scripted>();
    Signal<int> signal;
    signal.Add(one, [&] { signal.Clear(); });
    signal.Bind(one, &Scripted::Count);
    for (int i = 0; i < 3; ++i) signal.Add(one, &Scripted::Count);
    signal.Remove(one, &Scripted::Count);
    signal(0);
    // Remove took one of the three added handlers, which leaves two and the bound one. The first
    // handler clears the signal, but this call goes on with the list it began with. Only the bound
    // handler is left for the next call, hence 4.
    EXPECT_EQ(one.calls, 3);
    signal(0);
    EXPECT_EQ(one.calls, 4);
}

TEST_F(LifeCycleTest, TweensLoopReverseAndDieByTag) {
    float value = -1;
    const auto set = [&](float now) { value = now; };
    const Tween slide = TweenValue(Forever(), 0.f, 10.f, 1, set).Easing(Ease::Linear).Reusable();
    // Making the tween does not yet call the setter.
    EXPECT_EQ(value, -1);
    RunFor(2);
    EXPECT_EQ(value, 10);
    // Needs Reusable, as the tween has already finished. Half a second back from 10 gives 5.
    slide.PlayBackward();
    RunFor(0.5f);
    EXPECT_NEAR(value, 5, 0.01f);
    slide.Kill();

    TweenValue(Forever(), 0.f, 1.f, 1, set)
        .Easing(Ease::Linear)
        .Loops(Tween::kEndless, Tween::Loop::Incremental)
        .Tag("day");
    Tween::KillTagged("");
    RunFor(2.5f);
    Tween::KillTagged("day");
    RunFor(1);
    // Each incremental loop begins where the last one ended: 0 to 1, 1 to 2, then half of the
    // third. The second after the kill adds nothing.
    EXPECT_NEAR(value, 2.5f, 0.01f);
}

TEST(EaseTest, InOutBackOvershootsAtBothEndsAndMeetsInTheMiddle) {
    EXPECT_EQ(Eased(Ease::InOutBack, 0), 0);
    EXPECT_EQ(Eased(Ease::InOutBack, 1), 1);
    EXPECT_NEAR(Eased(Ease::InOutBack, 0.5f), 0.5f, 1e-5f);
    EXPECT_LT(Eased(Ease::InOutBack, 0.1f), 0) << "it draws back first";
    EXPECT_GT(Eased(Ease::InOutBack, 0.9f), 1) << "and goes past the end before it settles";
    // The curve is symmetric about its middle, so each value and the one at the mirrored time add
    // up to 1.
    for (float t = 0.05f; t < 1; t += 0.1f)
        EXPECT_NEAR(Eased(Ease::InOutBack, t) + Eased(Ease::InOutBack, 1 - t), 1, 1e-5f) << t;
}

TEST_F(LifeCycleTest, ReparentingKeepsTheWorldPose) {
    Object& platform =
        Object::Create("platform").SetPosition({10, 0, 0}).SetEulerAngles({0, 90, 0}).SetLocalScale(Vec3(2));
    Object& car = Object::Create("car").SetPosition({12, 0, 0});
    car.SetParent(&platform);
    // The car stands 2 along x from the platform. Turned back by 90 degrees that lies along z, and
    // the scale of 2 halves it to 1.
    EXPECT_LT(glm::distance(car.LocalPosition(), Vec3(0, 0, 1)), 1e-4f);
    // A world angle of 0 less the platform's 90 is -90, read as 270.
    EXPECT_NEAR(car.LocalEuler().y, 270, 1e-3f);
    platform.Rotate({0, 90, 0});
    // The platform now stands at 180 degrees, so the local z of 1, doubled by the scale, points to
    // -2.
    EXPECT_LT(glm::distance(car.Position(), Vec3(10, 0, -2)), 1e-4f);
}

}  // namespace

TEST_F(LifeCycleTest, SetShownTogglesAPartThatIsThereAndPassesOverOneMissingOrGone) {
    Object& screen = Object::Create("screen");
    const Ref<Object> panel(&screen.AddChild("panel"));
    const Ref<Scripted> button(&screen.AddChild("button").Add<Scripted>());

    SetShown(panel, false);
    SetShown(button, false);
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_FALSE(button->Self().IsActiveSelf()) << "a component's part is its object";
    SetShown(button, true);
    EXPECT_TRUE(button->Self().IsActiveSelf());

    SetShown(Ref<Object>(), true);
    SetShown(Ref<Scripted>(), true);
    // Takes panel and button with it, so both references are now to something gone, unlike the two
    // above that never held anything.
    DestroyNow(screen);
    ASSERT_FALSE(panel);
    SetShown(panel, true);
    SetShown(button, true);
}
