#pragma once

#include "engine/scene/component.h"

namespace ui {
class Button;
}

/// Starts the level again from its first frame.
class ResetLevel : public Component {
public:
    void Reset();
};

/// The pause and result switches of the older level layout, whose scene is "GamePlay".
class GamePlay : public Component {
public:
    Ref<Object> pauseScreenPanel;

    void Update() override;

    void PauseGame();
    void ResumeGame();
    void GameOverWin();
    void GameOverLose();
    void OpenLevelSelect();
    void Retry();
};

/// The panel on which the player chooses the side of the steering wheel.
class ControlSelect : public Component {
public:
    Ref<ui::Button> LHC, RHC;

    void OnCreate() override;

    void SelectLHC();
    void SelectRHC();
    void OnContinue();

private:
    void Choose(bool leftHanded);
};
