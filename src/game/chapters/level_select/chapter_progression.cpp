/*
 * Counts levels and stars for a chapter or season and shows a chapter's completed share on its bar
 * and label. On creation the bar gets its data first, because both the label and the analytics
 * event read it back; after the start, a change of language writes the label again.
 */
#include "game/chapters/level_select/chapter_progression.h"

#include "engine/text/localisation.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/score_manager.h"
#include "game/device/languages/localisation_listener.h"

using namespace VNLGameConstants;

ChapterScore ChapterScore::Of(ChapterMode mode) {
    const bool isSeason = mode == ChapterMode::SEASONS;
    ChapterScore score{.levels = isSeason ? noOfLevelsInScolvar : ScoreManager::LevelCount(mode)};
    for (int level = 1; level <= score.levels; ++level) {
        const int stars = ScoreManager::GetStarsFor(mode, level);
        score.stars += stars;
        score.completed += stars > 0;
    }
    // The count made in the loop stands only for a season; other chapters take the score manager's
    // own figure.
    if (!isSeason) score.completed = ScoreManager::GetCompletedLevelForChapter(mode);
    return score;
}

ChapterScore ChapterScore::OfSeason(SeasonsMode season) {
    // Of counts through curSeason, so the wanted season is swapped in for the count and the former
    // one put back before returning.
    const SeasonsMode current = std::exchange(curSeason, season);
    const ChapterScore score = Of(ChapterMode::SEASONS);
    curSeason = current;
    return score;
}

void ChapterProgression::OnCreate() {
    // Only the lessons and the challenges are measured here; another grid's bar keeps what its layout gave it.
    if (chapterMode == ChapterMode::SCOLVAR || chapterMode == ChapterMode::CHALLENGES)
        progressBar->SetData(ScoreManager::GetCompletedLevelForChapter(chapterMode),
                             ScoreManager::LevelCount(chapterMode));
    WriteLabel();
    AnalyticsEvent("display_level_select")
        .Add("content_name", ToLower(EnumName(curMode)))
        .Level()
        .Add("action", "shown")
        .Add("chapter_completion_percentage", progressBar->Progress() * 100)
        .Send();
}

void ChapterProgression::OnStart() {
    LocalisationListener::localisationChanged.Add(*this, &ChapterProgression::WriteLabel);
}

void ChapterProgression::OnDestroy() {
    LocalisationListener::localisationChanged.Remove(*this);
}

void ChapterProgression::WriteLabel() {
    const auto& data = progressBar->data;
    // No data reads as 0. In whole numbers 7 of 30 gives 700 / 30 = 23; dividing first would give
    // 0.
    progressBar->SetProgressText(Tr(progressFormat, data ? data->Value() * 100 / data->Target() : 0));
}
