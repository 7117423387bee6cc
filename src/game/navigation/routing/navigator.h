#pragma once

#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "game/navigation/routing/tracker.h"

namespace Navigator {

class NavigatorModel;

/// What a route presentation's controller offers callers: a search, whose callback runs once the route is drawn. Its
/// model, view and tracker are the fields of `NavigatorController`, the one controller every presentation builds on.
class INavigatorController {
public:
    virtual ~INavigatorController() = default;
    virtual void FindNavigationPath(Action OnPathFound = {}) = 0;
};

/// What a presentation's controller and view read and write of its model.
class INavigatorModel {
public:
    virtual ~INavigatorModel() = default;

    Action OnStartPositionChanged, OnEndPositionChanged, OnEndPositionReached;
    /// The whole current route, from the search's start node to the destination.
    std::vector<Vec3> navigationPath;

    virtual Vec3 StartPosition() const = 0;
    virtual void SetStartPosition(Vec3 point) = 0;
    virtual Vec3 EndPosition() const = 0;
    virtual void SetEndPosition(Vec3 point) = 0;
    virtual float DistanceMargin() const = 0;
    virtual float GetPathDistance() const = 0;
    virtual bool isStartEndCloseEnough() const = 0;
    virtual bool isReachedToPoint(Vec3 point) const = 0;
    virtual bool IsPointInFrontOfStartPosition(Vec3 point) const = 0;
    virtual float MinimumNodeDetectDistance() const = 0;
    virtual Vec3 ClosestNodeOnPath() const = 0;
    virtual Vec3 ForwardDirection() const = 0;
    virtual bool DebugMode() const = 0;
    virtual void SetDebugMode(bool on) = 0;
};

/// What a presentation's controller hands its view.
class INavigatorView {
public:
    virtual ~INavigatorView() = default;
    virtual void SetNavigatorModel(NavigatorModel& model) = 0;
    virtual void SetRenderPath(std::vector<Vec3> path) = 0;
    virtual void SetStartPoint(Object& start) = 0;
    virtual void SetEndPoint(Object& end) = 0;
    virtual void ShowPath(bool toShow = true) = 0;
    virtual void UpdatePositions() = 0;
};

/// The margins and limits of one route presentation, and its live positions, route and tracking state. It is a
/// shared asset: loaded once by name, it outlives scenes, and `Init` clears what the last scene left on it.
class NavigatorModel : public INavigatorModel, public Tracker::ITrackerModel {
public:
    // Authored.
    float distanceMargin = 0;             ///< Metres: a point is reached when the car is this near it.
    float directionFromTargetLimit = 0;   ///< Degrees between the car's heading and its target beyond which it is off.
    float wanderDistance = 0;             ///< Metres from the route beyond which the car is off it.
    float wanderTime = 0;                 ///< Seconds off the route before a new one is searched.
    float minimumNodeDetectDistance = 5;  ///< Metres: nodes this near the car do not start a search.
    float trackingInterval = 0;           ///< Seconds; nothing depends on it.
    float updateDistanceMargin = 1;       ///< Metres the car must move before its start position is updated.
    bool _debugMode = false;              ///< Handed to the path finder as its debug flag.

    // Live.
    Vec3 currentPosition{0}, targetPosition{0}, _currentDirection{0};
    double wanderStartTime = 0;
    Tracker::Status state = Tracker::Status::NONE;
    Vec3 startPosition{0}, endPosition{0};
    Vec3 forwardDirection{0};

    void Init();

    /// Listeners of `OnCurrentPositionChanged` still read the previous position.
    void SetCurrentPosition(Vec3 point) override;
    void SetEndPosition(Vec3 point) override;
    void SetStartPosition(Vec3 point) override;
    Vec3 StartPosition() const override { return startPosition; }
    Vec3 EndPosition() const override { return endPosition; }
    void SetState(Tracker::Status status) override;

    // What the tracker reads.
    Vec3 CurrentPosition() const override { return currentPosition; }
    void SetTargetPosition(Vec3 point) override { targetPosition = point; }
    Vec3 CurrentDirection() const override { return _currentDirection; }
    void SetCurrentDirection(Vec3 direction) override { _currentDirection = direction; }
    Vec3 ForwardDirection() const override { return forwardDirection; }
    bool DebugMode() const override { return _debugMode; }
    void SetDebugMode(bool on) override { _debugMode = on; }
    float DirectionFromTargetLimit() const override { return directionFromTargetLimit; }
    float WanderDistance() const override { return wanderDistance; }
    float WanderTime() const override { return wanderTime; }
    double WanderStartTime() const override { return wanderStartTime; }
    void SetWanderStartTime(double time) override { wanderStartTime = time; }
    Tracker::Status State() const override { return state; }
    float TargetDistanceMargin() const override { return distanceMargin; }
    float DistanceMargin() const override { return distanceMargin; }
    float TrackingInterval() const override { return trackingInterval; }
    float MinimumNodeDetectDistance() const override { return minimumNodeDetectDistance; }

    float GetPathDistance() const override;
    bool isReachedToPoint(Vec3 point) const override;
    bool isStartEndCloseEnough() const override { return isReachedToPoint(endPosition); }
    bool IsPointInFrontOfStartPosition(Vec3 point) const override;
    Vec3 ClosestNodeOnPath() const override;
    /// The distance to the nearest point of the whole route: for guidance the track is the route, not its target.
    float DistancefromTarget() const override;
    float DirectionFromTarget() const override;
};

/// Draws a route; each presentation has its own, which draws and follows the car in its own way.
class NavigatorView : public Component, public INavigatorView {
public:
    Callback<bool> ShowEndPointEvent;
    Navigator::NavigatorModel* navigatorModel = nullptr;
    std::vector<Vec3> renderPath;
    Ref<Object> startPoint, endPoint;

    void SetNavigatorModel(Navigator::NavigatorModel& model) override { navigatorModel = &model; }
    void SetRenderPath(std::vector<Vec3> path) override { renderPath = std::move(path); }
    /// Keeps the start (the car) and brings the model's positions up to date.
    void SetStartPoint(Object& start) override;
    /// Keeps the destination and brings the model's positions up to date.
    void SetEndPoint(Object& end) override;
    /// A view that cannot draw a route fails loudly rather than leave the player without one.
    void ShowPath(bool toShow = true) override;
    void UpdatePositions() override;
};

/// Asks for a route, hands it to the view, and tracks the car along it; a car off the route too long gets a new one.
class NavigatorController : public Owner, public INavigatorController {
public:
    NavigatorController(NavigatorModel& model, NavigatorView& view);
    virtual ~NavigatorController() = default;

    bool isFindingPath = false;
    Action onPathFound;
    NavigatorModel& navigatorModel;
    Ref<NavigatorView> navigatorView;
    Tracker::TrackerController trackerController;

    void FindNavigationPath(Action OnPathFound = {}) override;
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
