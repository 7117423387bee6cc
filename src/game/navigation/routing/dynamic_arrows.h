#pragma once

#include <string_view>

#include "game/navigation/routing/navigator.h"
#include "game/navigation/routing/road_graph.h"

/// The settings of a route drawn as an arrow line, on the road or on the minimap. Loaded once by name and shared.
class DynamicArrowModel : public Navigator::NavigatorModel {
public:
    static constexpr std::string_view ResourcePath = "ArrowModel";
    /// The shipped model of that name ("ArrowModel" or "ArrowModel_minimap"), or null.
    static DynamicArrowModel* Load(std::string_view path);

    int PathFindFrameLimit = 50;   ///< Expanded nodes a frame.
    int arrowDrawPoints = 3;       ///< Route points drawn after the car.
    float heightOffset = 1;        ///< Metres above the route.
    float forwardHeadOffset = 10;  ///< Metres from the car to the line's head point.
    bool includeStartPosition = true;
    /// Metres further along the road that the destination must lie than the route's last node before the route runs on
    /// to its foot point: 1 on the road, 0.6 on the minimap.
    float footPointThreshold = 1;

    void Init(bool includeStartPos);
    void SetStartPosition(Vec3 point) override;
};

/// Draws the route ahead of the car: on the road as chevrons, or for the minimap as the points it paints.
class DynamicArrowView : public Navigator::NavigatorView {
public:
    static constexpr float kChevronSpacing = 5;  ///< Metres.

    bool drawsOnRoad = true;
    bool isRendering = false;
    std::vector<Vec3> renderPath;  ///< The route still ahead.
    Vec3 forwardDirection{0};
    std::vector<Vec3> pathToDraw;  ///< What the line shows.
    DynamicArrowModel* arrowModel = nullptr;

    void SetNavigatorModel(Navigator::NavigatorModel& model) override;
    void SetRenderPath(std::vector<Vec3> path) override;
    void SetStartPoint(Object& start) override;
    void SetEndPoint(Object& end) override;
    void ShowPath(bool toShow = true) override;
    void UpdatePositions() override;

    void Update() override;

private:
    void ConfigureRenderPath();
    void UpdateRenderPathPoints();
    std::pair<Vec3, Vec3> GetStartPoints() const;
    void DrawChevrons();

    Ref<Object> chevrons;
};

/// Lays amber chevrons along a way on the road, every `spacing` metres, under a new child of `parent`; none for fewer
/// than two points.
Ref<Object> AddRouteChevrons(Object& parent, const std::vector<Vec3>& points, float spacing = 5);

/// Asks the road graph for a way from a node ahead of the car to the destination, completes it up to the destination
/// and cuts the drawn route back as the car reaches its points.
class DynamicArrowController : public Navigator::NavigatorController {
public:
    DynamicArrowController(DynamicArrowModel& model, DynamicArrowView& view);

    DynamicArrowModel& arrowModel;

    void FindNavigationPath(Action OnPathFound = {}) override;
    void FindPathCallback(const RoadGraphPathFinder::Result& waypoints);
    void UpdateRenderPath(Vec3 targetPosition);
    Vec3 GetClosestNodePositionInFrontAndInProperLane() const;
    /// Drops route nodes beyond `endPoint` and appends it, by way of its foot point on the last stretch when it lies
    /// further along.
    static std::vector<Vec3> GetPathWithEndPoint(std::vector<Vec3> path, Vec3 endPoint, float footThreshold);
    static bool CheckIfNodeIsAheadOfPoint(Vec3 lastNode, Vec3 prevNode, Vec3 point);

private:
    DynamicArrowView& View() const { return static_cast<DynamicArrowView&>(*navigatorView); }
};
