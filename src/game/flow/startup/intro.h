#pragma once

#include "engine/scene/component.h"

/// The title screen. It migrates an updated save, asks once for consent and moves on to the hub, by a tap or by itself.
/// The hub's back key returns here, and here the back key offers to quit.
class Intro : public Component {
public:
    static inline Ref<Intro> instance;

    Ref<Object> exitGamePanel;
    Ref<Object> CharacterSelectPanel;
    Ref<Object> vnlPrivacyPopup_android;
    Ref<Object> continueText;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void TapToContinue();
    /// The end of the privacy step: passes consent on, starts the ads and opens the hub.
    void LoadAppropriateScene();
    /// The tracking primer was answered: the privacy step goes on.
    void AttPopupCallback() { LoadAppropriateScene(); }
    void ShowChapterSelectPanel();

    void AcceptVNLPrivayPolicy();
    void ShowTermsOfService();
    void ShowPrivacyPolicy();
    void ExitGameYes();
    void ExitGameNo();

private:
    void BackPressed();

    bool TapToContinuePressed = false;
};

void BuildIntroScreen(Object& root);
