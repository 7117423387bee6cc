#include "game/vehicle/cameras/my_car_camera.h"

#include "engine/animation/camera/camera_director.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "game/analytics/analytics_event.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"

namespace {

std::string KeyOfKeptView(const Object& rig) {
    return rig.name + "_lastcarview";
}

}  // namespace

void MyCarCamera::OnCreate() {
    instance = this;
    _cameraController = FindComponent<CameraDirector>();
    topCamera = MyGameCameras.at(MyGameCameras.size() - 1).GameCamera;
}

void MyCarCamera::OnStart() {
    if (!myactiveCar) myactiveCar = FindComponent<MyCarControl>();
    if (myactiveCar) {
        Follow(*myactiveCar);
        OnInitialised();
    }
    if (const FollowBody* chase = ChaseBody()) {
        xDamping = chase->damping.x;
        yDamping = chase->damping.y;
        pitchDamping = chase->pitchDamping;
        yawDamping = chase->yawDamping;
    }
}

void MyCarCamera::OnDestroy() {
    KeepView(_currentCarView);
}

void MyCarCamera::Follow(MyCarControl& car) {
    car.Camera = this;
    car.OnDirectionChanged.Clear();
    car.OnInclinationChanged.Clear();
    car.OnDirectionChanged.Add(*this, &MyCarCamera::SwitchToRear);
    car.OnInclinationChanged.Add(*this, &MyCarCamera::SwitchToInclined);

    for (CameraView& view : MyGameCameras) view.isActive = (view.CarState & SINGLE) != 0;
    _myCar = car.Self().Get<Cars>();
    const Cars& model = *_myCar;
    for (const CameraView& view : MyGameCameras) {
        Ref<Object> target;
        if (view.CarView == CarViews::INTERIOR) target = model.interiorPoint;
        if (view.CarView == CarViews::BONET) target = model.interiorPoint2;
        VirtualCamera& camera = *view.GameCamera;
        camera.follow = camera.lookAt = target ? *target : car.Self();
        camera.farPlane = CameraSettings::FarClipDistance;
        // No view steps in front of what stands between it and the car: under a shop's awning it would land on the
        // car's roof, while from inside a wall the car is still seen, the wall's back faces being left undrawn.
        camera.avoidsObstacles = false;
        if (camera.body) camera.body->damping.z = 0;
        LogInfo(Format("Camera {0} Far Clip Distance {1}", camera.Self().name, camera.farPlane));
    }
    LogInfo(Format("Camera Setting Far Clip Distance {0}", CameraSettings::FarClipDistance));
}

// A view kept from a rig that has since lost it would switch every camera off and leave the screen black.
CarViews MyCarCamera::LastCarView() const {
    const auto kept = static_cast<CarViews>(prefs::GetInt(KeyOfKeptView(Self()), 0));
    return GetVirtualGameCamera(kept) ? kept : CarViews::DEFAULT;
}

void MyCarCamera::KeepView(CarViews view) const {
    if (view == CarViews::REAR || view == CarViews::TOP) return;
    prefs::SetInt(KeyOfKeptView(Self()), static_cast<int>(view));
    prefs::Save();
}

VirtualCamera* MyCarCamera::GetVirtualGameCamera(CarViews view) const {
    const auto entry = std::ranges::find(MyGameCameras, view, &CameraView::CarView);
    return entry == MyGameCameras.end() ? nullptr : entry->GameCamera.Get();
}

Camera* MyCarCamera::RenderCamera() const {
    if (renderCamera) return renderCamera.Get();
    if (Camera* main = Camera::Main()) {
        if (main->Self().Get<CameraDirector>()) renderCamera = main;
    } else if (_cameraController) {
        renderCamera = _cameraController->Self().Get<Camera>();
    }
    return renderCamera.Get();
}

bool MyCarCamera::IsBlending() const {
    return _cameraController && _cameraController->IsBlending();
}

bool MyCarCamera::IsChangingView() const {
    return _cameraController && _cameraController->IsRunning() && _cameraController->IsChanging();
}

bool MyCarCamera::RefusesWhileBlending() const {
    if (IsBlending()) LogInfo("INGAMEAMERA--> blending in progress");
    return IsBlending();
}

void MyCarCamera::ChangeCamera(CarViews view, bool isForced, bool isMirror) {
    if (RefusesWhileBlending()) return;
    LogInfo("INGAMEAMERA--> change to " + EnumName(view));
    const auto wanted = std::ranges::find(MyGameCameras, view, &CameraView::CarView);
    if (wanted != MyGameCameras.end() && !wanted->isActive) {
        const auto fallback = std::ranges::find(MyGameCameras, true, &CameraView::isActive);
        if (fallback == MyGameCameras.end()) return;
        // The first active view is shown in its place as a switch of its own, and logged as one.
        view = fallback->CarView;
        isForced = isMirror = false;
        LogInfo("INGAMEAMERA--> change to " + EnumName(view));
    }
    Show(view, isMirror);
    if (!isForced) KeepView(std::exchange(_currentCarView, view));
}

void MyCarCamera::Show(CarViews view, bool isMirror) {
    VirtualCamera* shown = nullptr;
    for (const CameraView& entry : MyGameCameras) {
        const bool wanted = entry.CarView == view && entry.isActive;
        entry.GameCamera->SetEnabled(wanted);
        if (wanted) shown = entry.GameCamera.Get();
    }
    if (!shown) return;
    if (shown->body) shown->body->offset.x = std::copysign(shown->body->offset.x, isMirror ? 1.f : -1.f);
    _currentVCam = shown;
    OnCameraChanged(view);
}

// The cursor counts the active views only.
void MyCarCamera::ChangeCamera() {
    if (RefusesWhileBlending()) return;
    std::vector<CarViews> active;
    for (const CameraView& entry : MyGameCameras) {
        if (entry.isActive) active.push_back(entry.CarView);
    }
    for (size_t tries = active.size(); tries > 0; --tries) {
        cameraSwitchCount = (cameraSwitchCount + 1) % active.size();
        if (active[cameraSwitchCount] != _currentCarView) return ChangeCamera(active[cameraSwitchCount]);
    }
}

void MyCarCamera::BackCam() {
    if (RefusesWhileBlending()) return;
    const auto ifPresent = [this](CarViews view, CarViews otherwise) {
        return GetVirtualGameCamera(view) ? view : otherwise;
    };
    switch (_currentCarView) {
        case CarViews::DEFAULT:
            ChangeCamera(ifPresent(CarViews::INTERIOR, ifPresent(CarViews::BONET, CarViews::REAR)));
            break;
        case CarViews::INTERIOR: ChangeCamera(ifPresent(CarViews::BONET, CarViews::DEFAULT)); break;
        default: ChangeCamera(CarViews::DEFAULT);
    }
    ReportButton("RareCam_{0}");
}

void MyCarCamera::NormalCam() {
    if (RefusesWhileBlending()) return;
    ChangeCamera(_currentCarView == CarViews::DEFAULT ? CarViews::REAR : CarViews::DEFAULT);
    ReportButton("FrontCam_{0}");
}

void MyCarCamera::ReportButton(std::string_view pattern) const {
    AnalyticsEvent("screen_button_tap")
        .DetailedMode()
        .Level()
        .Add("source", "ingame_screen")
        .OpenWorldInfo()
        .Add("button_name", Format(pattern, EnumName(_currentCarView)))
        .Send();
}

void MyCarCamera::ToggleCameraStates(bool state) {
    LogInfo(state ? "Camera Status True" : "Camera Status False");
    // The views go; the camera that shows them stays, so that another set's view can take over: the stage car behind
    // the event-lose screen has no camera of its own, and with this one gone nothing would draw behind the screen.
    for (Object* child : Self().Children()) {
        if (!child->Get<CameraDirector>()) child->SetActive(state);
    }
}

void MyCarCamera::ToggleCameraUpdate(bool state) {
    if (_currentVCam) _currentVCam->follow = state ? _currentVCam->lookAt : nullptr;
}

FollowBody* MyCarCamera::ChaseBody() const {
    VirtualCamera* chase = GetVirtualGameCamera(CarViews::DEFAULT);
    return chase && chase->body ? &*chase->body : nullptr;
}

// The director already places its cameras after the frame's updates, where the car stands as it is drawn, and keeps
// them there: stepped in the physics step instead, a camera would judder against a car drawn between steps.
void MyCarCamera::SetDampingValues(float value) {
    FollowBody* chase = ChaseBody();
    if (!chase || chase->damping.x == 0) return;
    chase->damping.x = chase->damping.y = chase->pitchDamping = chase->yawDamping = value;
}

void MyCarCamera::ResetDampingValues() {
    FollowBody* chase = ChaseBody();
    if (!chase) return;
    chase->damping.x = xDamping;
    chase->damping.y = yDamping;
    chase->pitchDamping = pitchDamping;
    chase->yawDamping = yawDamping;
}

Routine MyCarCamera::StartActiveCamera() {
    // The caller's routine runs this one, and may outlive the rig.
    const Ref<MyCarCamera> rig = this;
    co_await Seconds(1);
    // The rig's first view may still be blending in, and a switch asked for then is dropped: the player would start
    // the level without the view they chose.
    if (rig) co_await WaitWhileCameraIsChanged();
    if (rig) ChangeCamera(LastCarView());
    co_await EndOfFrame();
    if (rig) co_await WaitWhileCameraIsChanged();
}

Routine MyCarCamera::WaitWhileCameraIsChanged() {
    const Ref<MyCarCamera> rig = this;
    while (rig && IsChangingView()) co_await NextFrame();
}

void MyCarCamera::SwitchToRear(int direction) {
    if (ReverseCameraActive) Start(&MyCarCamera::FollowDirection, direction);
}

Routine MyCarCamera::FollowDirection(int direction) {
    co_await RealSeconds(1);
    // Dropping the switch here would leave a car that drives forward with its camera looking back.
    co_await WaitWhileCameraIsChanged();
    // A reverse that is over within the second, as when the car settles or brakes to a stop, does not swing the view
    // round while the car drives on.
    if (!myactiveCar || myactiveCar->direction() != direction) co_return;
    if (direction == 1 && _currentCarView == CarViews::REAR) ChangeCamera(LastCarView());
    const bool chases = _currentCarView == CarViews::DEFAULT || _currentCarView == CarViews::ATTACHED;
    if (direction == -1 && chases) ChangeCamera(CarViews::REAR);
}

void MyCarCamera::SwitchToInclined(int inclinedState) {
    LogInfo(inclinedState == 1 ? "Vehicle is inclined" : "Vehicle is normal");
    if (!InclinedCameraActive) return;
    LogInfo("Vehicle have: " + EnumName(_currentCarView));
    if (_currentCarView != CarViews::DEFAULT && _currentCarView != CarViews::INCLINED) return;
    // Only the latest tilt counts. Waiting side by side, each would act at its own poll after a blend, not in the
    // order of the tilts, and an older one could act last and leave a view that does not suit the slope.
    Stop(&MyCarCamera::FollowInclination);
    Start(&MyCarCamera::FollowInclination, inclinedState);
}

Routine MyCarCamera::FollowInclination(int inclinedState) {
    while (IsBlending()) co_await RealSeconds(0.1f);
    if (inclinedState != 1) {
        LogInfo("Vehicle have Normal Camera");
        ChangeCamera(CarViews::DEFAULT);
    } else if (_currentCarView == CarViews::DEFAULT || _currentCarView == CarViews::ATTACHED) {
        LogInfo("Vehicle have Inclining Camera");
        ChangeCamera(CarViews::INCLINED, true);
    }
}
