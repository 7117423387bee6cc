/*
 * Guides the car with a single marker that moves along a found route. While the path is showing,
 * each update copies the car's and the destination's positions into the model, whose start setter
 * notices when the car reaches the target and fires OnTargetReached. The controller answers by
 * choosing the next checkpoint on navigationPath, storing it as the target and handing the view
 * the rest of the route. The view turns that remainder into a marker pose and a compass target. A
 * search result comes in through FindPathCallback and sets up the same state from the first route
 * point.
 */
#include "game/navigation/routing/dynamic_checkpoints.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/physics/physics.h"
#include "game/navigation/compass.h"

namespace {

constexpr float kGroundRayLift = 5;      ///< Metres above the checkpoint from which the ground is sought.
// With the lift of 5, ground is found from 5 m above the checkpoint down to 95 m below it.
constexpr float kGroundRayLength = 100;  ///< Metres.

}  // namespace

// The model.

void DynamicCheckpointsModel::SetStartPosition(Vec3 point) {
    // The comparison is with the last stored start, so small moves add up: with a margin of 1, a
    // move of 0.6 m is dropped and a second one in the same direction gets through at 1.2 m. The
    // reach tests below wait for that too.
    if (glm::distance(startPosition, point) <= updateDistanceMargin) return;
    // Listeners still read the old start here, while both reach tests below measure from the new
    // one and so must follow the assignment.
    OnStartPositionChanged();
    startPosition = point;
    if (isStartEndCloseEnough()) OnEndPositionReached();
    // A target that coincides with the destination has no next checkpoint; arriving there is
    // reported by OnEndPositionReached alone.
    if (isReachedToPoint(targetPosition) && Tracker::PointsDiffer(targetPosition, endPosition))
        OnTargetReached(targetPosition);
}

// The view.

void DynamicCheckpointsView::SetNavigatorModel(Navigator::NavigatorModel& model) {
    NavigatorView::SetNavigatorModel(model);
    // The cast is unchecked, so this view must be given a DynamicCheckpointsModel.
    checkpointsModel = static_cast<DynamicCheckpointsModel*>(&model);
}

void DynamicCheckpointsView::SetRenderPath(std::vector<Vec3> path) {
    renderPath = std::move(path);
    // The path must be stored first, since the range test, the marker's position and its rotation
    // are all worked out from renderPath.
    ConfigureCheckPointsBasedOnRenderPath();
}

void DynamicCheckpointsView::ShowPath(bool toShow) {
    isRendering = toShow;
    ShowCheckPoint(toShow);
    ShowCheckPointArrow(toShow);
}

void DynamicCheckpointsView::ShowCheckPoint(bool toShow) {
    if (checkPointVisual) checkPointVisual->SetActive(toShow);
}

void DynamicCheckpointsView::ShowCheckPointArrow(bool toShow) {
    if (Compass::Instance) Compass::Instance->ToggleCompass(toShow);
}

void DynamicCheckpointsView::UpdatePositions() {
    // On a first start SetStartPoint alone changes nothing in the model; the SetEndPoint that
    // follows makes the first real update.
    if (!checkpointsModel || !startPoint || !endPoint) return;
    checkpointsModel->forwardDirection = startPoint->Forward();
    checkpointsModel->SetStartPosition(startPoint->Position());
    // SetEndPosition tests arrival from the stored start position, so the start goes in first.
    checkpointsModel->SetEndPosition(endPoint->Position());
    checkpointsModel->SetCurrentPosition(startPoint->Position());
    checkpointsModel->_currentDirection = startPoint->Forward();
}

void DynamicCheckpointsView::Update() {
    if (isRendering) UpdatePositions();
}

// Counts route points, not metres: with a spacing of 5, a remainder of 5 points is within range
// and one of 6 is not. An empty route counts as within range. A negative spacing is raised to 0
// before the cast, as it would otherwise become a huge unsigned number.
bool DynamicCheckpointsView::IsEndPointWithinRange() const {
    return checkpointsModel &&
           static_cast<size_t>(std::max(0, checkpointsModel->CheckPointSpacing())) >= renderPath.size();
}

Vec3 DynamicCheckpointsView::GetCheckpointPosition() const {
    return renderPath.empty() ? Vec3(0) : renderPath.front();
}

Quat DynamicCheckpointsView::GetCheckpointRotation() const {
    // One point gives no direction, so the marker keeps the identity rotation.
    if (renderPath.size() < 2) return Quat(1, 0, 0, 0);
    return LookRotation(renderPath[1] - renderPath[0], kUp);
}

void DynamicCheckpointsView::SetupCheckpoint(Vec3 checkPointPosition, Quat checkPointRotation) {
    physics::Filter ground;
    ground.layers = LayerMask("Terrain And Road");
    // When the ray finds no ground, the marker keeps the route point's own height.
    if (const auto hit = physics::Raycast(checkPointPosition + kUp * kGroundRayLift, -kUp, kGroundRayLength, ground))
        checkPointPosition.y = hit->point.y;
    if (checkPointVisual) checkPointVisual->SetPose({checkPointPosition, checkPointRotation});
}

void DynamicCheckpointsView::SetupCheckPointArrow(Object* target) {
    if (Compass::Instance && target) Compass::Instance->LookAtTarget(*target);
}

void DynamicCheckpointsView::ConfigureCheckPointsBasedOnRenderPath() {
    Log("updating checkpoint view");
    if (!checkpointsModel) return;
    if (IsEndPointWithinRange()) {
        ShowCheckPoint(false);
        SetupCheckPointArrow(endPoint.Get());
        if (ShowEndPointEvent) ShowEndPointEvent(true);
        return;
    }
    if (ShowEndPointEvent) ShowEndPointEvent(false);
    // The marker is posed before the compass is aimed at it, so the compass gets it in its new
    // place.
    SetupCheckpoint(GetCheckpointPosition(), GetCheckpointRotation());
    SetupCheckPointArrow(checkPointVisual.Get());
}

void DynamicCheckpointsView::Log(std::string_view message) {
    LogInfo("DYNAMIC CHECKPOINT VIEW: " + std::string(message));
}

// The controller.

DynamicCheckpointsController::DynamicCheckpointsController(DynamicCheckpointsModel& model, DynamicCheckpointsView& view)
    : NavigatorController(model, view), checkpointsModel(model) {
    // The model's Init empties this listener, so Init has to run before the controller is built,
    // as BuildCheckpoints does.
    model.OnTargetReached = {*this, &DynamicCheckpointsController::UpdateRenderPath};
}

void DynamicCheckpointsController::FindNavigationPath(Action OnPathFound) {
    BeginSearch(std::move(OnPathFound));
    if (!RoadGraphPathFinder::instance) return;
    RoadGraphPathFinder::instance->Request(GetClosestNodePositionInFrontAndInProperLane(), checkpointsModel.endPosition,
                                           {*this, &DynamicCheckpointsController::FindPathCallback}, true,
                                           checkpointsModel.DebugMode());
}

void DynamicCheckpointsController::FindPathCallback(const RoadGraphPathFinder::Result& waypoints) {
    if (!waypoints) {
        // A failed search leaves the earlier navigationPath in place and does not run onPathFound;
        // clearing the flag lets BeginSearch accept another search.
        isFindingPath = false;
        LogError("No Path");
        return;
    }
    Log("Path Found");
    checkpointsModel.navigationPath = *waypoints;
    if (navigatorView) {
        View().SetRenderPath(checkpointsModel.navigationPath);
        View().ShowPath(true);
    }
    // The target is an exact copy of a route point because UpdateRenderPath later looks it up by
    // equality.
    checkpointsModel.SetTargetPosition(checkpointsModel.navigationPath.front());
    trackerController.StartTracking();
    // Held until the model's target and the view agree on the new route, since UpdateRenderPath
    // does nothing while it is set.
    isFindingPath = false;
    if (onPathFound) onPathFound();
}

void DynamicCheckpointsController::UpdateRenderPath(Vec3 targetPosition) {
    const std::vector<Vec3>& path = checkpointsModel.navigationPath;
    if (isFindingPath || path.empty() || checkpointsModel.isStartEndCloseEnough()) return;
    // Finds the first equal point, so a route that passes the same spot twice resumes from the
    // earlier pass. A target that is not on the current route gives -1 and is ignored.
    const auto found = std::ranges::find(path, targetPosition);
    const long reached = found == path.end() ? -1 : static_cast<long>(found - path.begin());
    Log(Format("Target reached Index - {0}", reached));
    if (reached < 0) return;
    // At least 1, because a step of 0 would keep the loop below on a reached point for ever.
    const size_t spacing = static_cast<size_t>(std::max(1, checkpointsModel.CheckPointSpacing()));
    // Skips checkpoints the car is already near, without stepping past the route's end. With 12
    // points and a spacing of 5, reaching index 0 moves on to 5, and reaching 5 moves on to 10;
    // from 10 the next would be 15, so it stays.
    size_t next = static_cast<size_t>(reached);
    while (checkpointsModel.isReachedToPoint(path.at(next)) && next + spacing < path.size()) next += spacing;
    Log(Format("Target reached Index - {0} \nNextIndex: {1}", reached, next));
    // No further checkpoint fits on the route, so the target and the view are left as they are.
    if (next == static_cast<size_t>(reached)) return;
    checkpointsModel.SetTargetPosition(path.at(next));
    if (navigatorView)
        View().SetRenderPath(std::vector<Vec3>(path.begin() + static_cast<std::ptrdiff_t>(next), path.end()));
}
