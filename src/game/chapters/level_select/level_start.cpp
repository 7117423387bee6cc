#include "game/chapters/level_select/level_start.h"

#include "game/analytics/analytics.h"
#include "game/analytics/play_sources.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/chapters_state.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/score_manager.h"
#include "game/loading/loading_multiple_scenes.h"

using namespace VNLGameConstants;

namespace level_start {
namespace {

void NoteChoice(int level) {
    thisLevelNoForLoadingText = level;
    if (curMode == ChapterMode::SCOLVAR) MarkFirstTime("FTUE_Scolvar_Level_1");
    if (curMode == ChapterMode::CHALLENGES && !IsChallengesUnlocked && ChallengesForceUnlock == OnStatus)
        ChallengesPlayedOnUnlockEvent = true;
    ReportFirstTap(curMode == ChapterMode::SEASONS ? "weather" : GetTheCurrentModeStringForFirebaseEvents());
    lastPlayedLevel = std::to_string(level);
    LastPlayedChapter = curMode;
}

}  // namespace

bool PassesOfflineGrace(int level) {
    if (level > Grace_plays && !IsInternetAvailable()) {
        AnalyticsEvent("graceplay_popup").Add("popup_shown", "shown").LeaveOpen();
        noInternetPopupShown = true;
        return false;
    }
    if (noInternetPopupShown && IsInternetAvailable()) {
        AnalyticsEvent("graceplay_popup").Add("internet_on", "tap").LeaveOpen();
        noInternetPopupShown = false;
    }
    return true;
}

void Load(const std::string& levelName) {
    levelNo = levelName;
    LoadingMultipleScenes::LoadScenes(LevelDataManager::instance->GetScenesToLoad());
    gameState = GameStates::GAME_PLAY;
}

std::string LastUnlockedLevel(ChapterMode mode) {
    return LevelDataManager::LevelName(mode, ScoreManager::GetLastUnlockLevelForChapter(mode));
}

void Start(const std::string& levelName, const std::string& source, const Action& refused) {
    levelFromSource = source;
    const int level = LevelDataManager::LevelNumberOf(levelName);
    NoteChoice(level);
    if (PassesOfflineGrace(level)) {
        Load(levelName);
    } else {
        refused();
    }
}

void StartFirstLesson() {
    curMode = ChapterMode::SCOLVAR;
    NoteChoice(1);
    Load(LevelDataManager::LevelName(curMode, 1));
}

void ReportFirstTap(const std::string& chapterWord) {
    if (MarkFirstTime("FTUE_tap_level_1")) VNLFirebaseEventsManager::FTUETapLevel1(chapterWord);
}

bool IsFirstHubChoice() {
    return MarkFirstTime("FTUE_chapter_select");
}

}  // namespace level_start
