#include "game/debug/customisation/car_customisation_tester.h"

#include "engine/ui/controls.h"
#include "game/core/lib/ui/color_picker.h"
#include "game/customisation/car_customisation.h"
#include "game/customisation/screen/segmented_control.h"
#include "game/vehicle/cameras/car_camera_system.h"

namespace {

constexpr float kCameraReturn = 2;  ///< Seconds.

CarCustomisation* Car() {
    return CarCustomisation::instance.Get();
}

}  // namespace

/// One row of the table of modes.
struct CarCustomisationTester::Mode {
    CustomiseOptions kind;
    void (CarCustomisationTester::*tap)(int);
    void (CarCustomisationTester::*reset)();  ///< Null where the mode leaves the reset button as it was.
    void (CarCameraSystem::*camera)();
};

// The paint mode of a car is one of its stored settings, so the tester leaves it alone and shows the colour or decal
// directly; the finish likewise lives in the tester, not in the car's settings.
const CarCustomisationTester::Mode CarCustomisationTester::kModes[] = {
    {CustomiseOptions::COLORS, &CarCustomisationTester::TapColor, nullptr, &CarCameraSystem::EnableDefaultCamera},
    {CustomiseOptions::DECALS, &CarCustomisationTester::TapDecal, &CarCustomisationTester::ResetDecals,
     &CarCameraSystem::EnableDecalCam},
    {CustomiseOptions::RIMS, &CarCustomisationTester::TapRim, &CarCustomisationTester::ResetRims,
     &CarCameraSystem::EnableWheelCam},
    {CustomiseOptions::NEONS, &CarCustomisationTester::TapNeon, &CarCustomisationTester::ResetNeons,
     &CarCameraSystem::EnableFreeLookCamera},
    {CustomiseOptions::SPOILERS, &CarCustomisationTester::TapSpoiler, &CarCustomisationTester::ResetSpoilers,
     &CarCameraSystem::EnableSpoilerCam},
};

void CarCustomisationTester::SetColorOption(bool flag) {
    if (FinishOptions) FinishOptions->SetActive(flag);
    EnterWhen(flag, CustomiseOptions::COLORS);
}

void CarCustomisationTester::EnterWhen(bool flag, CustomiseOptions kind) {
    if (!flag) return;
    for (const Mode& mode : kModes) {
        if (mode.kind == kind) return Enter(mode);
    }
}

void CarCustomisationTester::Enter(const Mode& mode) {
    // Only the tester's own listeners go: whatever else listens to these controls stays.
    if (OptionControl) OptionControl->valueChanged.Remove(*this);
    if (mode.reset && ResetButton) ResetButton->clicked.Remove(*this);
    if (mode.kind == CustomiseOptions::SPOILERS && SpoilerColorPicker) {
        SpoilerColorPicker->onColorPicked.Remove(*this);
        // It shows the spoiler's colour but gets no listener: moving it changes nothing on the car.
        if (Car()) SpoilerColorPicker->SetCurrentColor(Car()->spoilerColor());
    }
    if (OptionControl) {
        OptionControl->valueChanged.Add(*this, mode.tap);
        const int selected = OptionControl->SelectedIndex();
        // A colour shown on entering is not a colour chosen: only a tap changes `currentColorNumber`.
        if (mode.kind == CustomiseOptions::COLORS) {
            ShowColor(selected);
        } else {
            (this->*mode.tap)(selected);
        }
    }
    if (mode.reset && ResetButton) ResetButton->clicked.Add(*this, mode.reset);
    if (const auto cameras = CarCameraSystem::instance) (cameras.Get()->*mode.camera)();
    CurrentMode = mode.kind;
}

void CarCustomisationTester::ShowColor(int number) {
    if (Car()) Car()->SetColorMaterial(number, true, finish);
}

void CarCustomisationTester::TapColor(int number) {
    currentColorNumber = number;
    ShowColor(number);
}

void CarCustomisationTester::TapDecal(int number) {
    if (Car()) Car()->SetDecalMaterial(number);
}

void CarCustomisationTester::TapRim(int number) {
    if (Car()) Car()->SetRims(number);
}

void CarCustomisationTester::TapNeon(int number) {
    if (Car()) Car()->SetNeonLights(number);
}

void CarCustomisationTester::TapSpoiler(int number) {
    if (Car()) Car()->SetSpoiler(number);
}

void CarCustomisationTester::ResetOptions(CustomiseOptions kind) {
    switch (kind) {
        case CustomiseOptions::DECALS: return TapDecal(-1);
        case CustomiseOptions::RIMS: return TapRim(-1);
        case CustomiseOptions::SPOILERS: return TapSpoiler(-1);
        case CustomiseOptions::NEONS: return TapNeon(-1);
        default: return;
    }
}

void CarCustomisationTester::SetFinish(bool flag, CarPaintFinish::Type chosen) {
    if (!flag) return;
    finish = chosen;
    ShowColor(currentColorNumber);
}

void CarCustomisationTester::EnableFreeCam() {
    if (const auto cameras = CarCameraSystem::instance) cameras->EnableFreeLookCamera();
    Cancel(&CarCustomisationTester::PreviousCam);
}

void CarCustomisationTester::RevertBackCam() {
    After(kCameraReturn, &CarCustomisationTester::PreviousCam);
}

void CarCustomisationTester::PreviousCam() {
    const auto cameras = CarCameraSystem::instance;
    if (!cameras) return;
    switch (CurrentMode.value_or(CustomiseOptions::COLORS)) {
        case CustomiseOptions::SPOILERS: return cameras->EnableSpoilerCam();
        case CustomiseOptions::RIMS: return cameras->EnableWheelCam();
        case CustomiseOptions::DECALS: return cameras->EnableDecalCam();
        default: return cameras->EnableDefaultCamera();
    }
}
