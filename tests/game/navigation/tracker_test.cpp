#include "game/navigation/routing/tracker.h"
#include "engine/base/clocks.h"
#include "engine/ui/graphics.h"
#include "support/engine_test.h"

namespace {

using Tracker::Status;

/// A car watched against one target 100 m north, with a wander distance of 20 m, a heading limit of 90 degrees and a
/// wander time of 10 s.
class TrackerTest : public EngineTest {
protected:
    Tracker::TrackerModel model;
    std::unique_ptr<Tracker::TrackerController> tracker;
    int reports = 0;
    Owner owner;

    void SetUp() override {
        model.targetPosition = {0, 0, 100};
        model.wanderDistance = 20;
        model.directionFromTargetLimit = 90;
        model.wanderTime = 10;
        model.currentDirection = {0, 0, 1};
        tracker = std::make_unique<Tracker::TrackerController>(model);
        model.OnWentOffTrack = {owner, [this] { ++reports; }};
    }

    /// Moves the car; the check sees where it was before.
    void MoveTo(Vec3 point, Vec3 heading = {0, 0, 1}) {
        model.currentDirection = heading;
        model.SetCurrentPosition(point);
    }
};

TEST_F(TrackerTest, ChecksJudgeThePreviousPositionAndOnlyAnApproachRestartsTheWanderClock) {
    EXPECT_EQ(model.state, Status::NONE);
    MoveTo({0, 0, 85});
    EXPECT_EQ(model.state, Status::NONE);  // Not tracking yet.
    tracker->StartTracking();
    const double started = clocks::Time();
    RunFor(1);
    // The first check always counts as getting closer: 15 m from the target, heading at it.
    MoveTo({0, 0, 84});
    EXPECT_EQ(model.state, Status::ON_TRACK);
    EXPECT_DOUBLE_EQ(model.wanderStartTime, clocks::Time());
    // Moving away within the limits keeps the state and lets the wander clock run.
    RunFor(1);
    MoveTo({0, 0, 83});
    MoveTo({0, 0, 82});
    EXPECT_EQ(model.state, Status::ON_TRACK);
    EXPECT_GT(model.wanderStartTime, started);
    EXPECT_LT(model.wanderStartTime, clocks::Time());
}

TEST_F(TrackerTest, TheLimitsThemselvesCountAsOffTrack) {
    struct Case {
        const char* what;
        Vec3 at, heading;
        Status expected;
    };
    const Case cases[] = {
        {"exactly the wander distance", {0, 0, 80}, {0, 0, 1}, Status::OFF_TRACK},
        {"just inside it", {0, 0, 80.5f}, {0, 0, 1}, Status::ON_TRACK},
        {"exactly the heading limit", {0, 0, 90}, {1, 0, 0}, Status::OFF_TRACK},
        {"just inside it", {0, 0, 90}, glm::normalize(Vec3(1, 0, 0.02f)), Status::ON_TRACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tracker->StartTracking();
        model.currentPosition = c.at;
        MoveTo(c.at + Vec3(0, 0.01f, 0), c.heading);
        EXPECT_EQ(model.state, c.expected);
    }
}

TEST_F(TrackerTest, ACarOffTrackForItsWanderTimeIsReportedAtTheNextCheckEvenIfBackOnTrack) {
    tracker->StartTracking();
    RunFor(12);
    MoveTo({50, 0, 0});  // Judged at the start point, 100 m off: off track.
    EXPECT_EQ(model.state, Status::OFF_TRACK);
    EXPECT_EQ(reports, 0);
    MoveTo({0, 0, 95});  // Back on track, but the wander time since the last on-track verdict is used up.
    EXPECT_EQ(model.state, Status::REDIRECTING);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(tracker->IsTracking());
    EXPECT_EQ(tracker->OffTrackPoint, Vec3(50, 0, 0));
    MoveTo({0, 0, 96});
    EXPECT_EQ(reports, 1);  // Nothing more until started again.
}

TEST_F(TrackerTest, TheStatusViewTellsOfAUTurnAndOfANewRoute) {
    LoadScene([](Object&) {});
    Object& holder = Object::Create("Status");
    Tracker::TrackerView& view = holder.Add<Tracker::TrackerView>();
    Object& panel = holder.AddChild("Panel");
    view.StatusPanel = &panel;
    view.StatusText = &panel.Add<ui::Text>();
    RunFrames(1);
    EXPECT_FALSE(panel.IsActive());  // No model yet.
    view.Init(model);
    model.state = Status::OFF_TRACK;
    model.currentPosition = {0, 0, 0};
    const float turn159 = glm::radians(159.f), turn160 = glm::radians(160.f);
    model.currentDirection = {std::sin(turn159), 0, std::cos(turn159)};
    RunFrames(1);
    EXPECT_FALSE(panel.IsActive());
    model.currentDirection = {std::sin(turn160), 0, std::cos(turn160)};
    RunFrames(1);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(view.StatusText->text, "U-Turn");
    model.state = Status::REDIRECTING;
    RunFrames(1);
    EXPECT_EQ(view.StatusText->text, "ReDirecting");
    model.state = Status::REACHED;
    RunFrames(1);
    EXPECT_FALSE(panel.IsActive());
}

}  // namespace
