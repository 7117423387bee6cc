#include "game/navigation/routing/dynamic_arrows.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/navigation/routing/model_assets.h"
#include "game/theme/palette.h"

namespace {

constexpr float kLift = 0.07f;          ///< Metres above the road, clear of its markings.
constexpr float kChevronLength = 1.7f;  ///< Metres.
constexpr float kChevronWidth = 2.4f;
constexpr float kStroke = 0.6f;

const MaterialPtr& ChevronMaterial() {
    static const MaterialPtr material = Material::Lit();
    return material;
}

void Chevron(MeshBuilder& mesh, Vec3 tip, Vec3 forward, Vec3 right) {
    const Vec3 back = tip - forward * kChevronLength;
    for (float side : {-1.f, 1.f}) {
        const Vec3 wing = back + right * (side * kChevronWidth / 2);
        const Vec3 inner = wing + forward * kStroke;
        const Vec3 tipInner = tip - forward * kStroke;
        if (side < 0) {
            mesh.Quad(wing, tip, tipInner, inner);
        } else {
            mesh.Quad(inner, tipInner, tip, wing);
        }
    }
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
    arrowModel = static_cast<DynamicArrowModel*>(&model);
}

void DynamicArrowView::SetRenderPath(std::vector<Vec3> path) {
    renderPath = std::move(path);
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
        if (renderPath.size() >= 2) {
            const size_t last = renderPath.size() > count ? count : renderPath.size() - 1;
            pathToDraw.insert(pathToDraw.end(), renderPath.begin() + 1, renderPath.begin() + 1 + last);
        }
    } else {
        pathToDraw.assign(renderPath.begin(), renderPath.begin() + std::min(count, renderPath.size()));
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
    arrowModel->currentDirection = startPoint->Forward();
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
        chevrons = AddRouteChevrons(Self(), std::vector<Vec3>(from, pathToDraw.end()), kChevronSpacing);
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
    MeshPtr mesh = RouteChevronMesh(points, points.front(), kChevronSpacing);
    if (!leadChevrons) {
        leadChevrons = &Self().AddChild("LeadChevrons");
        AddMesh(*leadChevrons, mesh, ChevronMaterial()).castsShadows = false;
    } else {
        leadChevrons->Get<MeshRenderer>()->mesh = std::move(mesh);
    }
    leadChevrons->SetActive(true);
    leadChevrons->SetPosition(points.front());
}

MeshPtr RouteChevronMesh(const std::vector<Vec3>& points, Vec3 origin, float spacing) {
    MeshBuilder mesh;
    mesh.glow = 0.9f;
    mesh.color = theme::kAmber;
    float next = spacing / 2, walked = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1], to = points[i];
        const float length = glm::distance(from, to);
        if (length <= 0) continue;
        const Vec3 forward = (to - from) / length;
        const Vec3 flat = Tracker::UnitOrZero({forward.x, 0, forward.z});
        const Vec3 right{flat.z, 0, -flat.x};
        for (; next < walked + length; next += spacing)
            Chevron(mesh, from + forward * (next - walked) + kUp * kLift - origin, flat, right);
        walked += length;
    }
    return mesh.Build();
}

Ref<Object> AddRouteChevrons(Object& parent, const std::vector<Vec3>& points, float spacing) {
    if (points.size() < 2) return nullptr;
    // The mesh stands at the start of the chevrons, so that it is judged near or far from where it lies.
    const Vec3 origin = points.front();
    Object& chevrons = parent.AddChild("Chevrons");
    chevrons.SetPosition(origin);
    MeshRenderer& renderer = AddMesh(chevrons, RouteChevronMesh(points, origin, spacing), ChevronMaterial());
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
                                           arrowModel.debugMode);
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
