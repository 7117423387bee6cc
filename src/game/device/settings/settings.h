#pragma once

#include <array>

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

    Ref<Object> controlsPanel, tutorialsPanel, selectInstructorPanel, languageSelectionPanel;
    std::array<ControlChoice, 3> choices;  ///< By `CurrentControl`: wheel, buttons, tilt.
    Ref<ui::Toggle> flipControlsToggle, manualToggle;
    Ref<ui::Slider> tiltSensitivitySlider, sfxSlider, musicSlider, volumeController;
    Ref<ui::Image> audioButton;
    Ref<ui::Dropdown> language;
    bool isLanguageSelection = false;

    void SelectRHC();
    void SelectButtonsRight();
    void SelectAccelerometer();
    void FlipControls();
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

    void GoBack();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    void TakeOverFromPause();
    void FreezeLevel();
    void StoreControl(int control, const char* label);
    void ShowVolume();
    void ShowLanguage();
    /// Brings back what the screen covered; gives the word by which analytics name it.
    std::string ReturnToOpener();
    Routine UnloadAtEndOfFrame();

    bool silencedLevelMusic = false;
};

void BuildSettingsScreen(Object& root);
