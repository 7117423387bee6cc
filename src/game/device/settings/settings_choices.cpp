// The driving and sound choices of the settings screen.

#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/texts.h"
#include "game/core/game_constants.h"
#include "game/device/audio_manager.h"
#include "game/device/level_link.h"
#include "game/device/settings/drive_side.h"
#include "game/device/settings/settings.h"
#include "game/theme/theme.h"

using namespace VNLGameConstants;

namespace {

// The values are what CurrentControl stores and also the positions in MainChoices: 0, 1 and 2.
// Reordering them would change the meaning of choices already stored, and the cards would no
// longer match.
enum Control { kWheel, kButtons, kTilt };

constexpr std::string_view kVolumeKey = AudioManager::kListenerVolumeKey;

void UpdateHud() {
    DeviceLevel::controlsChanged.Raise();
}

void SetLevelDrive(DeviceLevel::Drive drive) {
    DeviceLevel::driveChosen.Raise(drive);
}

// A choice that the layout leaves out has no button and is skipped, so the Select methods can name
// all the choices without checking.
void SetInteractable(const Settings::ControlChoice& choice, bool interactable) {
    if (choice.button) choice.button->interactable = interactable;
}

// Without an audio manager nothing is applied, but the callers have stored the new value by then.
void ApplySliders() {
    if (AudioManager::aud) AudioManager::aud->ApplySliders();
}

}  // namespace

void Settings::OnCreate() {
    settings = this;
    // Comes before the slider is placed, because the slider takes its position from
    // tiltSensitivity.
    LoadCarSensitivity();
    tiltSensitivitySlider->SetValueSilently(static_cast<float>(tiltSensitivity));
    // The sliders are placed silently, so showing the stored volumes does not run the handlers
    // that store and apply them.
    sfxSlider->SetValueSilently(sfx);
    musicSlider->SetValueSilently(music);
    ShowManualTransmission();
}

void Settings::ShowManualTransmission() {
    manualToggle->SetOnSilently(IsManualTransmission);
    Manual_on->SetActive(IsManualTransmission);
    Manual_off->SetActive(!IsManualTransmission);
}

// The disabled button is itself the record of the choice: ControlSelectionButtonUpdate looks for
// it to decide which card reads as chosen. Two disabled main buttons would leave it with the
// first.
void Settings::Choose(const ControlChoice& chosen, std::initializer_list<const ControlChoice*> others) {
    SetInteractable(chosen, false);
    for (const ControlChoice* other : others) SetInteractable(*other, true);
}

// Call it after Choose, since the labels updated here are worked out from which button is
// disabled.
void Settings::ReportControl(const char* label) {
    AnalyticsEvent("settings").Add("controls", label).LeaveOpen();
    ControlSelectionButtonUpdate();
}

void Settings::SelectLHC() {
    Choose(LHC, {&RHC, &LeftHandButtonSelect, &RightHandButtonSelect});
    // Stores the side as well; the other Select methods leave the stored side as it is.
    hud_prefs::drive = hud_prefs::kWheelOnRight;
    CurrentControl = kWheel;
    SetLevelDrive(DeviceLevel::Drive::LeftHand);
    UpdateHud();
    ReportControl("sterring_lhd");
}

void Settings::SelectRHC() {
    Choose(RHC, {&LHC, &LeftHandButtonSelect, &RightHandButtonSelect, &RHCTilt});
    CurrentControl = kWheel;
    // The level hears of its drive before the HUD is told to update.
    SetLevelDrive(DeviceLevel::Drive::RightHand);
    UpdateHud();
    ReportControl("sterring_rhd");
}

void Settings::SelectButtons() {
    Choose(LeftHandButtonSelect, {&LHC, &RHC, &RightHandButtonSelect, &RHCTilt});
    CurrentControl = kButtons;
    SetLevelDrive(DeviceLevel::Drive::LeftHand);
    UpdateHud();
    ReportControl("touch_lhd");
}

void Settings::SelectButtonsRight() {
    Choose(RightHandButtonSelect, {&LHC, &RHC, &LeftHandButtonSelect, &RHCTilt});
    CurrentControl = kButtons;
    SetLevelDrive(DeviceLevel::Drive::RightHand);
    UpdateHud();
    ReportControl("touch_rhd");
}

void Settings::SelectAccelerometer() {
    Choose(RHCTilt, {&LHC, &RHC, &LeftHandButtonSelect, &RightHandButtonSelect});
    CurrentControl = kTilt;
    // The HUD takes its side from the stored choice; only tilt keeps the level's own side as set here.
    UpdateHud();
    SetLevelDrive(DeviceLevel::Drive::Tilt);
    ReportControl("tilt");
}

// Sets the marks and the side switch from what is stored, without raising any event. For a stored
// side of 1 and control 1, the switch goes on, the left-hand buttons choice is disabled, and the
// left-hand wheel and both right-hand choices stay enabled. With tilt stored, neither pair has a
// disabled button; MarkCurrentControl, run by the flip that follows, marks the tilt card.
void Settings::MarkControlsAtStart() {
    const int control = CurrentControl;
    // With nothing stored yet, the wheel counts as on the left.
    const int side = prefs::GetInt(hud_prefs::drive.Key(), hud_prefs::kWheelOnLeft);
    if (side == hud_prefs::kWheelOnRight || side == hud_prefs::kWheelOnLeft) {
        const bool flipped = side == hud_prefs::kWheelOnRight;
        flipControlsToggle->SetOnSilently(flipped);
        if (control >= kWheel && control <= kTilt) {
            // The pair of the stored side shows the choice; the other pair stays choosable.
            const auto [wheel, buttons] =
                flipped ? std::pair(&LHC, &LeftHandButtonSelect) : std::pair(&RHC, &RightHandButtonSelect);
            const auto [otherWheel, otherButtons] =
                flipped ? std::pair(&RHC, &RightHandButtonSelect) : std::pair(&LHC, &LeftHandButtonSelect);
            SetInteractable(*otherWheel, true);
            SetInteractable(*otherButtons, true);
            SetInteractable(*wheel, control != kWheel);
            SetInteractable(*buttons, control != kButtons);
        }
    } else if (side == 3 || side == 4) {
        // Sides of older versions: the switch keeps its own state, and the flip that follows stores it.
        SetInteractable(RHC, true);
        SetInteractable(LHC, true);
    }
    // Read back from the switch instead of from the stored side, so the pair stays opposite even
    // for a side that left the switch untouched.
    rightHandToggle->SetOnSilently(!flipControlsToggle->IsOn());
}

// Takes the side from the switch and brings the pictures, the stored values, the marks and the HUD
// into line with it. Switched on, it stores drive as 1 and ControlsFlipped as true; switched off,
// 2 and false. The way of steering itself does not change.
void Settings::FlipControls() {
    const bool flipped = flipControlsToggle->IsOn();
    rightHandToggle->SetOnSilently(!flipped);
    ShowPictures(flipped);
    hud_prefs::drive = flipped ? hud_prefs::kWheelOnRight : hud_prefs::kWheelOnLeft;
    ControlsFlipped = flipped;
    // Marks, then HUD, then labels: the side is stored before the HUD updates, and the labels read
    // the marks.
    MarkCurrentControl();
    UpdateHud();
    ControlSelectionButtonUpdate();
}

void Settings::ShowPictures(bool leftHand) {
    const auto show = [leftHand](const Ref<ui::Image>& image, const std::string& left, const std::string& right) {
        if (!image) return;
        image->sprite = leftHand ? left : right;
        // Both sides name the same sprite by default, so the negative width is what turns the
        // picture round. A sprite of its own for the left would be mirrored too.
        image->Self().SetLocalScale({leftHand ? -1.0f : 1.0f, 1, 1});
    };
    show(buttonControlsImage, leftButton, rightButton);
    show(steeringCongrolImage, leftSteering, rightSteering);
    show(tiltCongrolImage, leftTilt, rightTilt);
}

void Settings::MarkCurrentControl() {
    // A control that this version does not know leaves the marks as they are.
    const int control = CurrentControl;
    if (control < kWheel || control > kTilt) return;
    const auto choices = MainChoices();
    // The index is compared with the stored control: for 2, the wheel and the buttons can be
    // chosen and tilt cannot.
    for (int i = 0; i < std::ssize(choices); ++i) SetInteractable(*choices[i], i != control);
}

// Panels that were not built are skipped. An empty `shown` matches none of those that exist, so
// they are all hidden.
void Settings::ShowOnlyPanel(const Ref<Object>& shown) {
    for (const Ref<Object>& panel : {rightHandPanel, leftHandPanel, tiltPanel}) {
        if (panel) panel->SetActive(panel == shown);
    }
}

void Settings::SelectLeftHandControls() {
    ShowOnlyPanel(leftHandPanel);
}

void Settings::SelectRightHandControls() {
    ShowOnlyPanel(rightHandPanel);
}

void Settings::SelectTiltControls() {
    ShowOnlyPanel(tiltPanel);
}

void Settings::ControlSelectionButtonUpdate() {
    const auto choices = MainChoices();
    // Looks for the first main choice whose button exists and is disabled.
    const auto chosen = std::ranges::find_if(
        choices, [](const ControlChoice* choice) { return choice->button && !choice->button->interactable; });
    // In the order of MainChoices; the loop pairs labels and choices by index.
    const std::array labels{SteeringButtonSelectText, TouchButtonSelectText, TiltButtonSelectText};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // With no choice marked, texts and looks stay as they were, and only the line spacing is
        // still set.
        if (chosen != choices.end()) {
            const bool isChosen = choices[i] == *chosen;
            labels[i]->text = Tr(isChosen ? "SettignsScreen.Selected.Button" : "SettingsScreen.Select.Button");
            choices[i]->chosenLook->SetActive(isChosen);
        }
        // Comes after the text is set, since the spacing concerns the text that the label now
        // holds.
        SetLineSpaceIfItIsArabic(labels[i].Get());
    }
}

void Settings::ChangeSensitivity() {
    StoreCarSensitivity(tiltSensitivitySlider->Value());
}

// Turns the stored value over without asking the switch for its state, then sets the switch to
// match. That last step is silent; otherwise it would call this again and turn the value back.
void Settings::MaultransmissionBtn() {
    IsManualTransmission = !IsManualTransmission;
    ShowManualTransmission();
    const std::string state = IsManualTransmission ? "on" : "off";
    AnalyticsEvent("settings").Add("manual_drive", state).Add("button_name", "manual_drive_" + state).LeaveOpen();
    AnalyticsEvent("screen_button_tap")
        .Add("button_name", "manual_drive_" + state)
        .Add("source", "setting_screen")
        .LeaveOpen();
    UpdateHud();
}

void Settings::SwitchRevive() {
    GameConstants::isReviveOn = !GameConstants::isReviveOn;
    // Silent as well, for the same reason: the switch's change handler is SwitchRevive.
    PaintReviveSwitch();
    LogInfo(Format(" is revive on {0}", GameConstants::isReviveOn ? "True" : "False"));
}

void Settings::PaintReviveSwitch() {
    if (switchButton) switchButton->SetOnSilently(GameConstants::isReviveOn);
}

void Settings::UpdateSFX() {
    // Stored first, then applied, so the choice is kept even when there is no audio manager.
    sfx = sfxSlider->Value();
    ApplySliders();
}

void Settings::UpdateMusic() {
    music = musicSlider->Value();
    ApplySliders();
}

void Settings::ShowAudioPanel() {
    // Any volume above zero becomes 0, and 0 becomes 1. The earlier level is not remembered:
    // muting at 0.4 and unmuting gives 1.
    const int volume = audio::ListenerVolume() == 0 ? 1 : 0;
    audio::SetListenerVolume(static_cast<float>(volume));
    prefs::SetInt(kVolumeKey, volume);
    prefs::Save();
    ShowVolume();
}

void Settings::ChangeAudioVolume() {
    audio::SetListenerVolume(volumeController->Value());
    prefs::SetFloat(kVolumeKey, volumeController->Value());
    LogInfo("volume");
    prefs::Save();
    // Needed here for the icon, which changes when the slider reaches or leaves zero.
    ShowVolume();
}

void Settings::ShowVolume() {
    audioButton->sprite = theme::IconSprite(audio::ListenerVolume() == 0 ? audioMuteButton : audioOnButton);
    // Follows the mute button too. Silent, because the slider's handler is ChangeAudioVolume,
    // which calls this method.
    volumeController->SetValueSilently(audio::ListenerVolume());
}
