/*
 * Restarts, pauses and ends a level by loading scenes, and lets the player choose the side of the
 * steering wheel. The pause panel and gameState change together, and Escape acts on that shared
 * state. The wheel choice runs from either button through one method into the stored preference,
 * and from there into the running level and its HUD.
 */
#include "game/level/session/older_level_controls.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/ui/controls.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/constants/run_state.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"

using namespace VNLGameConstants;

void ResetLevel::Reset() {
    // The level's own scene, not the town it is laid over, which is the active one.
    const GameManager* level = GameManager::Current();
    // Without a running level, the scene that holds this component is loaded instead.
    scenes::Load(level ? level->Self().SceneName() : Self().SceneName());
}

void GamePlay::Update() {
    // Escape toggles between playing and paused; in any other state, such as a won or lost game,
    // it does nothing.
    if (!input::KeyDown(Key::Escape)) return;
    if (gameState == GameStates::GAME_PLAY) {
        PauseGame();
    } else if (gameState == GameStates::GAME_PAUSE) {
        ResumeGame();
    }
}

void GamePlay::PauseGame() {
    if (pauseScreenPanel) pauseScreenPanel->SetActive(true);
    gameState = GameStates::GAME_PAUSE;
}

void GamePlay::ResumeGame() {
    if (pauseScreenPanel) pauseScreenPanel->SetActive(false);
    gameState = GameStates::GAME_PLAY;
}

void GamePlay::GameOverWin() {
    gameState = GameStates::GAME_WIN;
    scenes::Load("GameOver");
}

void GamePlay::GameOverLose() {
    gameState = GameStates::GAME_LOSE;
    scenes::Load("GameOver");
}

void GamePlay::OpenLevelSelect() {
    gameState = GameStates::LEVEL_SELECT;
    VNLAdHelper::OfferInterstitial();
    scenes::Load(isMissionMode ? "LevelSelect_missions" : "LevelSelect");
}

void GamePlay::Retry() {
    gameState = GameStates::GAME_PLAY;
    VNLAdHelper::OfferInterstitial();
    scenes::Load("GamePlay");
}

void ControlSelect::OnCreate() {
    // This must pair the side with the same stored value as Choose does, or the panel would open
    // with the wrong button greyed out. The chosen side's button is the one that can't be pressed.
    const bool leftChosen = hud_prefs::drive == hud_prefs::kWheelOnRight;
    if (LHC) LHC->interactable = !leftChosen;
    if (RHC) RHC->interactable = leftChosen;
    if (GameManager* level = GameManager::Current()) {
        if (auto* source = level->Self().Get<AudioSource>()) source->SetEnabled(true);
    }
}

void ControlSelect::SelectLHC() {
    Choose(true);
}

void ControlSelect::SelectRHC() {
    Choose(false);
}

void ControlSelect::Choose(bool leftHanded) {
    // The buttons swap first, so the panel shows the new choice even when the method returns below
    // without storing it.
    if (LHC) LHC->interactable = !leftHanded;
    if (RHC) RHC->interactable = leftHanded;
    GameManager* level = GameManager::Current();
    // The right-hand choice is only stored within a level.
    if (!leftHanded && !level) return;
    // Stored before the HUD lays the controls out again, which reads it.
    hud_prefs::drive = leftHanded ? hud_prefs::kWheelOnRight : hud_prefs::kWheelOnLeft;
    if (level) {
        level->currentDrive = leftHanded ? GameManager::allDrives::LEFT_HAND : GameManager::allDrives::RIGHT_HAND;
        if (const auto display = UIManager::ui()) display->UpdateDrive();
    }
    LogInfo(Format("drive {0}", hud_prefs::drive.Get()));
}

void ControlSelect::OnContinue() {
    // Time runs at normal speed again, whatever scale was set while the panel was open.
    clocks::SetTimeScale(1);
    Self().SetActive(false);
}
