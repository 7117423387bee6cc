// `Cars`: its camera rig, and what is hidden while a camera sits in the car.

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/core/game_constants.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/controls/steering.h"
#include "game/vehicle/level_link.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"

using vehicle::Show;

namespace {

// Indexed by the enum's value, so the names must keep the order of allCamPos.
const char* NameOf(Cars::allCamPos position) {
    constexpr const char* kNames[] = {"interior", "bonet", "normal", "far"};
    return kNames[static_cast<int>(position)];
}

}  // namespace

// Replaces the rig of the previous car. The old one is destroyed at once, so that two rigs never
// stand side by side, and the new one opens on the TOP view.
void Cars::AddMyCarCamera() {
    if (MyCarCamera::instance) DestroyNow(MyCarCamera::instance->Self());
    // Templates are registered without a suffix: "CAMERA_SET_INGAME.prefab" becomes
    // "CAMERA_SET_INGAME". A name without a dot is kept whole.
    const std::string rigName = gameCameraRig.substr(0, gameCameraRig.rfind('.'));
    const Object* rig = Instantiate(rigName, nullptr, [&](Object& created) {
        created.name = rigName;
        created.Require<MyCarCamera>().myactiveCar = myCar;
    });
    if (rig) rig->Require<MyCarCamera>().ChangeCamera(CarViews::TOP, true);
}

// Every car model hears it, the ones on display too.
void Cars::OnCameraChanged(CarViews view) {
    // A routine still waiting from an earlier change would otherwise finish later and could undo
    // the newer view.
    Stop(&Cars::SetUpInterior);
    Start(&Cars::SetUpInterior, view == CarViews::INTERIOR);
}

// Swaps cabin and bodywork only once the view change has ended, so that the car does not lose its
// panels while the camera is still on its way.
Routine Cars::SetUpInterior(bool on) {
    while (MyCarCamera::instance && MyCarCamera::instance->IsChangingView()) co_await NextFrame();
    co_await EndOfFrame();
    // A car without a cabin point keeps its look in each view.
    if (!interiorPoint) co_return;
    LogInfo("Setting up Interior");
    Show(interior, on);
    ShowPanels(!on);
    Show(ToHide, !on);
    if (myCar && !myCar->leftBlinker.empty()) Show(myCar->leftBlinker.front()->Parent(), !on);
}

void Cars::ShowPanels(bool shown) {
    body->SetEnabled(shown);
    for (const Ref<MeshRenderer>& door : {leftDoor, rightDoor}) {
        // Some models name the body itself as a door. Deactivating that object would take its
        // children along, whereas the body should lose only its renderer.
        if (door && !(door == body)) door->Self().SetActive(shown);
    }
    Show(policeLightHideInInterior, shown);
}

// Goes further than ShowPanels: the driver, the extra objects and the logos go too. An interior
// marked dontHideInterior stays visible from outside.
void Cars::ShowOutside(bool shown) {
    ShowPanels(shown);
    Show(interior, !shown || dontHideInterior);
    Show({character, extraObjectsToHideInInterior}, shown);
    for (const Ref<MeshRenderer>& logo : {vnlLogo_1, vnlLogo_2}) {
        if (logo) logo->Self().SetActive(shown);
    }
}

// Only records the position; the camera moves when ChangeCamera next runs.
void Cars::SetCurrentCamPos(allCamPos position) {
    LogInfo(Format("old currentCamPosmain : {0} , new value : {1}", NameOf(currentCamPosmain), NameOf(position)));
    currentCamPosmain = position;
}

// The pose is set after the parent, so the camera lands exactly on the point and then rides with
// it. The short near plane keeps close cabin parts from being cut away.
void Cars::MountCamera(Object& point) {
    MainCam->Self().SetParent(&point);
    MainCam->Self().SetPose(point.WorldPose());
    MainCam->nearPlane = 0.1f;
    ShowOutside(false);
}

// Acts for the player's car alone, since other cars share this class. An interior position without
// an interiorPoint falls through to the outside branch.
void Cars::ChangeCamera() {
    LogInfo(Format("Cars ChangeCamera : {0} , currentCamPos : {1}", GameConstants::camCounter.Get(),
                   NameOf(currentCamPosmain)));
    if (!MainCam || !myCar || !myCar->IsEnabled() || myCar != vehicle::PlayerCar()) return;
    if (currentCamPosmain == allCamPos::bonet) {
        if (interiorPoint2) MountCamera(*interiorPoint2);
    } else if (currentCamPosmain == allCamPos::interior && interiorPoint) {
        MountCamera(*interiorPoint);
        MainCam->fieldOfView = camFOV;
        if (!tempSteering) tempSteering = FindComponent<Steering>();
        // Only the on-screen wheel has an angle to show; the buttons and the tilt leave the cabin's wheel as it is.
        if (!steeringWheel || !tempSteering || !CarLevel::Current().SteeringWheel()) return;
        // Turns about the wheel's own z axis and keeps its tilt: an on-screen angle of 90 gives
        // -90 here.
        steeringWheel->SetLocalEuler({Vec2(steeringWheel->LocalEuler()), -tempSteering->wheelAngle});
    } else {
        // Undoes the mounting: the camera leaves the car, and the near plane, field of view and
        // bodywork return.
        MainCam->Self().SetParent(Self().Parent());
        MainCam->nearPlane = 1;
        MainCam->fieldOfView = originalFov;
        ShowOutside(true);
    }
}
