/*
 * Connects the settings side to the level's music, pause state, HUD and language-dependent
 * screens. JoinAnswers supplies values on request, while JoinSignals changes the level when
 * something is announced. Both look up their targets at call time, and where a target is absent
 * its step is skipped or the answer is null or false.
 */
#include "game/level/links/device_link.h"

#include "engine/audio/audio_source.h"
#include "engine/base/ref.h"
#include "game/ads/ad_muting.h"
#include "game/device/languages/language_selection.h"
#include "game/device/level_link.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/level/screens/level_won/interim_screen.h"
#include "game/level/screens/pause/pause.h"
#include "game/level/session/game_manager.h"

namespace {

// The return after the switch covers a value outside the three enumerators, which falls back to
// left-hand drive.
GameManager::allDrives LevelDrive(DeviceLevel::Drive drive) {
    switch (drive) {
        case DeviceLevel::Drive::LeftHand: return GameManager::allDrives::LEFT_HAND;
        case DeviceLevel::Drive::RightHand: return GameManager::allDrives::RIGHT_HAND;
        case DeviceLevel::Drive::Tilt: return GameManager::allDrives::ACCELEROMETER;
    }
    return GameManager::allDrives::LEFT_HAND;
}

template <class Screen>
void RefreshTexts() {
    if (Screen* screen = FindComponent<Screen>()) screen->UpdateTextAfterLocalization();
}

void JoinAnswers() {
    DeviceLevel::music.Join([]() -> AudioSource* {
        return GameManager::gameManager ? GameManager::gameManager->Self().Get<AudioSource>() : nullptr;
    });
    DeviceLevel::pauseShown.Join([] { return static_cast<bool>(Pause::pause); });
    DeviceLevel::paused.Join([] { return Pause::inPause; });
    // All three must hold: a level exists, its state is not OTHER, and the HUD allows the pause
    // screen. The level is tested first because its state is read next.
    DeviceLevel::pausable.Join([] {
        const auto& level = GameManager::gameManager;
        return level && level->currentGameState != GameManager::AllGameStates::OTHER && UIManager::CanShowPauseSceen();
    });
}

void JoinSignals() {
    // With the store open the pause screen is left as it is. The flag is set last, so it ends up
    // true whatever Resume does to it.
    DeviceLevel::pauseTakenOver.Add(Forever(), [](bool storeOpen) {
        if (Pause::pause && !storeOpen) Pause::pause->Resume();
        Pause::inPause = true;
    });
    // Both pause flags are cleared together, so that no later check still takes the game for
    // paused, and the sound effects come back on.
    DeviceLevel::pauseLeft.Add(Forever(), [] {
        Pause::inPause = false;
        UIManager::IsEscapePause = false;
        ad_muting::SetEffectsOn(true);
    });
    DeviceLevel::settingsOpened.Add(Forever(), [] {
        if (const Ref<UIManager> hud = UIManager::ui()) hud->HideOnScreenUI();
    });
    DeviceLevel::controlsChanged.Add(Forever(), [] {
        if (const Ref<UIManager> hud = UIManager::ui()) hud->UpdateDrive();
    });
    DeviceLevel::driveChosen.Add(Forever(), [](DeviceLevel::Drive drive) {
        if (GameManager::gameManager) GameManager::gameManager->currentDrive = LevelDrive(drive);
    });
    LanguageSelection::JoinRefresh(LanguageSelection::Screen::GameOver, RefreshTexts<GameOver>);
    LanguageSelection::JoinRefresh(LanguageSelection::Screen::InterimScreen, RefreshTexts<InterimScreen>);
}

}  // namespace

void JoinLevelToDevice() {
    JoinAnswers();
    JoinSignals();
}
