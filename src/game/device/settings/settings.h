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
        Ref<Object> chosenLook;
    };

    static inline Ref<Settings> settings;

    Ref<Object> controlsPanel, tutorialsPanel, selectInstructorPanel, languageSelectionPanel, sharePanel;
    /// Links that only some platforms offer; the screen shows those of this one as it starts.
    Ref<Object> gameCenterBtn, googlePlayBtn, privacyPolicyBtn_android, privacyPolicyBtn_ios, icloudText;
    /// The steering wheel, the touch buttons and tilt: the one row of choices, on `rightHandPanel`. The side switch
    /// changes only their pictures.
    ControlChoice RHC, RightHandButtonSelect, RHCTilt;
    /// The older left-hand choices. This layout leaves them out, so they stay empty; their operations still work.
    ControlChoice LHC, LeftHandButtonSelect, LHCTilt;
    /// What the three main choices say: chosen or to be chosen.
    Ref<ui::Text> SteeringButtonSelectText, TouchButtonSelectText, TiltButtonSelectText;
    Ref<Object> rightHandPanel, leftHandPanel;
    /// The pictures on the three choices, and what they show for each side.
    Ref<ui::Image> buttonControlsImage, steeringCongrolImage, tiltCongrolImage;
    std::string rightButton = "pause/controls_buttons", rightSteering = "pause/controls_wheel",
                rightTilt = "pause/controls_tilt";
    /// The left-hand pictures are the right-hand ones in a mirror.
    std::string leftButton = rightButton, leftSteering = rightSteering, leftTilt = rightTilt;
    /// What only tilt needs.
    Ref<Object> tiltPanel;
    /// On for the left-hand controls. `rightHandToggle` is its partner in the side choice.
    Ref<ui::Toggle> flipControlsToggle, rightHandToggle, manualToggle;
    /// The manual-gears switch's looks for on and off.
    Ref<Object> Manual_on, Manual_off;
    /// The revive switch: green when on, red when off.
    Ref<ui::Toggle> switchButton;
    /// The page tabs, lit for the page that shows, and the instructor's button label, lit while its dialog shows.
    Ref<ui::Toggle> ControlPanelButtonImage, TutorialPanelButtonImage;
    Ref<ui::Text> SelectInstructor_p1;
    Ref<ui::Slider> tiltSensitivitySlider, sfxSlider, musicSlider, volumeController;
    Ref<ui::Image> audioButton;
    std::string audioMuteButton = "mute", audioOnButton = "sound";  ///< Its icons.
    Ref<ui::Dropdown> language;
    bool isLanguageSelection = false;
    bool isShowingSharePanel = false;
    /// What the player last turned to, "control" or "help", and whether a link took them out of the game; kept for
    /// whoever reports on the screen.
    std::string currentPanel;
    bool externalLinkclicked = false;

    void SelectLHC();
    void SelectRHC();
    void SelectButtons();
    void SelectButtonsRight();
    void SelectAccelerometer();
    void FlipControls();
    /// Each shows its own panel of `rightHandPanel`, `leftHandPanel` and `tiltPanel`, and hides the other two.
    void SelectLeftHandControls();
    void SelectRightHandControls();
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
    /// Offline it says so; there is no mail to write from here.
    void ShowEmailComposer();
    void PrivacyPolicyPressed();
    void OnGameCenter();
    /// Leaves for the hub with its list of our other games open; a level in progress counts as abandoned.
    void MoreGames();

    void GoBack();
    /// The screen's texts follow the language by themselves, and the banner stays hidden while it shows.
    void UpdateTextAfterLocalization() {}

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnEnable() override { externalLinkclicked = false; }
    void OnDisable() override;
    void OnFocus(bool focused) override { externalLinkclicked = !focused; }

private:
    /// By `CurrentControl`.
    std::array<const ControlChoice*, 3> MainChoices() const { return {&RHC, &RightHandButtonSelect, &RHCTilt}; }
    /// Marks one choice as chosen and makes the others of `others` choosable again.
    void Choose(const ControlChoice& chosen, std::initializer_list<const ControlChoice*> others);
    void MarkControlsAtStart();
    void MarkCurrentControl();
    void ShowPictures(bool leftHand);
    void ShowManualTransmission();
    void ShowOnlyPanel(const Ref<Object>& shown);
    void PaintReviveSwitch();
    void PaintTabs();
    void TakeOverFromPause();
    void FreezeLevel();
    void ReportControl(const char* label);
    void ShowVolume();
    void ShowLanguage();
    void ShowPlatformLinks();
    /// Brings back what the screen covered; gives the word by which analytics name it.
    std::string ReturnToOpener();
    static void ReportLevelAbandoned();
    Routine UnloadAtEndOfFrame();
};

void BuildSettingsScreen(Object& root);
