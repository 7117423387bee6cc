#pragma once

#include <string_view>

#include "engine/render/mesh.h"
#include "game/navigation/routing/navigator.h"
#include "game/navigation/routing/road_graph.h"

/// The settings of a route drawn as an arrow line, on the road or on the minimap. Loaded once by name and shared.
class DynamicArrowModel : public Navigator::NavigatorModel {
public:
    static constexpr std::string_view ResourcePath = "ArrowModel";
    /// The shipped model of that name ("ArrowModel" or "ArrowModel_minimap"), or null.
    static DynamicArrowModel* Load(std::string_view path);
    /// Authors the two shipped models, unless they already are.
    static void AuthorShipped();

    int PathFindFrameLimit = 50;   ///< Expanded nodes a frame.
    int arrowDrawPoints = 3;       ///< Route points drawn after the car.
    float heightOffset = 1;        ///< Metres above the route.
    float forwardHeadOffset = 10;  ///< Metres from the car to the line's head point.
    bool includeStartPosition = true;

    /// Metres further along the road that the destination must lie than the route's last node before the route runs on
    /// to its foot point.
    virtual float FootPointThreshold() const { return 1; }

    void Init(bool includeStartPos);
    void SetStartPosition(Vec3 point) override;
};

/// The minimap's copy: its route runs on to the destination's foot point sooner.
class DynamicArrowModel_Minimap : public DynamicArrowModel {
public:
    static constexpr std::string_view ResourcePath = "ArrowModel_minimap";
    float FootPointThreshold() const override { return 0.6f; }
};

/// Draws the route ahead of the car on the road, as chevrons along the remaining route. `pathToDraw` is the line as
/// handed over: the car, a head point ahead of it and the next route points.
class DynamicArrowView : public Navigator::NavigatorView {
public:
    static constexpr float kChevronSpacing = 5;  ///< Metres.

    /// Registers the templates "Arrows" and "Arrows_minimap", unless they already are.
    static void RegisterTemplates();

    bool drawsOnRoad = true;
    bool isRendering = false;
    std::vector<Vec3> _renderPath;  ///< The route still ahead.
    Vec3 forwardDirection{0};
    std::vector<Vec3> pathToDraw;  ///< What the line shows.
    int positionCount = 2;         ///< Points of `pathToDraw` the line shows: 0 while hidden.
    DynamicArrowModel* arrowModel = nullptr;

    void SetNavigatorModel(Navigator::NavigatorModel& model) override;
    void SetRenderPath(std::vector<Vec3> path) override;
    /// Also takes the car's forward direction for the head point.
    void SetStartPoint(Object& start) override;
    void ShowPath(bool toShow = true) override;
    void UpdatePositions() override;

    void Update() override;
    /// Lays the chevrons on the road or takes them away; the route is followed and tracked all the same.
    void SetDrawnOnRoad(bool drawn);

    void ConfigureRenderPath();
    void UpdateRenderPathPoints();
    /// The car point and the head point straight ahead of it.
    std::pair<Vec3, Vec3> GetStartPoints() const;

private:
    void DrawChevrons();
    /// How many points of `pathToDraw` follow the car: the car point, the head point and the next route point.
    size_t LeadPoints() const;
    void DrawLeadChevrons();

    Ref<Object> chevrons, leadChevrons;
    std::vector<Vec3> leadDrawn;
};

/// The minimap's copy: it draws nothing on the road; the map paints its line.
class DynamicArrowView_Minimap : public DynamicArrowView {
public:
    DynamicArrowView_Minimap() { drawsOnRoad = false; }
};

/// Where chevrons fall along a way.
struct ChevronRun {
    float spacing = 5;      ///< Metres from one tip to the next.
    float firstTip = 2.5f;  ///< Metres along the way to the first tip.
    /// Metres that the way starts ahead of the car: chevrons far ahead grow, to be read from afar. Below 0, as for a
    /// way laid once for a whole drive, all keep one size.
    float aheadOfCar = -1;
    float endClearance = 0;  ///< Metres at the end of the way where no tip lies.
};

/// Lays bright, self-lit chevrons along a way on the road, under a new child of `parent`; none for fewer than two
/// points.
Ref<Object> AddRouteChevrons(Object& parent, const std::vector<Vec3>& points, const ChevronRun& run = {});
/// The chevrons of that way, placed relative to `origin`.
MeshPtr RouteChevronMesh(const std::vector<Vec3>& points, Vec3 origin, const ChevronRun& run = {});

/// Asks the road graph for a way from a node ahead of the car to the destination, completes it up to the destination
/// and cuts the drawn route back as the car reaches its points.
class DynamicArrowController : public Navigator::NavigatorController {
public:
    DynamicArrowController(DynamicArrowModel& model, DynamicArrowView& view);

    DynamicArrowModel& arrowModel;

    void FindNavigationPath(Action OnPathFound = {}) override;
    void FindPathCallback(const RoadGraphPathFinder::Result& waypoints);
    void UpdateRenderPath(Vec3 targetPosition);
    /// Drops route nodes beyond `endPoint` and appends it, by way of its foot point on the last stretch when it lies
    /// further along.
    static std::vector<Vec3> GetPathWithEndPoint(std::vector<Vec3> path, Vec3 endPoint, float footThreshold);
    static bool CheckIfNodeIsAheadOfPoint(Vec3 lastNode, Vec3 prevNode, Vec3 point);

private:
    DynamicArrowView& View() const { return static_cast<DynamicArrowView&>(*navigatorView); }
};

/// The minimap's copy, created after the road's, so its search budget is the path finder's.
class DynamicArrowController_Minimap : public DynamicArrowController {
public:
    using DynamicArrowController::DynamicArrowController;
};
