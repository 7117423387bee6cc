/*
 * Drives a level selection screen: it writes its chapter and season into the shared game state,
 * keeps the coin balance current and turns button taps into level starts or scene changes.
 * OnCreate sets the globals that describe the chapter, and OnStart then unloads the pause scene,
 * restores normal time and reports the screen. Numbered levels go through level_start, which
 * applies the offline grace, while free drive makes its own connection check.
 */
#include "game/chapters/level_select/level_select.h"

#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/cars/garage/garage_state.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/chapters_state.h"
#include "game/chapters/garage_entry.h"
#include "game/chapters/level_select/level_start.h"
#include "game/chapters/tutorials/challenges_tutorial.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/text_keys.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"
#include "game/device/settings/settings_state.h"
#include "game/loading/loading_multiple_scenes.h"

using namespace VNLGameConstants;

std::string LevelSelect::SceneOf(ChapterMode mode) {
    switch (mode) {
        case ChapterMode::CHALLENGES: return sceneNameLevelSelectMissions;
        case ChapterMode::NIGHT: return sceneNameLevelSelectNight;
        case ChapterMode::SEASONS:
            // Both season grids share one mode, so the scene depends on chosenSeason, which
            // callers set first. Any value but FOG gives the snow grid.
            return LevelDataManager::chosenSeason == SeasonsMode::FOG ? sceneNameLevelSelectFog
                                                                      : sceneNameLevelSelectSnow;
        default: return sceneNameLevelSelectScolvar;
    }
}

void LevelSelect::OnCreate() {
    curMode = chapter;
    isMissionMode = chapter == ChapterMode::CHALLENGES;
    curSeason = season;
    // A screen without a season of its own leaves the last chosen one in place.
    if (season != SeasonsMode::OTHER) LevelDataManager::chosenSeason = season;
    if (LevelDataManager::instance) LevelDataManager::instance->SetChapterData();
}

void LevelSelect::OnStart() {
    gracePlayMsg->text = Tr(GetNoInternetDescriptionLocaliseKey);
    SetLineSpaceIfItIsArabic(gracePlayMsg.Get());
    Update();
    scenes::Unload(sceneNamePause);
    clocks::SetTimeScale(1);
    if (chapter == ChapterMode::CHALLENGES) NewChallengesLevelBannerShown = true;
    ReportScreen();
    VNLAdHelper::ToggleBanner(false);
}

void LevelSelect::Update() {
    coinBalance->text = Format("{0:N0}", ScoreManager::GetCoinBalance());
}

void LevelSelect::ReportScreen() const {
    // The chapter test comes first because IsFirstHubChoice goes through MarkFirstTime: in the
    // other order, opening another grid could use up the first choice.
    if (chapter == ChapterMode::SCOLVAR && level_start::IsFirstHubChoice()) {
        AnalyticsEvent("select_chapter").Add("content_name", "scolvar").Add("chapter_state", "unlocked").LeaveOpen();
        VNLFirebaseEventsManager::FTUEChapterName("scolvar");
    }
    const char* word = chapter == ChapterMode::FREE         ? "free_drive"
                       : chapter == ChapterMode::CHALLENGES ? "challenges"
                                                            : "scolvar";
    AnalyticsEvent("screen").Add("level_select_screen", word).LeaveOpen();
}

void LevelSelect::StartLevel(const std::string& levelName) {
    // The popup appears only when level_start refuses the level, offline and past the grace plays;
    // otherwise the level loads.
    level_start::Start(levelName, "level_select", level_start::Starter::Grid,
                       {*this, [this] { noInternetPopup->SetActive(true); }});
}

void LevelSelect::OpenFreeDrive(int driveMode) {
    static constexpr std::array kTimesOfDay{"free_drive_day", "free_drive_dusk", "free_drive_night"};
    // Free drive has no grace plays: a tap offline is refused. The flag is shared with
    // level_start, which reports the connection's return while it is set; a tap online clears it
    // here.
    noInternetPopupShown = !IsInternetAvailable();
    noInternetPopup->SetActive(noInternetPopupShown);
    if (noInternetPopupShown) return;

    gameState = GameStates::GAME_PLAY;
    levelNo = LevelDataManager::kFreeDrive;
    // The season must be chosen before SceneOf reads it. Modes 1 to 3 go on below, where the index
    // is one less: 2 reports "free_drive_dusk".
    if (driveMode == 4 || driveMode == 5) {
        LevelDataManager::chosenSeason = driveMode == 4 ? SeasonsMode::FOG : SeasonsMode::SNOW;
        return scenes::Load(SceneOf(ChapterMode::SEASONS));
    }
    if (driveMode < 1 || driveMode > std::ssize(kTimesOfDay)) return;
    LoadingMultipleScenes::LoadScenes(LevelDataManager::instance->GetScenesToLoad());
    lastPlayedLevel = std::to_string(driveMode);
    level_start::ReportFirstTap(kTimesOfDay[driveMode - 1]);
}

void LevelSelect::OpenSeason(SeasonsMode wanted) {
    LevelDataManager::chosenSeason = wanted;
    gameState = GameStates::LEVEL_SELECT;
    scenes::Load(SceneOf(ChapterMode::SEASONS));
}

void LevelSelect::BackButton() {
    curMode = ChapterMode::OTHER;
    isMissionMode = false;
    gameState = GameStates::CHAPTER_SELECT;
    scenes::Load(sceneNameChapterSelect);
}

// Unlike BackButton, this keeps curMode, since the player goes back only one step, to the choice
// of season.
void LevelSelect::BackFromSeasons() {
    isMissionMode = false;
    gameState = GameStates::CHAPTER_SELECT;
    scenes::Load(sceneNameLevelSelectSeasons);
}

void LevelSelect::GarageBtn() {
    garage_entry::Open({.source = "level_select", .comingFrom = "Level Select", .screenFlag = &GarageFromLevelSelect});
}

void LevelSelect::SettingsBtn() {
    AnalyticsEvent("settings").Add("source", "levelselect").LeaveOpen();
    settingClickedFrom = "levelselect";
    scenes::Load(sceneNameSettings, scenes::Mode::Additive);
}

void LevelSelect::OpenStore() {
    storeComingFrom = "level_select_store_button";
    AnalyticsEvent("open_store").Mode().Level().Add("source", "level_select").LeaveOpen();
    gameState = GameStates::STORE;
    scenes::Load(StoreSceneName_Android, scenes::Mode::Additive);
}

void LevelSelect::LightOnOff() {
    if (LightText) LightText->text = LightText->text == "Day" ? "Dusk" : "Day";
}

bool LevelSelect::CloseOpenPopups() {
    // One call closes one panel, and the no-internet dialog goes first. A screen without a
    // tutorial, or with its panel hidden, returns false to say that nothing was closed.
    if (noInternetPopup->IsActiveSelf()) {
        noInternetPopup->SetActive(false);
        return true;
    }
    ChallengesTutorial* tutorial = FindComponent<ChallengesTutorial>();
    if (!tutorial || !tutorial->TutorialPanelGO->IsActive()) return false;
    tutorial->TutorialClosed();
    return true;
}
