/*
 * Fits resolution, canvases, frames and the drag threshold to the device, mostly once, as each
 * component is created or starts.
 */
#include "game/device/screen/screen_fitting.h"

#include "engine/platform/platform.h"
#include "engine/render/quality.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "game/core/constants/run_state.h"
#include "game/core/lib/device_size.h"
#include "game/core/lib/lasting.h"
#include "game/device/quality/detector.h"

void ScreenResManager::OnCreate() {
    if (!KeepFirstInstance(instance, *this)) return;
    if (useLowRes) Start(UpdateResolution(defaultResPercent));
}

Routine ScreenResManager::UpdateResolution(float fraction) {
    render::CurrentQuality().resolutionScale = fraction;
    co_await EndOfFrame();
}

void SetCanvasBounds::OnCreate() {
    // The flag chooses between creation and start, so the value is set in just one of the two.
    if (isAwakeCall) SetBoundValue();
}

void SetCanvasBounds::OnStart() {
    if (!isAwakeCall) SetBoundValue();
}

void SetCanvasBounds::SetBoundValue() {
    if (!matchWidth) return;
    const float whenWide = isForceMatchWidth ? 1 : matchValueHDPhone;
    Self().Require<ui::Canvas>().match = VNLGameConstants::isPhoneX ? whenWide : matchValueNormal;
}

ui::Rect SetCanvasBounds::GetSafeArea() {
    return {Vec2(0), platform::ScreenSize()};
}

void SetCanvasBounds::ApplySafeArea(const ui::Rect& rectangle) {
    // Anchors are fractions of the screen: on a width of 2000, a rectangle from 100 to 1900 gives
    // 0.05 and 0.95.
    panel->anchorMin = rectangle.min / platform::ScreenSize();
    panel->anchorMax = rectangle.max / platform::ScreenSize();
    lastSafeArea = rectangle;
}

bool IpadPositionChanger::IsTablet() {
    VNL::Device::Specification screen;
    screen.Identify();
    // Taking the longer side makes the test independent of orientation.
    return std::max(screen.screenWidth, screen.screenHeight) >= 800 && screen.isTablet;
}

void IpadPositionChanger::OnStart() {
    position = Self().Require<ui::Frame>();
    if (DeviceSize::isPhone()) return;
    ui::Frame& frame = *position;
    // An in-game notification panel gets both position and size. Any other frame gets one of them:
    // the size if setAnchorPosition is on, else the position. Phones keep the authored layout.
    if (isIngameNotificationPanel || !setAnchorPosition) frame.SetPosition({xposition, yposition});
    if (isIngameNotificationPanel || setAnchorPosition) frame.size = {width, height};
}

void IpadFitGameControls::OnStart() {
    if (Self().Get<ui::Canvas>()) LogError(Format("DEVICE GEN:{0}", EnumName(DeviceSize::m_curAspectRatio)));
}

void dpi::OnStart() {
    // The search by name runs only if no panel was assigned.
    if (const Object* canvas = panel ? nullptr : FindObject("Canvas")) panel = canvas->Get<ui::Canvas>();
    SetDragThreshold();
}

void dpi::SetDragThreshold() const {
    // The length covers all three axes, so a scale of 1 on each gives 1.732 * 20, cut to 34.
    if (panel) ui::dragThreshold = std::trunc(glm::length(Vec3(panel->Scale())) * 20);
}
