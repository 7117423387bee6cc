/*
 * Sets up one kind of route display for a scene and passes the game's commands on to it. Init
 * builds either the checkpoint or the road and minimap arrows, each from a shared model, a freshly
 * instantiated view and a controller that joins the two. A display that cannot be built stays
 * null, and Controllers leaves it out, so the commands loop over what exists. The start and end
 * points have to reach the views before a search begins, which StartNavigation sees to.
 */
#include "game/navigation/routing/dynamic_navigation_manager.h"

#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "game/navigation/routing/model_assets.h"

namespace {

/// The view component of a newly instantiated template; the copy goes again when it has none.
template <class View>
View* InstantiateView(std::string_view path) {
    Object* object = Instantiate(path);
    View* view = object ? object->Get<View>() : nullptr;
    // Covers both a template that gave no object and an object without the wanted component; only
    // the second leaves a copy to destroy.
    if (!view) {
        LogError("DYNAMIC ARROW:--no view template " + std::string(path));
        if (object) Destroy(*object);
    }
    return view;
}

/// Builds one arrow presentation: its shared model, its view object and its controller.
template <class Controller, class Model, class View>
std::unique_ptr<Controller> BuildArrows(DynamicNavigationManager& facade, std::string_view viewPath, bool includeStart,
                                        bool trackerView) {
    // Null means either that nothing is stored at the path or that the asset there is of another
    // type.
    Model* model = model_assets::Load<Model>(Model::ResourcePath);
    if (!model) {
        LogError("DYNAMIC ARROW:--no model " + std::string(Model::ResourcePath));
        return nullptr;
    }
    model->Init(includeStart);
    View* view = InstantiateView<View>(viewPath);
    if (!view) return nullptr;
    // The controller's constructor already calls ShowPath on the view, so the view gets its model
    // first.
    view->SetNavigatorModel(*model);
    view->ShowEndPointEvent = facade.ShowEndPoint;
    auto controller = std::make_unique<Controller>(*model, *view);
    // The status line is optional: when its template fails, the error is logged and the arrows are
    // still returned.
    if (trackerView) {
        if (auto* status = InstantiateView<Tracker::TrackerView>("TrackerView")) status->Init(*model);
    }
    return controller;
}

// Takes neither the start flag nor the tracker flag, so those two arguments of Init have no effect
// on the checkpoint display.
std::unique_ptr<DynamicCheckpointsController> BuildCheckpoints(DynamicNavigationManager& facade) {
    auto* model = model_assets::Load<DynamicCheckpointsModel>(DynamicCheckpointsModel::ResourcePath);
    if (!model) {
        LogError("DYNAMIC ARROW:--no model " + std::string(DynamicCheckpointsModel::ResourcePath));
        return nullptr;
    }
    // The shared model may still hold the last scene's route and listeners. Init clears them and
    // must come before the controller, whose constructors install OnWentOffTrack and
    // OnTargetReached; run later, it would wipe those out.
    model->Init();
    auto* view = InstantiateView<DynamicCheckpointsView>("DynamicCheckpointsView");
    if (!view) return nullptr;
    view->SetNavigatorModel(*model);
    view->ShowEndPointEvent = facade.ShowEndPoint;
    return std::make_unique<DynamicCheckpointsController>(*model, *view);
}

}  // namespace

DynamicNavigationManager& DynamicNavigationManager::Instance() {
    // OnCreate stores the component in the same reference, so a manager created some other way is
    // found here instead of a second one being made.
    if (!instance) {
        Object& object = Object::Create("DynamicNavigationManager");
        instance = &object.Add<DynamicNavigationManager>();
    }
    return *instance;
}

void DynamicNavigationManager::Init(bool includeStartPosition, bool TrackerView, DynamicPathViewType type) {
    // The first call decides the display for good; a later call with another type is ignored.
    if (IsInitialised) return;
    // The arrows are the game's own content; a scene built without the game's registration still has them.
    DynamicArrowModel::AuthorShipped();
    DynamicArrowView::RegisterTemplates();
    pathViewType = type;
    if (type == DynamicPathViewType::CHECKPOINTS) {
        checkpointsController = BuildCheckpoints(*this);
    } else {
        arrowController = BuildArrows<DynamicArrowController, DynamicArrowModel, DynamicArrowView>(
            *this, "Arrows", includeStartPosition, TrackerView);
        arrowController_Minimap =
            BuildArrows<DynamicArrowController_Minimap, DynamicArrowModel_Minimap, DynamicArrowView_Minimap>(
                *this, "Arrows_minimap", includeStartPosition, TrackerView);
    }
    // Set even when a builder returned null. Controllers may then be empty, in which case starting
    // and stopping do nothing and the path distance is 0.
    IsInitialised = true;
    DebugLog("Initialised");
}

// The order matters to GetPathDistance, which reads the first entry: road arrows, then minimap
// arrows, then checkpoints. If the road arrows failed to build, the length comes from the
// minimap's model.
std::vector<Navigator::NavigatorController*> DynamicNavigationManager::Controllers() const {
    std::vector<Navigator::NavigatorController*> present;
    for (Navigator::NavigatorController* controller : std::initializer_list<Navigator::NavigatorController*>{
             arrowController.get(), arrowController_Minimap.get(), checkpointsController.get()})
        if (controller) present.push_back(controller);
    return present;
}

void DynamicNavigationManager::StartNavigation(Object& startPoint, Object& endPoint, Action onNavigationComplete) {
    if (!IsInitialised) return;
    // Setting the points makes each view write positions and heading into its model, and the
    // search then reads its start and destination from there.
    SetStartPoint(startPoint);
    SetEndPoint(endPoint);
    AttemptToStartNavigation(std::move(onNavigationComplete));
}

void DynamicNavigationManager::StopNavigation() {
    if (!IsInitialised) return;
    // Nothing is torn down here; the controllers, views and models stay, so StartNavigation can be
    // called again without another Init.
    for (Navigator::NavigatorController* controller : Controllers()) controller->StopTracking();
}

float DynamicNavigationManager::GetPathDistance() const {
    if (!IsInitialised) return 0;
    const auto present = Controllers();
    return present.empty() ? 0 : present.front()->navigatorModel.GetPathDistance();
}

void DynamicNavigationManager::SetStartPoint(Object& start) {
    if (!IsInitialised) return;
    // The view is a scene object the controller only refers to, so a controller whose view is gone
    // is passed over.
    for (Navigator::NavigatorController* controller : Controllers())
        if (controller->navigatorView) controller->navigatorView->SetStartPoint(start);
    DebugLog("Start Point Set:" + start.name);
}

void DynamicNavigationManager::SetEndPoint(Object& end) {
    if (!IsInitialised) return;
    for (Navigator::NavigatorController* controller : Controllers())
        if (controller->navigatorView) controller->navigatorView->SetEndPoint(end);
    DebugLog("End Point Set:" + end.name);
}

void DynamicNavigationManager::AttemptToStartNavigation(Action onNavigationComplete) {
    // The action is passed on without a move because the loop may hand it to two arrow
    // controllers.
    for (Navigator::NavigatorController* controller : Controllers())
        controller->FindNavigationPath(onNavigationComplete);
}

// Null in checkpoint mode as well, where Init builds no arrow controllers.
const DynamicArrowView* DynamicNavigationManager::MinimapView() const {
    if (!arrowController_Minimap || !arrowController_Minimap->navigatorView) return nullptr;
    return static_cast<const DynamicArrowView*>(arrowController_Minimap->navigatorView.Get());
}

DynamicArrowView* DynamicNavigationManager::RoadView() const {
    if (!arrowController || !arrowController->navigatorView) return nullptr;
    // The unchecked cast holds because Init pairs this controller with a DynamicArrowView.
    return static_cast<DynamicArrowView*>(arrowController->navigatorView.Get());
}

void DynamicNavigationManager::DebugLog(std::string_view message) {
    LogInfo("DYNAMIC ARROW:--" + std::string(message));
}

// Only the controllers are released. The models belong to the model_assets table and stay there,
// with their current settings, for the next scene to load.
void DynamicNavigationManager::OnDestroy() {
    arrowController.reset();
    arrowController_Minimap.reset();
    checkpointsController.reset();
}
