#pragma once

#include <string_view>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace ui {
class Text;
}
namespace Navigator {
class NavigatorModel;
}

/// Watching a moving car against a target: on track, off it, or off it so long that its owner must act.
namespace Tracker {

/// How the car keeps to its track; also reached as `TrackerModel::Status`.
enum class Status { NONE, ON_TRACK, OFF_TRACK, REDIRECTING, REACHED };
std::string_view StatusName(Status status);

/// The unit vector along `v`; zero for a zero vector.
Vec3 UnitOrZero(Vec3 v);
/// Whether two route points differ: their squared distance is at least 9.99999944e-11.
bool PointsDiffer(Vec3 a, Vec3 b);
/// Degrees, 0 to 180, between a heading and the way from a point to a target; a zero vector counts as square to all.
float AngleToTarget(Vec3 from, Vec3 target, Vec3 heading);

/// What a tracker reads and writes of the thing it watches. Route guidance measures the car against its whole route,
/// redirection against one target; the tracker only compares their measures with their limits.
class ITrackerModel {
public:
    virtual ~ITrackerModel() = default;

    /// Raised when the car's position changes, before it is stored.
    Action OnCurrentPositionChanged;
    /// Raised by the tracker when the car has been off track for its wander time.
    Action OnWentOffTrack;
    /// Raised by the model when the car reaches a point.
    Callback<Vec3> OnTargetReached;

    virtual Vec3 CurrentPosition() const = 0;
    virtual void SetCurrentPosition(Vec3 point) = 0;
    virtual void SetTargetPosition(Vec3 point) = 0;
    virtual Vec3 CurrentDirection() const = 0;
    virtual void SetCurrentDirection(Vec3 direction) = 0;
    virtual float DistancefromTarget() const = 0;   ///< Metres.
    virtual float DirectionFromTarget() const = 0;  ///< Degrees, 0 to 180.
    virtual float DirectionFromTargetLimit() const = 0;
    virtual float WanderDistance() const = 0;
    virtual float WanderTime() const = 0;
    virtual double WanderStartTime() const = 0;
    virtual void SetWanderStartTime(double time) = 0;
    virtual Status State() const = 0;
    virtual void SetState(Status status) = 0;
    virtual float TargetDistanceMargin() const = 0;
    virtual float TrackingInterval() const = 0;

    /// Seconds left of the wander time on the game clock; at most 0 once it is used up.
    float GetTimeRemainingForOffTrackAction() const;
    bool IsOnTrack() const { return State() == Status::ON_TRACK; }
    bool IsOffTrack() const { return State() == Status::OFF_TRACK; }
};

/// A model that only stores what it is given and measures the distance to its target. Handy where a single target is
/// watched without further rules.
class TrackerModel : public ITrackerModel {
public:
    using Status = Tracker::Status;

    Status state = Status::NONE;
    Vec3 currentPosition{0}, targetPosition{0}, currentDirection{0};
    float directionFromTargetLimit = 0, wanderDistance = 0, wanderTime = 0, targetDistanceMargin = 0;
    float trackingInterval = 0;
    double wanderStartTime = 0;
    /// Nothing raises it; kept for owners that count steps of their own.
    Callback<int> OnCurrentStepChanged;

    Vec3 CurrentPosition() const override { return currentPosition; }
    void SetCurrentPosition(Vec3 point) override;
    Vec3 TargetPosition() const { return targetPosition; }
    void SetTargetPosition(Vec3 point) override { targetPosition = point; }
    Vec3 CurrentDirection() const override { return currentDirection; }
    void SetCurrentDirection(Vec3 direction) override { currentDirection = direction; }
    float DistancefromTarget() const override { return glm::distance(currentPosition, targetPosition); }
    float DirectionFromTarget() const override {
        return AngleToTarget(currentPosition, targetPosition, currentDirection);
    }
    float DirectionFromTargetLimit() const override { return directionFromTargetLimit; }
    float WanderDistance() const override { return wanderDistance; }
    float WanderTime() const override { return wanderTime; }
    double WanderStartTime() const override { return wanderStartTime; }
    void SetWanderStartTime(double time) override { wanderStartTime = time; }
    Status State() const override { return state; }
    void SetState(Status status) override { state = status; }
    float TargetDistanceMargin() const override { return targetDistanceMargin; }
    float TrackingInterval() const override { return trackingInterval; }
};

/// What the owner of a tracker drives: starting and stopping it, and the check that each move of the car runs. The
/// watched model is the `model` field of `TrackerController`, the tracker every owner builds on.
class ITrackerController {
public:
    virtual ~ITrackerController() = default;
    virtual bool IsTracking() const = 0;
    virtual void StartTracking() = 0;
    virtual void StopTracking() = 0;
    virtual void CheckIfOnTrack() = 0;
};

/// Checks the car each time it moves (there is no timer) and reports, through the model's `OnWentOffTrack`, a car
/// that has stayed off track for the model's wander time. After a report it checks nothing until started again.
class TrackerController : public Owner, public ITrackerController {
public:
    explicit TrackerController(ITrackerModel& watched);
    virtual ~TrackerController() = default;

    ITrackerModel& model;
    float prevDistanceToTarget;
    Vec3 OffTrackPoint{0};  ///< Where the car was at the last report.

    bool IsTracking() const override { return _isTracking; }
    void StartTracking() override;
    void StopTracking() override { _isTracking = false; }
    void CheckIfOnTrack() override;

private:
    bool _isTracking = false;
};

/// A status line for the player: "U-Turn" when the car heads away from its target, "ReDirecting" while a new route is
/// sought.
class TrackerView : public Component {
public:
    ITrackerModel* model = nullptr;
    Ref<ui::Text> StatusText;
    Ref<Object> StatusPanel;

    void Init(ITrackerModel& watched) { model = &watched; }
    void Update() override;
};

}  // namespace Tracker

/// A status view that also keeps what a route view is given, for looking into a route without drawing it.
class DebugArrowView : public Tracker::TrackerView {
public:
    Navigator::NavigatorModel* NavigatorModel = nullptr;
    std::vector<Vec3> RenderPath;
    Ref<Object> StartPoint, EndPoint;
};
