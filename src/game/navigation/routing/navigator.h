#pragma once

#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "game/navigation/routing/tracker.h"

namespace Navigator {

/// The margins and limits of one route presentation, and its live positions, route and tracking state. It is a
/// shared asset: loaded once by name, it outlives scenes, and `Init` clears what the last scene left on it.
class NavigatorModel : public Tracker::ITrackerModel {
public:
    // Authored.
    float distanceMargin = 0;             ///< Metres: a point is reached when the car is this near it.
    float directionFromTargetLimit = 0;   ///< Degrees between the car's heading and its target beyond which it is off.
    float wanderDistance = 0;             ///< Metres from the route beyond which the car is off it.
    float wanderTime = 0;                 ///< Seconds off the route before a new one is searched.
    float minimumNodeDetectDistance = 5;  ///< Metres: nodes this near the car do not start a search.
    float trackingInterval = 0;           ///< Seconds; nothing depends on it.
    float updateDistanceMargin = 1;       ///< Metres the car must move before its start position is updated.
    bool debugMode = false;

    // Live.
    Vec3 currentPosition{0}, targetPosition{0}, currentDirection{0};
    Action OnStartPositionChanged, OnEndPositionChanged, OnEndPositionReached;
    double wanderStartTime = 0;
    Tracker::Status state = Tracker::Status::NONE;
    Vec3 startPosition{0}, endPosition{0};
    std::vector<Vec3> navigationPath;
    Vec3 forwardDirection{0};

    void Init();

    /// Listeners of `OnCurrentPositionChanged` still read the previous position.
    void SetCurrentPosition(Vec3 point) override;
    void SetEndPosition(Vec3 point);
    virtual void SetStartPosition(Vec3 point);
    void SetState(Tracker::Status status) override;

    // What the tracker reads.
    Vec3 CurrentPosition() const override { return currentPosition; }
    void SetTargetPosition(Vec3 point) override { targetPosition = point; }
    Vec3 CurrentDirection() const override { return currentDirection; }
    void SetCurrentDirection(Vec3 direction) override { currentDirection = direction; }
    float DirectionFromTargetLimit() const override { return directionFromTargetLimit; }
    float WanderDistance() const override { return wanderDistance; }
    float WanderTime() const override { return wanderTime; }
    double WanderStartTime() const override { return wanderStartTime; }
    void SetWanderStartTime(double time) override { wanderStartTime = time; }
    Tracker::Status State() const override { return state; }
    float TargetDistanceMargin() const override { return distanceMargin; }
    float DistanceMargin() const { return distanceMargin; }
    float TrackingInterval() const override { return trackingInterval; }
    float MinimumNodeDetectDistance() const { return minimumNodeDetectDistance; }

    float GetPathDistance() const;
    bool isReachedToPoint(Vec3 point) const;
    bool isStartEndCloseEnough() const { return isReachedToPoint(endPosition); }
    bool IsPointInFrontOfStartPosition(Vec3 point) const;
    Vec3 ClosestNodeOnPath() const;
    /// The distance to the nearest point of the whole route: for guidance the track is the route, not its target.
    float DistancefromTarget() const override;
    float DirectionFromTarget() const override;
};

/// Draws a route; each presentation has its own.
class NavigatorView : public Component {
public:
    Callback<bool> ShowEndPointEvent;
    Ref<Object> startPoint, endPoint;

    virtual void SetNavigatorModel(NavigatorModel& model) = 0;
    virtual void SetRenderPath(std::vector<Vec3> path) = 0;
    /// Keeps the start (the car) and brings the model's positions up to date.
    virtual void SetStartPoint(Object& start);
    /// Keeps the destination and brings the model's positions up to date.
    virtual void SetEndPoint(Object& end);
    virtual void ShowPath(bool toShow = true) = 0;
    virtual void UpdatePositions() = 0;
};

/// Asks for a route, hands it to the view, and tracks the car along it; a car off the route too long gets a new one.
class NavigatorController : public Owner {
public:
    NavigatorController(NavigatorModel& model, NavigatorView& view);
    virtual ~NavigatorController() = default;

    bool isFindingPath = false;
    Action onPathFound;
    NavigatorModel& navigatorModel;
    Ref<NavigatorView> navigatorView;
    Tracker::TrackerController trackerController;

    virtual void FindNavigationPath(Action OnPathFound = {});
    virtual void StopTracking();
    /// Where a search starts: the nearest graph node beyond `MinimumNodeDetectDistance`, ahead of the car, with a road
    /// leaving it in the car's direction; the car itself when none is.
    Vec3 GetClosestNodePositionInFrontAndInProperLane() const;

    static void Log(std::string_view message);
    static void LogError(std::string_view message);

protected:
    /// The part every presentation runs first; false when it declines, though the search is queued all the same.
    bool BeginSearch(Action OnPathFound);
};

}  // namespace Navigator
