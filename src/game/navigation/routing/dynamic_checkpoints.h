#pragma once

#include <string_view>

#include "game/navigation/routing/navigator.h"
#include "game/navigation/routing/road_graph.h"

/// The settings of a route shown as one checkpoint marker some points ahead of the car, with the compass aimed at
/// it. Loaded once by name and shared.
class DynamicCheckpointsModel : public Navigator::NavigatorModel {
public:
    static constexpr std::string_view ResourcePath = "CheckPointModel";

    int checkPointSpacing = 5;  ///< Route points from one checkpoint to the next.

    int CheckPointSpacing() const { return checkPointSpacing; }
    /// Only the tracker's target counts as reached; there is no fall-back to the nearest route point.
    void SetStartPosition(Vec3 point) override;
};

/// Stands the checkpoint marker on the road at the first point of the remaining route, turned along it, and aims the
/// compass at it; once the rest of the route is short, the marker goes and the compass aims at the destination.
/// `renderPath` is the remaining route from the current checkpoint on.
class DynamicCheckpointsView : public Navigator::NavigatorView {
public:
    Ref<Object> checkPointVisual;
    DynamicCheckpointsModel* checkpointsModel = nullptr;
    bool isRendering = false;

    void SetNavigatorModel(Navigator::NavigatorModel& model) override;
    void SetRenderPath(std::vector<Vec3> path) override;
    void ShowPath(bool toShow = true) override;
    void UpdatePositions() override;
    void ShowCheckPoint(bool toShow);

    bool IsEndPointWithinRange() const;
    Vec3 GetCheckpointPosition() const;
    Quat GetCheckpointRotation() const;
    /// Puts the marker on the "Terrain And Road" layer under the point, ignoring cars and everything else.
    void SetupCheckpoint(Vec3 checkPointPosition, Quat checkPointRotation);
    void SetupCheckPointArrow(Object* target);
    void ShowCheckPointArrow(bool toShow);

    static void Log(std::string_view message);

    void Update() override;

private:
    void ConfigureCheckPointsBasedOnRenderPath();
};

/// Asks the road graph for a route, shows its first point as the checkpoint, and moves the checkpoint on by
/// `checkPointSpacing` points each time the car reaches it.
class DynamicCheckpointsController : public Navigator::NavigatorController {
public:
    DynamicCheckpointsController(DynamicCheckpointsModel& model, DynamicCheckpointsView& view);

    DynamicCheckpointsModel& checkpointsModel;

    void FindNavigationPath(Action OnPathFound = {}) override;
    void FindPathCallback(const RoadGraphPathFinder::Result& waypoints);
    void UpdateRenderPath(Vec3 targetPosition);

private:
    DynamicCheckpointsView& View() const { return static_cast<DynamicCheckpointsView&>(*navigatorView); }
};
