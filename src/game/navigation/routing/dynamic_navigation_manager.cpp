#include "game/navigation/routing/dynamic_navigation_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace {

/// Builds one arrow presentation: its shared model, its view object and its controller.
std::unique_ptr<DynamicArrowController> BuildArrows(DynamicNavigationManager& facade, std::string_view modelPath,
                                                    std::string_view viewName, bool onRoad, bool includeStart) {
    DynamicArrowModel* model = DynamicArrowModel::Load(modelPath);
    if (!model) {
        LogError("DYNAMIC ARROW:--no model " + std::string(modelPath));
        return nullptr;
    }
    model->Init(includeStart);
    Object& viewObject = facade.Self().AddChild(viewName);
    DynamicArrowView& view = viewObject.Add<DynamicArrowView>();
    view.drawsOnRoad = onRoad;
    view.SetNavigatorModel(*model);
    view.ShowEndPointEvent = facade.ShowEndPoint;
    return std::make_unique<DynamicArrowController>(*model, view);
}

}  // namespace

DynamicNavigationManager& DynamicNavigationManager::Instance() {
    if (!instance) {
        Object& object = Object::Create("DynamicNavigationManager");
        instance = &object.Add<DynamicNavigationManager>();
    }
    return *instance;
}

void DynamicNavigationManager::Init(bool includeStartPosition, bool /*TrackerView*/, DynamicPathViewType type) {
    if (IsInitialised) return;
    pathViewType = type;
    arrowController = BuildArrows(*this, "ArrowModel", "Arrows", true, includeStartPosition);
    arrowController_Minimap = BuildArrows(*this, "ArrowModel_minimap", "Arrows_minimap", false, includeStartPosition);
    IsInitialised = true;
    DebugLog("Initialised");
}

void DynamicNavigationManager::StartNavigation(Object& startPoint, Object& endPoint, Action onNavigationComplete) {
    if (!IsInitialised) return;
    SetStartPoint(startPoint);
    SetEndPoint(endPoint);
    AttemptToStartNavigation(std::move(onNavigationComplete));
}

void DynamicNavigationManager::StopNavigation() {
    if (!IsInitialised) return;
    if (arrowController) arrowController->StopTracking();
    if (arrowController_Minimap) arrowController_Minimap->StopTracking();
}

float DynamicNavigationManager::GetPathDistance() const {
    if (!IsInitialised) return 0;
    if (arrowController) return arrowController->navigatorModel.GetPathDistance();
    if (arrowController_Minimap) return arrowController_Minimap->navigatorModel.GetPathDistance();
    return 0;
}

void DynamicNavigationManager::SetStartPoint(Object& start) {
    if (!IsInitialised) return;
    for (auto* controller : {arrowController.get(), arrowController_Minimap.get()})
        if (controller && controller->navigatorView) controller->navigatorView->SetStartPoint(start);
    DebugLog("Start Point Set:" + start.name);
}

void DynamicNavigationManager::SetEndPoint(Object& end) {
    if (!IsInitialised) return;
    for (auto* controller : {arrowController.get(), arrowController_Minimap.get()})
        if (controller && controller->navigatorView) controller->navigatorView->SetEndPoint(end);
    DebugLog("End Point Set:" + end.name);
}

void DynamicNavigationManager::AttemptToStartNavigation(Action onNavigationComplete) {
    if (arrowController) arrowController->FindNavigationPath(onNavigationComplete);
    if (arrowController_Minimap) arrowController_Minimap->FindNavigationPath(onNavigationComplete);
}

const DynamicArrowView* DynamicNavigationManager::MinimapView() const {
    if (!arrowController_Minimap || !arrowController_Minimap->navigatorView) return nullptr;
    return static_cast<const DynamicArrowView*>(arrowController_Minimap->navigatorView.Get());
}

const DynamicArrowView* DynamicNavigationManager::RoadView() const {
    if (!arrowController || !arrowController->navigatorView) return nullptr;
    return static_cast<const DynamicArrowView*>(arrowController->navigatorView.Get());
}

void DynamicNavigationManager::DebugLog(std::string_view message) {
    LogInfo("DYNAMIC ARROW:--" + std::string(message));
}

void DynamicNavigationManager::OnDestroy() {
    arrowController.reset();
    arrowController_Minimap.reset();
}
