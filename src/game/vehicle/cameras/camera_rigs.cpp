/*
 * Builds two families of cameras. The in-level rigs are registered as templates, one per vehicle
 * size, and hold an output camera plus a virtual camera for each view, which MyCarCamera switches.
 * The show cameras are added straight to a car and placed from its measurements, for
 * CarCameraSystem to switch. Virtual cameras start disabled, so nothing is framed until one of
 * those two enables a view.
 */
#include "game/vehicle/cameras/camera_rigs.h"

#include "engine/animation/camera/camera_director.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "game/core/constants/level_results.h"
#include "game/navigation/minimap/minimap_layer.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "game/vehicle/cameras/free_look_axes.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "world/cars/car_model.h"

namespace {

struct RigSize {
    const char* name;
    float longest, tallest;  ///< Of the cars it suits, in metres.
    float distance, height;  ///< Of the chase camera, from the car's origin.
    float aimHeight;
};

// Sorted from small to large, because the search takes the first row that fits. The last row is
// the fallback for whatever the others refuse.
constexpr std::array kRigSizes{
    RigSize{"CAMERA_SET_INGAME", 5.4f, 1.65f, 6.7f, 2.65f, 1.55f},
    RigSize{"CAMERA_SET_INGAME_TALL", 6.2f, 2.3f, 7.6f, 3.5f, 2.05f},
    RigSize{"CAMERA_SET_INGAME_TRUCK", 8, 3.3f, 10, 5.4f, 2.9f},
    RigSize{"CAMERA_SET_INGAME_BUS", 99, 99, 13.5f, 7.6f, 3.7f},
};

// The rig must already carry MyCarCamera, whose list the new view joins.
VirtualCamera& AddView(Object& rig, CarViews view) {
    VirtualCamera& camera = rig.AddChild(EnumName(view)).Add<VirtualCamera>();
    camera.SetEnabled(false);
    rig.Require<MyCarCamera>().MyGameCameras.push_back({.CarView = view, .GameCamera = camera});
    return camera;
}

// The offset is where the eye rests from the car; aimHeight lifts the point it looks at above the
// car's origin.
VirtualCamera& AddOutsideView(Object& rig, CarViews view, Vec3 offset, float aimHeight) {
    VirtualCamera& camera = AddView(rig, view);
    camera.fieldOfView = 55;
    camera.body = FollowBody{
        .offset = offset, .damping = {0.15f, 0.5f, 0}, .yawDamping = 1, .pitchDamping = 1.5f, .slopeShare = 0.7f};
    camera.aim->targetOffset = kUp * aimHeight;
    return camera;
}

// For views fixed to the car: no offset, no damping lag, and a near plane short enough for parts
// close to the eye.
void AddMountedView(Object& rig, CarViews view, float fieldOfView) {
    VirtualCamera& camera = AddView(rig, view);
    camera.fieldOfView = fieldOfView;
    camera.nearPlane = 0.12f;
    camera.blendTime = 0;  // A blend would fly through the bodywork.
    camera.body = FollowBody{.offset = Vec3(0), .binding = FollowBody::Binding::Locked};
    // Without an aim the view is not turned towards a target and keeps the direction of its mount.
    camera.aim.reset();
}

void BuildRig(Object& rig, const RigSize& size) {
    // Comes first, since AddView requires it.
    rig.Add<MyCarCamera>();
    Object& output = rig.AddChild("Main Camera");
    output.tag = "MainCamera";
    // The minimap's copy of the city lies under the streets; only the map's own camera draws it, as only the offer
    // panels' views draw their cars.
    output.Add<Camera>().layerMask = ~(LayerMask("CopBusting") | minimap::LayerMask() | VNLGameConstants::UpsellLayers);
    output.Add<CameraDirector>();
    output.Add<AudioListener>();

    AddOutsideView(rig, CarViews::DEFAULT, {0, size.height, -size.distance}, size.aimHeight);
    // A positive z puts the eye ahead of the car, looking back. On the smallest rig it stands 6.7
    // m in front and about 3.6 m up.
    AddOutsideView(rig, CarViews::REAR, {0, size.height * 1.35f, size.distance}, size.aimHeight * 0.8f);
    AddOutsideView(rig, CarViews::INCLINED, {0, size.height * 1.2f, -size.distance}, size.aimHeight * 1.15f);
    AddMountedView(rig, CarViews::INTERIOR, 62);
    AddMountedView(rig, CarViews::BONET, 58);
    // Swung round to look down on the front and the passenger's side.
    const Vec3 above = Vec3(-0.3f, 0.62f, -1.05f) * size.distance;
    VirtualCamera& top = AddOutsideView(rig, CarViews::TOP, above, size.aimHeight * 0.4f);
    top.body->headingBias = -140;
    top.fieldOfView = 48;
}

// Position and subject are both in the space of the set. The camera looks at the set's origin plus
// the subject, until CarCameraSystem gives it another target.
template <class Kind = VirtualCamera>
Kind& AddShowCamera(Object& set, std::string_view name, Vec3 position, Vec3 subject, float fieldOfView) {
    Kind& camera = set.AddChild(name, position).Add<Kind>();
    camera.SetEnabled(false);
    camera.priority = 20;
    camera.fieldOfView = fieldOfView;
    camera.nearPlane = 0.1f;
    camera.lookAt = set;
    camera.aim->targetOffset = subject;
    return camera;
}

// Length and height must both fit: a car 5 m long and 1.8 m tall is too tall for the first row and
// gets CAMERA_SET_INGAME_TALL.
const RigSize& RigSizeFor(const CarModel& model) {
    const Vec3 car = model.dimensions.size;
    const auto suits = [&](const RigSize& size) { return car.z <= size.longest && car.y <= size.tallest; };
    // Stopping one row early makes a failed search return the last row, so the result can be
    // dereferenced without a check.
    return *std::find_if(kRigSizes.begin(), kRigSizes.end() - 1, suits);
}

}  // namespace

void RegisterCameraRigs() {
    // The reference stays valid after the loop, because the table has static storage.
    for (const RigSize& size : kRigSizes) RegisterTemplate(size.name, [&size](Object& rig) { BuildRig(rig, size); });
}

std::string CameraRigFor(const CarModel& model) {
    // AddMyCarCamera cuts this suffix off again before it looks up the template.
    return std::string(RigSizeFor(model).name) + ".prefab";
}

// Must match the offset that BuildRig gives the DEFAULT view.
Vec3 ChaseEyeFor(const CarModel& model) {
    const RigSize& size = RigSizeFor(model);
    return {0, size.height, -size.distance};
}

void AddShowCameras(Object& car, const CarModel& model) {
    const CarDimensions& measures = model.dimensions;
    const Vec3 middle = kUp * measures.size.y * 0.42f;
    // Grows with the car so that it fills a similar share of the picture: 4.5 m long and 1.5 m
    // tall gives 3.6 + 3.3 = 6.9 m.
    const float reach = measures.size.z * 0.8f + measures.size.y * 2.2f;
    // A spot on a sphere of radius reach about the car's middle. Heading 0 lies straight ahead of
    // the car, and the minus sign makes a positive elevation raise the eye.
    const auto around = [&](float heading, float elevation) {
        return middle + Euler(-elevation, heading, 0) * kForward * reach;
    };

    Object& root = car.AddChild("CarCameraSystem");
    CarCameraSystem& set = root.Add<CarCameraSystem>();
    set.spoilerAnchor = model.spoilerAnchor;
    set.BoundingAnchors = root.AddChild("BoundingAnchors").Add<TargetGroup>();
    set.DefaultCam = AddShowCamera(root, "DefaultCam", around(-38, 11), middle, 36);
    set.DecalCam = AddShowCamera(root, "DecalCam", around(-80, 16), middle, 36);
    set.UpsellCam = AddShowCamera(root, "UpsellCam", around(-42, 10), middle, 34);
    // Mirrors the heading to stand on the car's other side, with a wider view.
    set.UpsellCamLeftSide = AddShowCamera(root, "UpsellCamLeftSide", around(42, 10), middle, 44);
    set.UpsellCamLeftSide->aim->screen.x = 0.3f;

    const Vec3 wheel = model.frontLeft->LocalPosition();
    const Vec3 spoiler = model.spoilerAnchor->LocalPosition();
    // Scaled by the wheel's radius, so large and small wheels look alike: at 0.35 m the eye is
    // 2.45 m to the side, 0.35 m up and 1.05 m ahead.
    set.WheelCam = AddShowCamera(root, "WheelCam", wheel + Vec3(-7, 1, 3) * measures.wheelRadius, Vec3(0), 36);
    set.SpoilerCam = AddShowCamera(root, "SpoilerCam", spoiler + Vec3(-2.1f, 0.9f, -2.9f), Vec3(0), 36);
    // Stored here and switched on by MoveInForUpsell, through the camera's shifted flag.
    set.WheelCam->shift = set.SpoilerCam->shift = kForward * -0.6f;

    set.FreeLookCam = AddShowCamera<FreeLookCamera>(root, "FreeLookCam", around(-38, 11), middle, 36);
    set.FreeLookCam->follow = root;
    set.FreeLookCam->distance = reach;
    // The direction of sight from the starting spot: an eye at heading -38 looks back along -38 +
    // 180 = 142.
    set.FreeLookCam->heading = 142;
    set.FreeLookCam->Self().Add<FreeLookTouchAxis>();
}
