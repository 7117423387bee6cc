#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace ui {
class Button;
class Dropdown;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace ui

/// The settings screen, loaded over a menu or a level. Every choice is stored at once, and a running level follows it.
class Settings : public Component {
public:
    /// One way of steering. The chosen one is shown by its button not being interactable.
    struct ControlChoice {
        Ref<ui::Button> button;
        Ref<ui::Text> label;
        Ref<ui::Image> preview;
        Ref<Object> chosenLook;
    };

    static inline Ref<Settings> settings;

    Ref<Object> controlsPanel, tutorialsPanel, selectInstructorPanel, languageSelectionPanel, sharePanel;
    /// Links that only some platforms offer; the screen shows those of this one as it starts.
    Ref<Object> gameCenterBtn, googlePlayBtn, privacyPolicyBtn_android, privacyPolicyBtn_ios, icloudText;
    /// The steering wheel, the touch buttons and tilt with the pedals under the right hand (steering on the left),
    /// shown on `rightHandPanel`, and the same three under the left hand, shown on `leftHandPanel`.
    ControlChoice RHC, RightHandButtonSelect, RHCTilt;
    ControlChoice LHC, LeftHandButtonSelect, LHCTilt;
    Ref<Object> rightHandPanel, leftHandPanel;
    /// What only tilt needs; shown while tilt is the choice.
    Ref<Object> tiltPanel;
    /// On for the left-hand controls. `rightHandToggle` is its partner in the side choice.
    Ref<ui::Toggle> flipControlsToggle, rightHandToggle, manualToggle;
    Ref<ui::Slider> tiltSensitivitySlider, sfxSlider, musicSlider, volumeController;
    Ref<ui::Image> audioButton;
    std::string audioMuteButton = "mute", audioOnButton = "sound";  ///< Its icons.
    Ref<ui::Dropdown> language;
    bool isLanguageSelection = false;
    bool isShowingSharePanel = false;

    void SelectLHC();
    void SelectRHC();
    void SelectButtons();
    void SelectButtonsRight();
    void SelectAccelerometer();
    void FlipControls();
    void SelectLeftHandControls();
    void SelectRightHandControls();
    /// Shows what only tilt needs when it is the choice, and hides it otherwise.
    void SelectTiltControls();
    void ControlSelectionButtonUpdate();
    void ChangeSensitivity();
    void MaultransmissionBtn();
    void SwitchRevive();

    void UpdateSFX();
    void UpdateMusic();
    /// The mute button.
    void ShowAudioPanel();
    void ChangeAudioVolume();

    void ShowControlsPanel();
    void ShowTutorials();
    void ShowInstructorSelect(bool show);
    void ShowLanguageSelection();
    void LanguageChanged(int index);

    /// The ways to tell a friend, in place of the other panels.
    void ShowSharePanel();
    void OnFacebook();
    void OnTwitter();
    void WhatsappShare();
    void PrivacyPolicyPressed();
    void OnGameCenter();
    /// Leaves for the hub with its list of our other games open; a level in progress counts as abandoned.
    void MoreGames();

    void GoBack();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    /// By `CurrentControl`, both sides.
    std::array<const ControlChoice*, 6> Choices() const {
        return {&RHC, &RightHandButtonSelect, &RHCTilt, &LHC, &LeftHandButtonSelect, &LHCTilt};
    }
    void ShowSide(bool leftHand);
    void TakeOverFromPause();
    void FreezeLevel();
    void StoreControl(int control, const char* label);
    void ShowVolume();
    void ShowLanguage();
    void ShowPlatformLinks();
    /// Brings back what the screen covered; gives the word by which analytics name it.
    std::string ReturnToOpener();
    static void ReportLevelAbandoned();
    Routine UnloadAtEndOfFrame();

    bool silencedLevelMusic = false;
};

void BuildSettingsScreen(Object& root);
