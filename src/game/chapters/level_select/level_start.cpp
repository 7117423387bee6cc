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

/// The chapters whose levels are named by number, with the word of their first tap.
struct NamedLevels {
    ChapterMode mode;
    const char* tapWord;
};
constexpr NamedLevels kNamedLevels[] = {{ChapterMode::SCOLVAR, "scolvar"},
                                        {ChapterMode::CHALLENGES, "challenges"},
                                        {ChapterMode::NIGHT, "night_driving"},
                                        {ChapterMode::SEASONS, "weather"}};

const NamedLevels* NamedLevelsOf(ChapterMode mode) {
    const auto found = std::ranges::find(kNamedLevels, mode, &NamedLevels::mode);
    return found == std::end(kNamedLevels) ? nullptr : found;
}

/// Notes the level chosen, before the grace check: it counts as chosen even when it is refused.
std::string NoteChoice(const std::string& levelName) {
    const std::string number = NumberText(levelName);
    const NamedLevels* named = NamedLevelsOf(curMode);
    if (curMode == ChapterMode::SCOLVAR) {
        thisLevelNoForLoadingText = ParseInt(number).value_or(0);
        MarkFirstTime("FTUE_Scolvar_Level_1");
    }
    if (curMode == ChapterMode::CHALLENGES && !IsChallengesUnlocked && ChallengesForceUnlock == OnStatus)
        ChallengesPlayedOnUnlockEvent = true;
    // The level's own season comes back with its scenes.
    if (curMode == ChapterMode::SEASONS) curSeason = SeasonsMode::OTHER;
    if (named) ReportFirstTap(named->tapWord);
    lastPlayedLevel = number;
    return number;
}

}  // namespace

std::string NumberText(const std::string& levelName) {
    if (!NamedLevelsOf(curMode)) return "";
    std::string prefix = LevelDataManager::LevelName(curMode, 0);
    prefix.pop_back();
    std::vector<std::string> prefixes{prefix};
    // A season's levels are named as the lessons are; a name of the weather's own kind reads as well. With the
    // lessons' prefix left in, a season's level would read as level 0, start offline past the grace plays and be
    // noted as the last played by its whole name.
    if (curMode == ChapterMode::SEASONS) prefixes.emplace_back("Weather_1_");
    std::string number = levelName;
    for (const std::string& remove : prefixes) {
        for (size_t at; (at = number.find(remove)) != std::string::npos;) number.erase(at, remove.size());
    }
    return std::string(Trim(number));
}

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

void Start(const std::string& levelName, const std::string& source, Starter starter, const Action& refused) {
    levelFromSource = source;
    const std::string number = NoteChoice(levelName);
    if (starter == Starter::Grid) LastPlayedChapter = curMode;
    if (PassesOfflineGrace(ParseInt(number).value_or(0))) {
        Load(levelName);
    } else {
        refused();
    }
}

void StartFirstLesson() {
    curMode = ChapterMode::SCOLVAR;
    thisLevelNoForLoadingText = 1;
    MarkFirstTime("FTUE_Scolvar_Level_1");
    ReportFirstTap("scolvar");
    Load(LevelDataManager::LevelName(curMode, 1));
}

void ReportFirstTap(const std::string& chapterWord) {
    if (MarkFirstTime("FTUE_tap_level_1")) VNLFirebaseEventsManager::FTUETapLevel1(chapterWord);
}

bool IsFirstHubChoice() {
    return MarkFirstTime("FTUE_chapter_select");
}

}  // namespace level_start
