// The driving and sound choices of the settings screen.

#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/texts.h"
#include "game/core/game_constants.h"
#include "game/device/audio_manager.h"
#include "game/device/settings/settings.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/theme/theme.h"

using namespace VNLGameConstants;

namespace {

enum Control { kWheel, kButtons, kTilt };

constexpr std::string_view kVolumeKey = AudioManager::kListenerVolumeKey;

void UpdateHud() {
    if (const Ref<UIManager> hud = UIManager::ui()) hud->UpdateDrive();
}

void SetLevelDrive(GameManager::allDrives drive) {
    if (GameManager::gameManager) GameManager::gameManager->currentDrive = drive;
}

void ApplySliders() {
    if (AudioManager::aud) AudioManager::aud->ApplySliders();
}

}  // namespace

void Settings::OnCreate() {
    settings = this;
    LoadCarSensitivity();
    tiltSensitivitySlider->SetValueSilently(static_cast<float>(tiltSensitivity));
    sfxSlider->SetValueSilently(sfx);
    musicSlider->SetValueSilently(music);
    const bool leftHand = hud_prefs::drive == hud_prefs::kWheelOnRight;
    flipControlsToggle->SetOnSilently(leftHand);
    rightHandToggle->SetOnSilently(!leftHand);
    manualToggle->SetOnSilently(IsManualTransmission);
}

void Settings::StoreControl(int control, const char* label) {
    CurrentControl = control;
    UpdateHud();
    AnalyticsEvent("settings").Add("controls", label).LeaveOpen();
    ControlSelectionButtonUpdate();
}

void Settings::SelectLHC() {
    flipControlsToggle->SetOn(true);
    SetLevelDrive(GameManager::allDrives::LEFT_HAND);
    StoreControl(kWheel, "sterring_lhd");
}

void Settings::SelectButtons() {
    flipControlsToggle->SetOn(true);
    SetLevelDrive(GameManager::allDrives::LEFT_HAND);
    StoreControl(kButtons, "touch_lhd");
}

void Settings::SelectRHC() {
    SetLevelDrive(GameManager::allDrives::RIGHT_HAND);
    StoreControl(kWheel, "sterring_rhd");
}

void Settings::SelectButtonsRight() {
    SetLevelDrive(GameManager::allDrives::RIGHT_HAND);
    StoreControl(kButtons, "touch_rhd");
}

void Settings::SelectAccelerometer() {
    StoreControl(kTilt, "tilt");
    SetLevelDrive(GameManager::allDrives::ACCELEROMETER);
}

void Settings::FlipControls() {
    const bool flipped = flipControlsToggle->IsOn();
    hud_prefs::drive = flipped ? hud_prefs::kWheelOnRight : hud_prefs::kWheelOnLeft;
    ControlsFlipped = flipped;
    ShowSide(flipped);
    UpdateHud();
    ControlSelectionButtonUpdate();
}

void Settings::ShowSide(bool leftHand) {
    rightHandToggle->SetOnSilently(!leftHand);
    if (leftHand) {
        SelectLeftHandControls();
    } else {
        SelectRightHandControls();
    }
}

void Settings::SelectLeftHandControls() {
    rightHandPanel->SetActive(false);
    leftHandPanel->SetActive(true);
}

void Settings::SelectRightHandControls() {
    leftHandPanel->SetActive(false);
    rightHandPanel->SetActive(true);
}

void Settings::SelectTiltControls() {
    tiltPanel->SetActive(CurrentControl == kTilt);
}

void Settings::ControlSelectionButtonUpdate() {
    // A control that this version does not know leaves the marks as they are.
    if (CurrentControl < kWheel || CurrentControl > kTilt) return;
    const auto choices = Choices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const bool chosen = static_cast<int>(i % 3) == CurrentControl;
        const ControlChoice& choice = *choices[i];
        choice.button->interactable = !chosen;
        choice.chosenLook->SetActive(chosen);
        choice.label->text = Tr(chosen ? "SettignsScreen.Selected.Button" : "SettingsScreen.Select.Button");
        SetLineSpaceIfItIsArabic(choice.label.Get());
    }
    SelectTiltControls();
}

void Settings::ChangeSensitivity() {
    StoreCarSensitivity(tiltSensitivitySlider->Value());
}

void Settings::MaultransmissionBtn() {
    IsManualTransmission = !IsManualTransmission;
    manualToggle->SetOnSilently(IsManualTransmission);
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
    LogInfo(Format(" is revive on {0}", GameConstants::isReviveOn ? "True" : "False"));
}

void Settings::UpdateSFX() {
    sfx = sfxSlider->Value();
    ApplySliders();
    AudioManager::PlayEffect("Tap");
}

void Settings::UpdateMusic() {
    music = musicSlider->Value();
    ApplySliders();
}

void Settings::ShowAudioPanel() {
    const int volume = audio::ListenerVolume() == 0 ? 1 : 0;
    audio::SetListenerVolume(static_cast<float>(volume));
    prefs::SetInt(kVolumeKey, volume);
    prefs::Save();
    ShowVolume();
}

void Settings::ChangeAudioVolume() {
    audio::SetListenerVolume(volumeController->Value());
    prefs::SetFloat(kVolumeKey, volumeController->Value());
    prefs::Save();
    ShowVolume();
}

void Settings::ShowVolume() {
    audioButton->sprite = theme::IconSprite(audio::ListenerVolume() == 0 ? audioMuteButton : audioOnButton);
    volumeController->SetValueSilently(audio::ListenerVolume());
}
