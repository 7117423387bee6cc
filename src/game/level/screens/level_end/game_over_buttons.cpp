// The ways out of the level-end screen.

#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/analytics/play_sources.h"
#include "game/cars/garage/garage_state.h"
#include "game/chapters/chapters_state.h"
#include "game/chapters/garage_entry.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"
#include "game/device/settings/settings_state.h"
#include "game/level/events_link.h"
#include "game/level/screens/confirmation_popup.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/level/screens/level_end/level_end_reports.h"
#include "game/level/screens/screen_flow.h"
#include "game/openworld/event_handler.h"
#include "game/upsell/car_upsell_in_game_over.h"

using namespace VNLGameConstants;

namespace {

// Garage compares with a strict greater-than, so a press at 0.5 s or at exactly 1 s after the
// scene load does not open the garage.
constexpr float kGarageGuardSeconds = 1;
constexpr float kCityChoiceDelay = 0.1f;  // Seconds.

// Level_win_lose picks the word, so replaying after a loss stores "replay_lose" and after a win
// "replay_win".
void SetSourceByResult(const char* won, const char* lost) {
    levelFromSource = Level_win_lose ? won : lost;
}

/// Skipping unlocks the next level of the three chapters that have locks, short of each one's last level.
void UnlockNextLevel() {
    // A mode that has no row here matches nothing in the loop, so skipping in it writes no unlock.
    constexpr struct {
        ChapterMode mode;
        int lastLevel;
    } kChapters[] = {{ChapterMode::SCOLVAR, 100}, {ChapterMode::CHALLENGES, 150}, {ChapterMode::NIGHT, 100}};
    const screen_flow::FinishedLevel level = screen_flow::LastLevel();
    for (const auto& [mode, lastLevel] : kChapters) {
        // In SCOLVAR a skip on level 99 unlocks the level that follows, while level 100 is passed
        // over because the chapter has nothing after it.
        if (mode != curMode || level.number == lastLevel) continue;
        // The key joins the prefix with the progress name of the mode and the next level, so each
        // chapter keeps its own unlocks. The value 1 is written again without harm if the level
        // was open already.
        prefs::SetInt(KEY_ISLEVELUNLOCKED + ScoreManager::ProgressName(mode, level.nextNumber), 1);
        prefs::Save();
    }
}

void TellEventRewardScreen(const std::string& button) {
    if (EventHandler::IsEventActive()) LevelEvents::rewardMultiplierChosen(button);
}

// Seasons other than FOG and SNOW give null, so the caller has to check the result before loading
// it.
const char* SeasonLevelSelect() {
    if (curSeason == SeasonsMode::FOG) return sceneNameLevelSelectFog;
    return curSeason == SeasonsMode::SNOW ? sceneNameLevelSelectSnow : nullptr;
}

}  // namespace

void GameOver::OpenNextLevel() {
    SetSourceByResult("next_end_screen_win", "next_end_screen_lose");
    GoToNextLevel();
}

void GameOver::GoToNextLevel() {
    // After a chapter's last level the hub needs no connection, so the gate is not passed at all.
    if (screen_flow::LastLevel().nextNumber == 0) return scenes::Load(sceneNameChapterSelect);
    // When the gate refuses, nothing is loaded and the player stays on this screen. The popup is
    // dereferenced here, so BuildPopups must have filled noInternetPopup before a button can be
    // pressed.
    if (screen_flow::PassGracePlayGate(*noInternetPopup)) screen_flow::LoadNextLevel();
}

void GameOver::Replay() {
    SetSourceByResult("replay_win", "replay_lose");
    screen_flow::RestartLevel();
}

void GameOver::SkipLevelVideoButtonPressed() {
    // The gate comes first, so a refused press leaves the skip flag and the video subscribers as
    // they were.
    if (!screen_flow::PassGracePlayGate(*noInternetPopup)) return;
    isWatchVideoForSkipLevel = true;
    // Subscribers are dropped before the video is asked for, so a handler left by an earlier offer
    // does not answer this one.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    VNLAdHelper::ShowRewardedVideo(RewardedPlacements::Skip_Level_Chapter);
}

void GameOver::SkipLevelButtonPressed() {
    // Passing false leaves out the report of a watched video; the unlock, the skip report and the
    // move onward are the same as after a video.
    if (screen_flow::PassGracePlayGate(*noInternetPopup)) SkipLevelWatchAd(false);
}

void GameOver::SkipLevelWatchAd(bool isTriggerEvent) {
    // Counted before the reports, because level_end_reports::Skip sends SkipLevelCount and has to
    // include this skip.
    SkipLevelCount += 1;
    UnlockNextLevel();
    if (isTriggerEvent) level_end_reports::SkipVideo();
    level_end_reports::Skip();
    SetSourceByResult("skip_level_screen_win", "skip_level_screen_lose");
    Start(GoToNextLevelAfterAd());
}

// A video pays before it is closed, and a challenge would start by itself underneath it.
Routine GameOver::GoToNextLevelAfterAd() {
    co_await screen_flow::WaitForAd();
    // Calls GoToNextLevel and not OpenNextLevel, which would overwrite the "skip_level_screen_"
    // source with a "next_end_screen_" one.
    GoToNextLevel();
}

void GameOver::OpenLevelSelect() {
    gameState = GameStates::LEVEL_SELECT;
    switch (curMode) {
        case ChapterMode::NIGHT: return scenes::Load(sceneNameLevelSelectNight);
        case ChapterMode::CHALLENGES: return scenes::Load(sceneNameLevelSelectMissions);
        // FREE goes to the chapter choice instead of a level list of its own.
        case ChapterMode::FREE: return screen_flow::OpenChapterSelect();
        case ChapterMode::SEASONS:
            if (const char* scene = SeasonLevelSelect()) scenes::Load(scene);
            return;
        default: return scenes::Load(sceneNameLevelSelectScolvar);
    }
}

void GameOver::OpenChapterSelect() {
    screen_flow::OpenChapterSelect();
}

void GameOver::OpenStore() {
    storeComingFrom = "end_screen_store_button";
    OpenStoreCommon();
}

// Both ways into the store meet here and report the same source, "end_screen", so storeComingFrom
// is what tells them apart. Callers set it before the call.
void GameOver::OpenStoreCommon() {
    AnalyticsEvent("open_store").Mode().Level().Add("source", "end_screen").Send();
    screen_flow::OpenStore();
}

void GameOver::CarPopUpStore() {
    // The offer may be absent or show no car. Then only the report is left out, and the store
    // still opens on its coin panel.
    if (const auto& offer = CarUpsellInGameOver::_inst; offer && offer->CurrentShownUpsellCarProperties()) {
        AnalyticsEvent event("not_enough_coins_popup_car");
        event.Add("action", "buy_coins_open_store")
            .Add("car_category", EnumName(offer->CurrentShownUpsellCarProperties()->_CarCategory));
        // The position counts from zero and the report from one, so the first car of a category is
        // sent as car_no 1.
        event.Add("car_no", offer->currentCarPositionInThatCategory + 1).Add("source", "endscreen");
        event.Add("car_name", offer->ShownCarName()).Send();
    }
    openStoreCoinPanel = true;
    OpenStoreToNotEnoughCoinsPopupCar();
}

void GameOver::OpenStoreToNotEnoughCoinsPopupCar() {
    storeComingFrom = "not_enough_coins_popup_car";
    OpenStoreCommon();
}

void GameOver::LaterCar() {
    LogInfo("FLOWS:BG  LaterCar");
}

void GameOver::OpenSettings() {
    // Additive keeps the level-end scene loaded beneath the settings, so its state is still there
    // when they close.
    scenes::Load(sceneNameSettings, scenes::Mode::Additive);
}

void GameOver::Garage() {
    if (clocks::TimeSinceSceneLoad() > kGarageGuardSeconds) {
        // The flag goes by address, so the garage entry can write GarageFromLevelEnd itself and
        // not a copy.
        garage_entry::Open({.source = "end_screen", .comingFrom = "end_screen", .screenFlag = &GarageFromLevelEnd});
    }
    TellEventRewardScreen("garage");
}

void GameOver::MoreGames() {
    level_end_reports::Opened("display_moregame");
    // The hub opens on its other games, as the settings screen's button has it.
    isNeedToOpenTheMoreOurGamesDirectly = true;
    scenes::Load(sceneNameChapterSelect);
}

void GameOver::ShowFeedbackForm() {
    if (FeedbackPanel) FeedbackPanel->SetActive(true);
}

// Bound to the form's shown event in BuildFeedbackPanel. The banner goes while the form is open
// and returns on closing, unless one of the three ad pauses holds.
void GameOver::FeedbackFormShown(bool isShown) {
    if (isShown) return VNLAdHelper::ToggleBanner(false);
    if (!isAdPauseEndScreen && !isAdPauseInterimScreen && !isAdPauseFreeDrive) VNLAdHelper::ToggleBanner(true);
}

void GameOver::FeedbackButton() {
    // The envelope is a way to write to us: it opens the same form as the corner's button. A store page would open
    // nothing a player could see on a computer, and the envelope would seem dead.
    if (!IsInternetAvailable()) return ShowNoInternetPopup();
    // Reported after the connection check, so an offline press shows the popup and counts as no
    // opening.
    level_end_reports::Opened("feedback");
    ShowFeedbackForm();
}

void GameOver::RateUs() {
    if (!IsInternetAvailable()) return ShowNoInternetPopup();
    platform::OpenAddress(RateUsLink);
}

void GameOver::RateUsNow() {
    RateUsPanel->SetActive(false);
    // Offline the player has said yes all the same: the banner waits under the alert, and the rating is not asked
    // again.
    if (!IsInternetAvailable()) {
        RateUsDone = true;
        return ShowNoInternetPopup();
    }
    // The banner returns only outside an ad-free pause, the same rule as in RateUsLater.
    if (!VNLAdHelper::IsAdFreePause()) VNLAdHelper::ToggleBanner(true);
    platform::OpenAddress(RateUsLink);
}

void GameOver::RateUsLater() {
    RateUsPanel->SetActive(false);
    if (!VNLAdHelper::IsAdFreePause()) VNLAdHelper::ToggleBanner(true);
}

void GameOver::GotoOpenWorld() {
    // Read before EnterFreeDriveOrItsLock, so that the source names the mode the player is leaving
    // even if entering changes the current one.
    const std::string mode = GetTheCurrentModeDetailedFreeDriveStringForFirebaseEvents();
    VNLFirebaseEventsManager::ScreenButtonTapFirebaseEventUpdated("open_world");
    // The city choice is started only when entry is granted; a false result leaves the routine
    // unstarted.
    if (screen_flow::EnterFreeDriveOrItsLock()) Start(StartSceneCoFree());
    openworldEventsLevelSource = mode + "_levelend";
}

Routine GameOver::StartSceneCoFree() {
    co_await Seconds(kCityChoiceDelay);
    screen_flow::ShowCityChoice();
}

void GameOver::NextOWEvent() {
    LevelEvents::nextChallenge();
}

void GameOver::BackToOpenWorld() {
    LevelEvents::backToCity();
}

// The learn_road_signs button lands here. The press only asks for confirmation; the lesson itself
// is started by LearnRoadSigns.
void GameOver::OpenScolvarChapter() {
    ShowExitConfirmationPopup();
}

void GameOver::ShowExitConfirmationPopup() {
    // Without a popup nothing was shown, so the "show" report is skipped too.
    if (!exitConfirmationPopup) return;
    exitConfirmationPopup->Show();
    VNLFirebaseEventsManager::AbondonOpenWorld("show", "road_signs", "levelend_scolvar");
}

void GameOver::LearnRoadSigns() {
    VNLFirebaseEventsManager::ScreenButtonTapFirebaseEventUpdated("learn_road_signs");
    // Switched before GetLevelName and StartLevel run, so both work with SCOLVAR as the current
    // mode.
    curMode = ChapterMode::SCOLVAR;
    ChapterSelect::StartLevel(ChapterSelect::GetLevelName(), "learn_road_signs");
    // Assigned after StartLevel, so this source stands even if starting the level writes one of
    // its own.
    levelFromSource = level_end_reports::LessonSource();
    TellEventRewardScreen("learn_road_signs");
}
