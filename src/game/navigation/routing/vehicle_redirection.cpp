/*
 * Watches one vehicle against one fixed target and restarts the watch whenever the vehicle has
 * strayed too long. Each frame the view hands position and heading to the model, whose position
 * setter raises the events that the controller handles. The manager wires the three together and
 * passes calls on to them. `Init` must succeed first; until then its setters and its start and
 * stop calls do nothing.
 */
#include "game/navigation/routing/vehicle_redirection.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics.h"
#include "game/navigation/routing/model_assets.h"

namespace {

/// What the status line says for each state; NONE leaves it as it was.
constexpr std::array<const char*, 5> kStatusTexts{nullptr, "ON TRACK", "OFF TRACK", "REDIRECTING", "REACHED"};

}  // namespace

// The model.

void VehicleRedirectionModel::SetCurrentPosition(Vec3 point) {
    if (point == currentPosition) return;
    OnCurrentPositionChanged();
    // Runs after the check and measures from the position before this move. It fires again on
    // every move made within the margin, not just on arrival.
    if (glm::distance(currentPosition, targetPosition) <= targetDistanceMargin) OnTargetReached(targetPosition);
    currentPosition = point;
}

void VehicleRedirectionModel::SetState(Tracker::Status status) {
    // Compared before storing, since the old state is needed to tell a change.
    if (status != _state) LogInfo(Format("DYNAMIC ARROW TRACKING:- {0}", std::string(Tracker::StatusName(status))));
    _state = status;
}

// The view.

void VehicleRedirectionView::SetTargetTransform(Object& target) {
    _targetTransform = &target;
    // Without a model only the reference is kept, so the model has to be set first for the
    // position to reach it.
    if (_model) _model->SetTargetPosition(target.Position());
}

void VehicleRedirectionView::Update() {
    if (!_model || !vehicleTransform) return;
    // Setting the position runs the check, which still sees the position and heading of the
    // previous update. Setting the heading first would pair a new heading with an old position.
    _model->SetCurrentPosition(vehicleTransform->Position());
    _model->SetCurrentDirection(vehicleTransform->Forward());
    // Read after the check, so the line shows this frame's verdict.
    const char* words = kStatusTexts.at(static_cast<size_t>(_model->State()));
    if (words && RedirectionStatus) RedirectionStatus->text = words;
}

// The controller.

VehicleRedirectionController::VehicleRedirectionController(VehicleRedirectionModel& model,
                                                           VehicleRedirectionView& watcher)
    : TrackerController(model), view(&watcher) {
    // The base constructor has already bound the position event; these are the other two events of
    // the same model.
    model.OnWentOffTrack = {*this, &VehicleRedirectionController::Redirect};
    model.OnTargetReached = {*this, &VehicleRedirectionController::Reached};
}

void VehicleRedirectionController::Redirect() {
    VehicleRedirectionManager::DebugLog("Redirecting Now");
    // Sets the state back to ON_TRACK inside the event, so REDIRECTING is over by the time the
    // position setter returns.
    StartTracking();
}

void VehicleRedirectionController::Reached(Vec3) {
    // Any distance now counts as closer, so the next check can set ON_TRACK if the vehicle is not
    // astray.
    prevDistanceToTarget = std::numeric_limits<float>::infinity();
    model.SetWanderStartTime(clocks::Time());
}

// The facade.

VehicleRedirectionManager& VehicleRedirectionManager::Instance() {
    if (!instance) {
        Object& object = Object::Create("VehicleRedirectionManager");
        instance = &object.Add<VehicleRedirectionManager>();
    }
    return *instance;
}

void VehicleRedirectionManager::Init() {
    // A second call after success does nothing, while a failed one leaves the flag unset and can
    // be repeated.
    if (IsInitialised) return;
    auto* model = model_assets::Load<VehicleRedirectionModel>(VehicleRedirectionModel::ResourcePath);
    Object* viewObject = Instantiate("VehicleRedirection");
    VehicleRedirectionView* view = viewObject ? viewObject->Get<VehicleRedirectionView>() : nullptr;
    if (!model || !view) {
        DebugLog("No model or view to redirect with");
        // Removes the half-made view, so that a repeated `Init` does not leave a spare one in the
        // scene.
        if (viewObject) Destroy(*viewObject);
        return;
    }
    view->SetModel(*model);
    _redirectionController = std::make_unique<VehicleRedirectionController>(*model, *view);
    // Set only once the controller exists, because the methods below use this flag as their guard
    // before dereferencing it.
    IsInitialised = true;
    DebugLog("Initialised");
}

void VehicleRedirectionManager::SetVehicle(Object& vehicle) {
    if (IsInitialised && _redirectionController->view) _redirectionController->view->vehicleTransform = &vehicle;
}

void VehicleRedirectionManager::SetTarget(Object& target) {
    if (IsInitialised && _redirectionController->view) _redirectionController->view->SetTargetTransform(target);
}

void VehicleRedirectionManager::StartTracking() {
    if (IsInitialised) _redirectionController->StartTracking();
}

void VehicleRedirectionManager::StopTracking() {
    // The state stays as it was, so the status line goes on showing the last verdict.
    if (IsInitialised) _redirectionController->StopTracking();
}

void VehicleRedirectionManager::DebugLog(std::string_view message) {
    LogInfo("VEHICLE REDIRECTION:--" + std::string(message));
}
