// The driving settings on the pause screen.

#include <fmt/format.h>

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text_field.h"
#include "game/core/constants/settings.h"
#include "game/device/audio_manager.h"
#include "game/device/settings/settings_state.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/pause/pause.h"
#include "game/level/screens/pause/pause_reports.h"

using namespace VNLGameConstants;

namespace {

// The value is written before ApplySliders runs, so the audio manager finds the new setting.
// Without an audio manager the value is still stored.
void StoreVolume(const Computed<float>& setting, float value) {
    setting = value;
    if (AudioManager::aud) AudioManager::aud->ApplySliders();
}

}  // namespace

void Pause::ShowSettings() {
    // UpdateSFX and UpdateMusic report a tap, so filling in the stored volumes goes through the
    // silent setters.
    sfxSlider->SetValueSilently(sfx);
    musicSlider->SetValueSilently(music);
    ShowControlSide(hud_prefs::drive == hud_prefs::kWheelOnRight);
    // One reading serves both images, so they show the same kind: 2 is tilt, 1 is buttons,
    // anything else is steering.
    const int kind = CurrentControl;
    buttonControlsLeftImage->sprite = kind == 2 ? leftTilt : kind == 1 ? leftButton : leftSteering;
    buttonControlsRightImage->sprite = kind == 2 ? rightTilt : kind == 1 ? rightButton : rightSteering;
}

void Pause::HideDeveloperControls() {
    // Each control stands in a setting row of its own, with its label.
    const auto hideRow = [](Component& control) {
        // A control without a parent is hidden itself.
        Object* row = control.Self().Parent();
        (row ? *row : control.Self()).SetActive(false);
    };
    // A control that is absent is skipped; one that is present is hidden and still shows the
    // stored value.
    if (steerMultiplerTEMPInputField) {
        hideRow(*steerMultiplerTEMPInputField);
        steerMultiplerTEMPInputField->SetValue(fmt::format("{}", tiltSensitivityMultiplierTEMP));
    }
    if (sirenToggle) {
        hideRow(*sirenToggle);
        sirenToggle->SetOnSilently(policeSirenToggleTEMP);
    }
}

// Exactly one object of each pair is active, and the two sides are opposites.
void Pause::ShowControlSide(bool isRightHand) {
    rhcSelectedBtn->SetActive(isRightHand);
    rhcSelectBtn->SetActive(!isRightHand);
    lhcSelectedBtn->SetActive(!isRightHand);
    lhcSelectBtn->SetActive(isRightHand);
}

void Pause::SelectControl(int num) {
    pause_reports::Tap("controls", num == hud_prefs::kWheelOnRight ? "sterring_rhd" : "sterring_lhd");
    ShowControlSide(num == hud_prefs::kWheelOnRight);
    // Stored before the HUD is told, so the new side is in place when UpdateDrive runs.
    hud_prefs::drive = num;
    if (const auto hud = UIManager::ui()) hud->UpdateDrive();
    ControlsFlipped = num == hud_prefs::kWheelOnLeft;
}

void Pause::ChangeSensitivity() {
    // Reports no tap, unlike the two volume sliders.
    StoreCarSensitivity(sensitivitySlider->Value());
}

void Pause::UpdateSFX() {
    pause_reports::Tap("sfx");
    StoreVolume(sfx, sfxSlider->Value());
}

void Pause::UpdateMusic() {
    pause_reports::Tap("music");
    StoreVolume(music, musicSlider->Value());
}

void Pause::ChangeSensitivityOfButtonSteerTEMP(const std::string& text) {
    // Text that gives no number stores 0; the former multiplier is not kept.
    tiltSensitivityMultiplierTEMP = ParseFloat(text).value_or(0);
}

void Pause::ChangePoliceSirenEffectToggleTEMP(bool on) {
    policeSirenToggleTEMP = on;
}
