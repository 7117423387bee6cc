#include "game/navigation/routing/dynamic_arrows.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/navigation/routing/model_assets.h"

namespace {

// A chevron is drawn self-lit, so that a building's shadow, the night or a grey sky leave it as bright as the sun
// does, and flat on the road. Seen from the chase camera the road is so foreshortened that what counts at 50 to 80 m
// is a chevron's stroke along the road, so strokes are long; its width stays inside a lane, clear of the lines
// between lanes.
constexpr float kLift = 0.05f;          ///< Metres above the way, clear of the road's markings.
constexpr float kChevronLength = 2.8f;  ///< Metres from the tip to the back of the wings.
constexpr float kChevronWidth = 3.f;    ///< Metres across the wings.
constexpr float kStroke = 1.4f;         ///< Metres along the road.
constexpr float kEdge = 0.4f;           ///< Metres of the bright leading band of the stroke.
constexpr int kDepthBias = 2;           ///< Over the road's markings, which lie a step above the asphalt.

// Far chevrons grow, up to nearly twice as long, so that a turn 50 to 80 m ahead still shows as a bright stroke a few
// pixels tall; near the car they keep their size.
constexpr float kGrowFrom = 20;  ///< Metres ahead of the car.
constexpr float kGrowTo = 75;    ///< Metres ahead of the car.
constexpr float kMostGrowth = 1.7f;
/// The share of the growth along the road that is also taken across it: the wings stay in the lane.
constexpr float kWidthGrowth = 0.2f;

const Color kChevronBody = Color::Hex(0xff9f0a);
const Color kChevronEdge = Color::Hex(0xffe27a);

constexpr float kLeadClearance = 6;  ///< Metres from the car's middle to the first tip, clear of its nose.
constexpr float kLeadEnd = 2;        ///< Metres before the route's first point where the chevrons from the car end.

float WayLength(const std::vector<Vec3>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

float ChevronGrowth(float aheadOfCar) {
    return 1 + (kMostGrowth - 1) * glm::smoothstep(kGrowFrom, kGrowTo, aheadOfCar);
}

const MaterialPtr& ChevronMaterial() {
    static const MaterialPtr material = [] {
        MaterialPtr unlit = Material::Unlit();
        unlit->depthBias = kDepthBias;
        return unlit;
    }();
    return material;
}

/// One wing from its outer back corner to the tip, in two bands: the bright edge in front, the body behind.
void Wing(MeshBuilder& mesh, Vec3 tip, Vec3 wing, Vec3 forward, float grown, bool left) {
    const auto band = [&](float from, float to, Color color) {
        mesh.color = color;
        const Vec3 a = wing + forward * from, b = tip - forward * from;
        const Vec3 c = tip - forward * to, d = wing + forward * to;
        // Faces up whichever side the wing lies on.
        if (left) {
            mesh.Quad(a, b, c, d);
        } else {
            mesh.Quad(d, c, b, a);
        }
    };
    const float stroke = kStroke * grown, edge = kEdge * grown;
    band(stroke - edge, stroke, kChevronEdge);
    band(0, stroke - edge, kChevronBody);
}

/// `forward` runs along the road, up and down its slope, so that the chevron lies on it; `right` is level. `grown`
/// stretches the chevron along the road, and a little across.
void Chevron(MeshBuilder& mesh, Vec3 tip, Vec3 forward, Vec3 right, float grown) {
    const Vec3 back = tip - forward * (kChevronLength * grown);
    const float halfWidth = kChevronWidth / 2 * (1 + (grown - 1) * kWidthGrowth);
    Wing(mesh, tip, back - right * halfWidth, forward, grown, true);
    Wing(mesh, tip, back + right * halfWidth, forward, grown, false);
}

}  // namespace

DynamicArrowModel* DynamicArrowModel::Load(std::string_view path) {
    return model_assets::Load<DynamicArrowModel>(path);
}

void DynamicArrowModel::AuthorShipped() {
    // The road copy draws a long run of chevrons that lead into each turn; the minimap copy draws the whole way.
    auto author = [](auto model, int drawPoints, float height) {
        model->distanceMargin = 10;
        model->wanderDistance = 25;
        model->directionFromTargetLimit = 100;
        model->wanderTime = 3;
        model->arrowDrawPoints = drawPoints;
        model->PathFindFrameLimit = 2000;
        model->heightOffset = height;
        return model;
    };
    if (!model_assets::Find(DynamicArrowModel::ResourcePath))
        model_assets::Author(DynamicArrowModel::ResourcePath, author(std::make_unique<DynamicArrowModel>(), 24, 0.07f));
    if (!model_assets::Find(DynamicArrowModel_Minimap::ResourcePath))
        model_assets::Author(DynamicArrowModel_Minimap::ResourcePath,
                             author(std::make_unique<DynamicArrowModel_Minimap>(), 100000, 0));
}

void DynamicArrowModel::Init(bool includeStartPos) {
    includeStartPosition = includeStartPos;
    NavigatorModel::Init();
}

void DynamicArrowModel::SetStartPosition(Vec3 point) {
    if (glm::distance(startPosition, point) <= updateDistanceMargin) return;
    OnStartPositionChanged();
    startPosition = point;
    if (isStartEndCloseEnough()) OnEndPositionReached();
    if (isReachedToPoint(targetPosition) && Tracker::PointsDiffer(targetPosition, endPosition)) {
        OnTargetReached(targetPosition);
        return;
    }
    const Vec3 closest = ClosestNodeOnPath();
    if (Tracker::PointsDiffer(closest, Vec3(0)) && isReachedToPoint(closest) &&
        Tracker::PointsDiffer(closest, endPosition))
        OnTargetReached(closest);
}

// The view.

void DynamicArrowView::SetNavigatorModel(Navigator::NavigatorModel& model) {
    NavigatorView::SetNavigatorModel(model);
    arrowModel = static_cast<DynamicArrowModel*>(&model);
}

void DynamicArrowView::SetRenderPath(std::vector<Vec3> path) {
    _renderPath = std::move(path);
    ConfigureRenderPath();
}

void DynamicArrowView::SetStartPoint(Object& start) {
    forwardDirection = start.Forward();
    NavigatorView::SetStartPoint(start);
}

void DynamicArrowView::RegisterTemplates() {
    if (HasTemplate("Arrows")) return;
    RegisterTemplate("Arrows", [](Object& root) { root.Add<DynamicArrowView>(); });
    RegisterTemplate("Arrows_minimap", [](Object& root) { root.Add<DynamicArrowView_Minimap>(); });
}

void DynamicArrowView::ShowPath(bool toShow) {
    isRendering = toShow;
    if (ShowEndPointEvent) ShowEndPointEvent(toShow);
    positionCount = toShow ? static_cast<int>(pathToDraw.size()) : 0;
    if (drawsOnRoad) DrawChevrons();
}

std::pair<Vec3, Vec3> DynamicArrowView::GetStartPoints() const {
    const Vec3 car = startPoint ? startPoint->Position() : Vec3(0);
    return {car, car + forwardDirection * (arrowModel ? arrowModel->forwardHeadOffset : 0)};
}

void DynamicArrowView::ConfigureRenderPath() {
    if (!arrowModel) return;
    pathToDraw.clear();
    const size_t count = static_cast<size_t>(std::max(0, arrowModel->arrowDrawPoints));
    if (arrowModel->includeStartPosition) {
        const auto [car, head] = GetStartPoints();
        pathToDraw = {car, head};
        if (_renderPath.size() >= 2) {
            const size_t last = _renderPath.size() > count ? count : _renderPath.size() - 1;
            pathToDraw.insert(pathToDraw.end(), _renderPath.begin() + 1, _renderPath.begin() + 1 + last);
        }
    } else {
        pathToDraw.assign(_renderPath.begin(), _renderPath.begin() + std::min(count, _renderPath.size()));
    }
    LogInfo("DYNAMIC ARROW:- configuring render path");
    for (Vec3& point : pathToDraw) point += kUp * arrowModel->heightOffset;
}

void DynamicArrowView::UpdatePositions() {
    if (!arrowModel || !startPoint || !endPoint) return;
    arrowModel->forwardDirection = forwardDirection = startPoint->Forward();
    arrowModel->SetStartPosition(startPoint->Position());
    arrowModel->SetEndPosition(endPoint->Position());
    arrowModel->SetCurrentPosition(startPoint->Position());
    arrowModel->_currentDirection = startPoint->Forward();
}

void DynamicArrowView::UpdateRenderPathPoints() {
    if (!arrowModel || !arrowModel->includeStartPosition || !Tracker::PointsDiffer(forwardDirection, Vec3(0)) ||
        positionCount < 2 || pathToDraw.size() < 2 || !startPoint)
        return;
    const auto [car, head] = GetStartPoints();
    pathToDraw[0] = car;
    pathToDraw[1] = head;
}

void DynamicArrowView::Update() {
    if (!isRendering) return;
    UpdatePositions();
    UpdateRenderPathPoints();
    if (drawsOnRoad) DrawLeadChevrons();
}

void DynamicArrowView::SetDrawnOnRoad(bool drawn) {
    drawsOnRoad = drawn;
    if (drawn) {
        DrawChevrons();
        return;
    }
    if (chevrons) Destroy(*chevrons);
    chevrons = nullptr;
    if (leadChevrons) leadChevrons->SetActive(false);
}

void DynamicArrowView::DrawChevrons() {
    if (chevrons) Destroy(*chevrons);
    chevrons = nullptr;
    if (!isRendering || !arrowModel) {
        if (leadChevrons) leadChevrons->SetActive(false);
        return;
    }
    // The drawn line: from the car by its head point when the start is included (that stretch follows the car and
    // is laid again each frame), and on along the route, which stays put while the car drives.
    const size_t lead = LeadPoints();
    if (pathToDraw.size() > lead) {
        const auto from = pathToDraw.begin() + static_cast<std::ptrdiff_t>(lead > 0 ? lead - 1 : 0);
        const std::vector<Vec3> fromCar(pathToDraw.begin(), from + 1);
        chevrons = AddRouteChevrons(Self(), std::vector<Vec3>(from, pathToDraw.end()),
                                    {.spacing = kChevronSpacing, .aheadOfCar = WayLength(fromCar)});
    }
    DrawLeadChevrons();
}

size_t DynamicArrowView::LeadPoints() const {
    return arrowModel && arrowModel->includeStartPosition ? std::min<size_t>(3, pathToDraw.size()) : 0;
}

void DynamicArrowView::DrawLeadChevrons() {
    const size_t lead = LeadPoints();
    if (lead < 2 || positionCount < 2) {
        if (leadChevrons) leadChevrons->SetActive(false);
        return;
    }
    const std::vector<Vec3> points(pathToDraw.begin(), pathToDraw.begin() + static_cast<std::ptrdiff_t>(lead));
    // Laid again only when the car or the route has moved.
    if (leadChevrons && leadChevrons->IsActive() && points == leadDrawn) return;
    leadDrawn = points;
    // The first chevron lies ahead of the car's nose, and the last leaves room for the route's first.
    MeshPtr mesh = RouteChevronMesh(
        points, points.front(),
        {.spacing = kChevronSpacing, .firstTip = kLeadClearance, .aheadOfCar = 0, .endClearance = kLeadEnd});
    if (!leadChevrons) {
        leadChevrons = &Self().AddChild("LeadChevrons");
        AddMesh(*leadChevrons, mesh, ChevronMaterial()).castsShadows = false;
    } else {
        leadChevrons->Get<MeshRenderer>()->mesh = std::move(mesh);
    }
    leadChevrons->SetActive(true);
    leadChevrons->SetPosition(points.front());
}

MeshPtr RouteChevronMesh(const std::vector<Vec3>& points, Vec3 origin, const ChevronRun& run) {
    MeshBuilder mesh;
    const float last = WayLength(points) - run.endClearance;
    float next = run.firstTip, walked = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1], to = points[i];
        const float length = glm::distance(from, to);
        if (length <= 0) continue;
        const Vec3 forward = (to - from) / length;
        const Vec3 flat = Tracker::UnitOrZero({forward.x, 0, forward.z});
        const Vec3 right{flat.z, 0, -flat.x};
        for (; next < walked + length && next <= last; next += run.spacing) {
            const float grown = run.aheadOfCar < 0 ? 1 : ChevronGrowth(run.aheadOfCar + next);
            Chevron(mesh, from + forward * (next - walked) + kUp * kLift - origin, forward, right, grown);
        }
        walked += length;
    }
    return mesh.Build();
}

Ref<Object> AddRouteChevrons(Object& parent, const std::vector<Vec3>& points, const ChevronRun& run) {
    if (points.size() < 2) return nullptr;
    // The mesh stands at the start of the chevrons, so that it is judged near or far from where it lies.
    const Vec3 origin = points.front();
    Object& chevrons = parent.AddChild("Chevrons");
    chevrons.SetPosition(origin);
    MeshRenderer& renderer = AddMesh(chevrons, RouteChevronMesh(points, origin, run), ChevronMaterial());
    renderer.castsShadows = false;
    renderer.drawDistance = 250;
    return &chevrons;
}

// The controller.

DynamicArrowController::DynamicArrowController(DynamicArrowModel& model, DynamicArrowView& view)
    : NavigatorController(model, view), arrowModel(model) {
    model.OnTargetReached = {*this, &DynamicArrowController::UpdateRenderPath};
    if (RoadGraphPathFinder::instance) RoadGraphPathFinder::instance->searchBudget = model.PathFindFrameLimit;
}

void DynamicArrowController::FindNavigationPath(Action OnPathFound) {
    BeginSearch(std::move(OnPathFound));
    if (!RoadGraphPathFinder::instance) return;
    RoadGraphPathFinder::instance->Request(GetClosestNodePositionInFrontAndInProperLane(), arrowModel.endPosition,
                                           {*this, &DynamicArrowController::FindPathCallback}, true,
                                           arrowModel.DebugMode());
}

bool DynamicArrowController::CheckIfNodeIsAheadOfPoint(Vec3 lastNode, Vec3 prevNode, Vec3 point) {
    const float dot = glm::dot(Tracker::UnitOrZero(lastNode - prevNode), Tracker::UnitOrZero(lastNode - point));
    Log(Format("Last node is ahead of target:{0}", dot));
    return dot > 0.2f;
}

std::vector<Vec3> DynamicArrowController::GetPathWithEndPoint(std::vector<Vec3> path, Vec3 endPoint,
                                                              float footThreshold) {
    Vec3 lastRemoved = path.empty() ? endPoint : path.back();
    while (path.size() >= 2) {
        const Vec3 last = path.back(), previous = path[path.size() - 2];
        Vec3 direction = Tracker::UnitOrZero(last - previous);
        if (CheckIfNodeIsAheadOfPoint(last, previous, endPoint)) {
            lastRemoved = last;
            path.pop_back();
            continue;
        }
        if (Tracker::PointsDiffer(lastRemoved, last)) direction = Tracker::UnitOrZero(lastRemoved - last);
        const float along = glm::dot(endPoint - last, direction);
        if (along > footThreshold) path.push_back(last + direction * along);
        break;
    }
    path.push_back(endPoint);
    return path;
}

void DynamicArrowController::FindPathCallback(const RoadGraphPathFinder::Result& waypoints) {
    if (!waypoints) {
        isFindingPath = false;
        return;
    }
    arrowModel.navigationPath =
        GetPathWithEndPoint(*waypoints, arrowModel.endPosition, arrowModel.FootPointThreshold());
    if (navigatorView) {
        View().SetRenderPath(arrowModel.navigationPath);
        View().ShowPath(true);
    }
    arrowModel.targetPosition = arrowModel.ClosestNodeOnPath();
    trackerController.StartTracking();
    isFindingPath = false;
    if (onPathFound) onPathFound();
}

void DynamicArrowController::UpdateRenderPath(Vec3 targetPosition) {
    const std::vector<Vec3>& path = arrowModel.navigationPath;
    if (isFindingPath || path.empty() || arrowModel.isStartEndCloseEnough()) return;
    const auto found = std::ranges::find(path, targetPosition);
    if (found == path.end()) {
        Log("Target reached Index - -1");
        return;
    }
    const size_t reached = static_cast<size_t>(found - path.begin());
    Log(Format("Target reached Index - {0}", reached));
    size_t next = reached;
    while (arrowModel.isReachedToPoint(path.at(next)) && next + 1 < path.size()) ++next;
    Log(Format("Target reached Index - {0} \nNextIndex: {1}", reached, next));
    if (next == reached) return;
    arrowModel.targetPosition = path.at(next);
    if (navigatorView) {
        View().SetRenderPath(std::vector<Vec3>(path.begin() + static_cast<std::ptrdiff_t>(next), path.end()));
        View().ShowPath(true);
    }
}
