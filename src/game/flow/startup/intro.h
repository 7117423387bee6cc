#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"

/// The title screen. It migrates an updated save, asks once for consent and moves on to the hub, by a tap or by itself.
/// The hub's back key returns here, and here the back key offers to quit.
class Intro : public Component {
public:
    static inline Ref<Intro> instance;

    Ref<Object> exitGamePanel;
    Ref<Object> CharacterSelectPanel;
    Ref<Object> vnlPrivacyPopup_android;
    Ref<Object> RestGameButton;
    Ref<Object> introBG_Android;
    Ref<Object> introbg;  ///< The background in use.
    Ref<Object> continueText;
    Ref<ui::Text> continueTextLabel;
    Color continueTextColor_Android = kWhite;
    /// Over the title and under the popups: on a return from the menus, the last frame of the screen left, so that
    /// the title does not flash up on the way back to the hub.
    Ref<ui::Image> antiFlickr;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void TapToContinue();
    /// The end of the privacy step: passes consent on, starts the ads and opens the hub.
    void LoadAppropriateScene();
    /// The tracking primer was answered: the privacy step goes on.
    void AttPopupCallback() { LoadAppropriateScene(); }
    /// No tracking primer is asked for on this platform: the privacy step goes straight on.
    void ShowAttPopupIfRequired() { LoadAppropriateScene(); }
    void ShowChapterSelectPanel();
    void CharacterSelectContinue() { ShowChapterSelectPanel(); }
    /// The store page of another game of ours; offline, the no-internet alert.
    void StaticExitAd();

    void AcceptVNLPrivayPolicy();
    void ShowTermsOfService();
    void ShowPrivacyPolicy();
    void ExitGameYes();
    void ExitGameNo();

    // Steps of the screen's creation and start that bring the save of an older version up to date; each is harmless
    // on a save that needs none.
    /// Gives the list of new-car popups already shown its present length.
    static void UpdatePopUpArray();
    /// The night and challenge chapters were rebuilt in one version; progress from before it no longer fits.
    static void HandleUpdateScenarioForNightAndChallengesMerged();
    /// Colour keys gained a paint finish.
    static void HandleUpdateScenarioForNewColorCustomisation();

private:
    void BackPressed();

    bool TapToContinuePressed = false;
    /// Shown by the hub's back key or arrow: the screen opens on the question whether to leave, and "no" returns at
    /// once.
    bool askedFromHub = false;
    static inline int showings = 0;  ///< Of this screen in this run.
};

void BuildIntroScreen(Object& root);
