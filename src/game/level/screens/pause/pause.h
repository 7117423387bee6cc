#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/openworld/base_event.h"

namespace ui {
class Image;
class Slider;
class TextField;
class Toggle;
}  // namespace ui

/// The pause screen, loaded over a level that the HUD has already stopped. It mutes the level, offers the driving
/// settings and the ways out, and brings the level back.
class Pause : public Component {
public:
    /// After the level controller, which must not take the back key that resumes for a new pause.
    static constexpr int kPriority = 200;

    static inline Ref<Pause> pause;
    static inline bool inPause = false;  ///< Stays set while the settings screen stands in for this one.

    Ref<ui::Image> backdrop;
    Ref<Object> pausePanel;
    Ref<Object> reallyWantToQuitPanel, reallyWantToRestartPanel, reallyWantToGoToGaragePanel;
    Ref<Object> restartButton, GarageButton, backOpenWorldButton, openWorldButton;
    std::vector<Ref<Object>> ObjectsToTurnOffForFreeDriveEntryPass;
    Ref<Object> lhcSelectBtn, lhcSelectedBtn, rhcSelectBtn, rhcSelectedBtn;
    Ref<ui::Image> buttonControlsLeftImage, buttonControlsRightImage;
    /// The pictures of the three steering kinds for each drive side, sprites.
    std::string leftButton, rightButton, leftSteering, rightSteering, leftTilt, rightTilt;
    Ref<ui::Slider> sensitivitySlider, sfxSlider, musicSlider;
    /// Developer tuning, hidden in every build the player gets: the steering-button factor and the police siren.
    Ref<ui::TextField> steerMultiplerTEMPInputField;
    Ref<ui::Toggle> sirenToggle;

    void Resume();
    /// Leaves the game paused while the store is open.
    void ResumeOnNoStoreActive();
    /// Lets the level run again while this screen still covers it.
    void ResumeInBackground();

    void Home();
    void LevelSelect();
    void Yes();
    void No();
    void Restart();
    void RestartYes();
    void RestartNo();
    void AskGoToGarage();
    void GoToGarageYes();
    void GoToGarageNo();
    void OpenSettings();
    void OpenChapterSelect();
    static bool GetLoadedSceneByName(const std::string& sceneName);
    void GotoOpenWorld();
    /// Ends the running ride or challenge event.
    void BackToOpenWorld();

    /// 1 is the right-hand side, 2 the left-hand side.
    void SelectControl(int num);
    void ChangeSensitivity();
    void UpdateSFX();
    void UpdateMusic();
    void ChangeSensitivityOfButtonSteerTEMP(const std::string& text);
    void ChangePoliceSirenEffectToggleTEMP(bool on);

    void OnCreate() override;
    void Update() override;

private:
    void ShowSettings();
    void HideDeveloperControls();
    void ShowControlSide(bool isRightHand);
    void ShowExits();
    void Confirm(Object& panel, const std::string& source);
    void CloseConfirmations();
    void Leave();
    Routine StartSceneCoFree();
    void RestartEvent();
    /// The stunt event's end report, with the back-to-open-world tap when it is that button's.
    void ExtremeDriveEvent(const std::string& endReason);
    void OnActiveEventStatechanged(BaseEvent::EventState state);

    std::string quiButtonSource;                 ///< The button that opened the last confirmation.
    std::array<std::string, 2> quitTextOptions;  ///< Kept empty: the confirmations say what they ask.
    bool OnClickedLevelHome = false;
};

void BuildPauseScreen(Object& root);
