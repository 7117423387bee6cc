/*
 * Chooses which of a car's show cameras is live by enabling one and disabling its siblings, all
 * through EnableOnly. The garage's classic camera stands outside the set and is switched
 * separately. Close-ups of wheel and spoiler get their target just before use, and their upsell
 * variants pass through the wide upsell view first.
 */
#include "game/vehicle/cameras/car_camera_system.h"

#include "engine/base/log.h"
#include "game/cars/garage/garage_camera_switcher.h"
#include "game/vehicle/vehicle_control.h"

namespace {

// Null when no garage switcher exists, so callers test it.
VirtualCamera* ClassicCam() {
    return GarageCameraSwitcher::instance ? GarageCameraSwitcher::instance->ClassicCam() : nullptr;
}

}  // namespace

std::array<VirtualCamera*, 7> CarCameraSystem::All() const {
    return {FreeLookCam.Get(), DefaultCam.Get(), WheelCam.Get(),         SpoilerCam.Get(),
            DecalCam.Get(),    UpsellCam.Get(),  UpsellCamLeftSide.Get()};
}

bool CarCameraSystem::IsComplete() const {
    return std::ranges::count(All(), nullptr) == 0;
}

// Null turns the whole set off, as no existing camera equals it. Empty slots are skipped.
void CarCameraSystem::EnableOnly(const VirtualCamera* wanted) {
    for (VirtualCamera* camera : All()) {
        if (camera) camera->SetEnabled(camera == wanted);
    }
}

void CarCameraSystem::EnableFreeLookCamera() {
    EnableOnly(FreeLookCam.Get());
    if (VirtualCamera* classic = ClassicCam()) classic->SetEnabled(false);
}

// Does nothing without a classic camera, so the set is not switched off with no replacement. The
// classic camera takes over the default one's target.
void CarCameraSystem::EnableClassicCam() {
    VirtualCamera* classic = ClassicCam();
    if (!classic) return;
    classic->SetEnabled(true);
    if (DefaultCam) classic->lookAt = DefaultCam->lookAt;
    if (IsComplete()) EnableOnly(nullptr);
}

void CarCameraSystem::EnableWheelCam() {
    SetUpWheelCam();
    EnableOnly(WheelCam.Get());
}

void CarCameraSystem::EnableSpoilerCam() {
    SetUpSpoilerCam();
    EnableOnly(SpoilerCam.Get());
}

void CarCameraSystem::EnableDecalCam() {
    // With a slot empty the request is ignored and the current camera stays on.
    if (IsComplete()) EnableOnly(DecalCam.Get());
}

void CarCameraSystem::EnableUpsellCam() {
    LogError("EnableUpsellCam");
    if (IsComplete()) EnableOnly(UpsellCam.Get());
}

void CarCameraSystem::EnableSecondUpsellCam() {
    LogError("EnableSecondUpsellCam");
    if (IsComplete()) EnableOnly(UpsellCamLeftSide.Get());
}

void CarCameraSystem::EnableWheelCamForUpsell() {
    SetUpWheelCam();
    MoveInForUpsell(*WheelCam, wheelVirtualCamScreenOffsetForUpsell, true);
}

void CarCameraSystem::EnableSpoilerCamForUpsell() {
    SetUpSpoilerCam();
    MoveInForUpsell(*SpoilerCam, spoilerVirtualCamScreenOffsetForUpsell, false);
}

// Prepares the close-up while it is still off, shows the whole car, and leaves the final switch to
// the delayed routine.
void CarCameraSystem::MoveInForUpsell(VirtualCamera& closeUp, Vec2 screenOffset, bool logsItsPlace) {
    const auto logPlace = [&] {
        const Vec3 place = closeUp.Self().Position();
        if (logsItsPlace) LogInfo(Format("WheelCam.transform.position  : ({0}, {1}, {2})", place.x, place.y, place.z));
    };
    logPlace();
    if (closeUp.aim) closeUp.aim->screen += screenOffset;
    closeUp.shifted = true;
    logPlace();
    EnableOnly(UpsellCam.Get());
    Start(ShowTheCamAfterDelay(closeUp));
}

Routine CarCameraSystem::ShowTheCamAfterDelay(Ref<VirtualCamera> camera, float delay) {
    // Real time, so the wait also ends while game time is stopped.
    co_await RealSeconds(delay);
    EnableOnly(camera.Get());
}

void CarCameraSystem::SetUpWheelCam() {
    // Replaces the set's own origin as the target. Outside a VehicleControl the old target stays.
    if (const auto* car = Self().GetInParents<VehicleControl>()) WheelCam->lookAt = car->carWheels.wheels.frontLeft;
}

// The car template hands the set the very anchor that the car's customisation fits its spoilers to, which this folder
// cannot reach itself.
void CarCameraSystem::SetUpSpoilerCam() {
    if (spoilerAnchor) SpoilerCam->lookAt = spoilerAnchor;
}

// The four wheels mark out the car's extent for the target group.
void CarCameraSystem::SetupBoundingAnchors() {
    const auto* car = Self().GetInParents<VehicleControl>();
    if (!car) return;
    const ConnectWheel& wheels = car->carWheels.wheels;
    BoundingAnchors->members = {{wheels.frontLeft}, {wheels.backLeft}, {wheels.frontRight}, {wheels.backRight}};
}
