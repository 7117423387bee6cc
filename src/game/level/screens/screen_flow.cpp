/*
 * Holds the steps that screens take once a level is over: reading its numbers, checking the
 * connection, moving to another scene and handling ads. LastLevel supplies the level numbers for
 * the grace check, the next level and the restart. The functions that change scene themselves set
 * the shared state first and load afterwards.
 */
#include "game/level/screens/screen_flow.h"

#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/play_sources.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/chapters_state.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/entry_pass_timer_handler.h"
#include "game/openworld/free_drive_state.h"

using namespace VNLGameConstants;

namespace screen_flow {

FinishedLevel LastLevel() {
    const auto& level = GameManager::gameManager;
    // The coins come from values outside the level object, so they are reported even when it can
    // no longer be read.
    const int coins = GameManager::totalCoinsEarnedInThisLevel + bonusCoinsEarned;
    if (!level.IsReadable()) return {.coinsEarned = coins};
    return {level->thisLevelNumber, level->nextLevelNumber, level->oldCoinsBalance, coins};
}

void SetText(ui::Text& label, std::string words) {
    label.text = std::move(words);
    SetLineSpaceIfItIsArabic(&label);
}

bool PassGracePlayGate(Object& noInternetPopup, GraceReport report) {
    // If Grace_plays were 5, a next level of 5 would still pass offline and 6 would bring up the
    // popup.
    const bool pastGrace = LastLevel().nextNumber > Grace_plays;
    if (IsInternetAvailable()) {
        const bool reports = report == GraceReport::Always || pastGrace;
        // The exchange clears the flag, so one popup gives at most one "internet_on" report. It is
        // not reached when `reports` is false, and the flag then stays set for a later call.
        if (reports && std::exchange(noInternetPopupShown, false))
            AnalyticsEvent("graceplay_popup").Add("internet_on", "tap").LeaveOpen();
        return true;
    }
    if (!pastGrace) return true;
    noInternetPopup.SetActive(true);
    noInternetPopupShown = true;
    AnalyticsEvent("graceplay_popup").Add("popup_shown", "shown").LeaveOpen();
    return false;
}

void LoadNextLevel() {
    const int next = LastLevel().nextNumber;
    // Zero stands for no next level.
    if (next == 0) return scenes::Load(sceneNameChapterSelect);
    LevelDataManager::instance->LoadNextLevel(next);
}

void RestartLevel() {
    if (isPlayingFreeDrive) return LevelDataManager::instance->RestartFreeDrive();
    LevelDataManager::instance->RestartLevel(LastLevel().number);
}

void OpenChapterSelect() {
    gameState = GameStates::CHAPTER_SELECT;
    scenes::Load(curMode == ChapterMode::SEASONS ? sceneNameLevelSelectSeasons : sceneNameChapterSelect);
}

void OpenStore() {
    gameState = GameStates::STORE;
    // Additive, so the current scene stays loaded beneath the store.
    scenes::Load(StoreSceneName, scenes::Mode::Additive);
}

bool EnterFreeDriveOrItsLock() {
    // Written only on the first entry after the unlock.
    if (FreeDriveUnlocked && !FreeDriveEnteredUnlocked.Exists()) FreeDriveEnteredUnlocked = "keySet";
    if (FreeDriveUnlocked || EntryPassTimerHandler::IsTimerFinished()) return true;
    // Set before the scene is loaded, so that it is there for the chapter select. A false result
    // means that a scene change is already under way.
    ChapterSelect::autoOWEntryPass = true;
    OpenChapterSelect();
    return false;
}

void ShowCityChoice() {
    levelFromSource = "entry_pass_timer";
    LevelDataManager::instance->ShowFreeDriveMapOptions(true);
}

void OfferInterstitial(const std::string& buttonName) {
    VNLAdHelper::OfferInterstitial(InterstitialPlacements::GetLevelEndPlacementID(), buttonName);
}

// Checks once a frame, and finishes at once when no ad is open.
Routine WaitForAd() {
    while (VNLAdHelper::isInterstitialOrVideoAdOpen) co_await NextFrame();
}

void AllowBanner(bool isAllowed) {
    VNLAdHelper::bannerScreenActive = isAllowed;
    VNLAdHelper::ToggleBanner(isAllowed);
}

}  // namespace screen_flow
