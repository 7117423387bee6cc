/*
 * Provides the base that the route displays build on. The model's position setters turn movement
 * into events: change events fire before the new value is stored, arrival events after it. The
 * controller starts searches, picks the graph node they begin from and searches again when the
 * tracker reports the car off its route. The view base keeps the start and end objects and leaves
 * the drawing to derived classes. A model must be initialised before its controller is
 * constructed, because the constructor adds a listener that Init would remove.
 */
#include "game/navigation/routing/navigator.h"

#include <limits>
#include <stdexcept>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/navigation/routing/road_graph.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// About 78 degrees to either side of the heading.
constexpr float kInFront = 0.2f;       ///< Cosine above which a point lies ahead of the car.
constexpr float kLaneAngleLimit = 80;  ///< Degrees: a search starts on a road that leaves within this of the heading.

}  // namespace

namespace Navigator {

// Clears only the route and the listeners; positions, tracking state and the authored settings
// keep their values.
void NavigatorModel::Init() {
    navigationPath.clear();
    OnStartPositionChanged = {};
    OnEndPositionChanged = {};
    OnEndPositionReached = {};
    OnCurrentPositionChanged = {};
    OnWentOffTrack = {};
    OnTargetReached = {};
}

void NavigatorModel::SetCurrentPosition(Vec3 point) {
    if (!Tracker::PointsDiffer(point, currentPosition)) return;
    // Listeners still read the previous position.
    OnCurrentPositionChanged();
    currentPosition = point;
}

void NavigatorModel::SetEndPosition(Vec3 point) {
    if (!Tracker::PointsDiffer(point, endPosition)) return;
    OnEndPositionChanged();
    endPosition = point;
    // A destination may be placed where the car already stands, and then no movement would follow
    // to report the arrival.
    if (isReachedToPoint(point)) OnEndPositionReached();
}

void NavigatorModel::SetStartPosition(Vec3 point) {
    if (glm::distance(startPosition, point) <= updateDistanceMargin) return;
    OnStartPositionChanged();
    startPosition = point;
    // This repeats: each accepted move that ends within the margin fires the event again.
    if (isReachedToPoint(endPosition)) OnEndPositionReached();
}

void NavigatorModel::SetState(Tracker::Status status) {
    // Only a change of status is logged, so setting the same one repeatedly does not fill the log.
    if (status != state) LogInfo(Format("DYNAMIC ARROW TRACKING:- {0}", std::string(Tracker::StatusName(status))));
    state = status;
}

float NavigatorModel::GetPathDistance() const {
    return RoadGraphExtensions::GetVectorArrayDistance(navigationPath);
}

// Measured from startPosition, which can trail the car by up to updateDistanceMargin, and not from
// currentPosition. A point exactly at the margin counts as reached.
bool NavigatorModel::isReachedToPoint(Vec3 point) const {
    return glm::distance(startPosition, point) <= distanceMargin;
}

bool NavigatorModel::IsPointInFrontOfStartPosition(Vec3 point) const {
    // With both vectors at unit length the dot product is the cosine of the angle between them. A
    // point 10 m ahead and 10 m aside gives about 0.71 and passes; one 1 m ahead and 10 m aside
    // gives about 0.1 and fails.
    return glm::dot(Tracker::UnitOrZero(point - startPosition), Tracker::UnitOrZero(forwardDirection)) > kInFront;
}

// The first of equally near points wins, and an empty route gives the origin.
Vec3 NavigatorModel::ClosestNodeOnPath() const {
    Vec3 best{0};
    float bestDistance = kInfinity;
    for (const Vec3& point : navigationPath) {
        const float distance = glm::distance(point, currentPosition);
        if (distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

// Measures to the route's points, not to the lines between them: midway between two points 20 m
// apart the result is 10 even on the road, so wanderDistance has to allow for such gaps. An empty
// route gives infinity.
float NavigatorModel::DistancefromTarget() const {
    float best = kInfinity;
    for (const Vec3& point : navigationPath) best = std::min(best, glm::distance(point, currentPosition));
    return best;
}

float NavigatorModel::DirectionFromTarget() const {
    return Tracker::AngleToTarget(currentPosition, targetPosition, _currentDirection);
}

// The view.

void NavigatorView::SetStartPoint(Object& start) {
    startPoint = &start;
    // Reaches the derived view's override; the base version throws, so each concrete view must
    // supply its own.
    UpdatePositions();
}

void NavigatorView::SetEndPoint(Object& end) {
    endPoint = &end;
    UpdatePositions();
}

void NavigatorView::ShowPath(bool) {
    throw std::logic_error("NavigatorView::ShowPath is not implemented");
}

void NavigatorView::UpdatePositions() {
    throw std::logic_error("NavigatorView::UpdatePositions is not implemented");
}

// The controller.

NavigatorController::NavigatorController(NavigatorModel& model, NavigatorView& view)
    : navigatorModel(model), navigatorView(&view), trackerController(model) {
    // The new search carries an empty action. Once BeginSearch accepts it, that replaces the
    // caller's onPathFound, so a reroute does not report completion again.
    model.OnWentOffTrack = {*this, [this] { FindNavigationPath(); }};
    view.ShowPath(false);
}

bool NavigatorController::BeginSearch(Action OnPathFound) {
    if (navigatorModel.isStartEndCloseEnough()) {
        Log("Already reached the end");
        return false;
    }
    // While a search is running the first caller's action is kept and the new one is dropped.
    if (isFindingPath) return false;
    isFindingPath = true;
    // The old route disappears during the search. For the checkpoint view this also stops Update
    // from refreshing the model's positions until ShowPath turns it on again.
    if (navigatorView) navigatorView->ShowPath(false);
    onPathFound = std::move(OnPathFound);
    Log("Finding Path...");
    return true;
}

void NavigatorController::FindNavigationPath(Action OnPathFound) {
    BeginSearch(std::move(OnPathFound));
}

Vec3 NavigatorController::GetClosestNodePositionInFrontAndInProperLane() const {
    Vec3 result = navigatorModel.startPosition;
    const RoadGraphPathFinder* finder = RoadGraphPathFinder::instance.Get();
    if (!finder || !finder->graph) return result;
    const RoadGraph& graph = *finder->graph;
    float best = std::numeric_limits<float>::infinity();
    int chosen = -1;
    Log(Format("Getting Closest Node , Nodes Count:{0}", graph.nodes.size()));
    for (const RoadGraph::Node& node : graph.nodes) {
        const float distance = glm::distance(navigatorModel.startPosition, node.position);
        // A node lowers the best distance only after passing all the tests. With a minimum of 5 m
        // and nodes at 3, 8 and 12 m, the first is too near; if the one at 8 m has no road leading
        // the car's way, the one at 12 m can still be chosen.
        if (distance < best && distance > navigatorModel.minimumNodeDetectDistance &&
            navigatorModel.IsPointInFrontOfStartPosition(node.position) &&
            RoadGraphExtensions::AreAnyNodeConnectionsAlignedWithGivenDirection(
                graph, node.id, navigatorModel.forwardDirection, kLaneAngleLimit)) {
            best = distance;
            chosen = node.id;
            result = node.position;
        }
    }
    Log(Format("Found closest point in front: \nStartPoint:{0} \nClosePoint: {1}_{2}",
               Format("({0}, {1}, {2})", navigatorModel.startPosition.x, navigatorModel.startPosition.y,
                      navigatorModel.startPosition.z),
               chosen, Format("({0}, {1}, {2})", result.x, result.y, result.z)));
    return result;
}

void NavigatorController::StopTracking() {
    // A stop also sets REACHED, so this state alone does not tell an arrival from a cancelled
    // route.
    navigatorModel.SetState(Tracker::Status::REACHED);
    trackerController.StopTracking();
    if (navigatorView) navigatorView->ShowPath(false);
}

void NavigatorController::Log(std::string_view message) {
    LogInfo("DYNAMIC NAVIGATION: " + std::string(message));
}

// The member hides the engine's function of the same name, so the call below needs the leading
// colons; without them it would call itself.
void NavigatorController::LogError(std::string_view message) {
    ::LogError("DYNAMIC NAVIGATION: " + std::string(message));
}

}  // namespace Navigator
