/*
 * Ends a new player's onboarding and pages through the help. Closing records the onboarding as
 * done and starts the first lesson, while paging shows one page and switches the buttons to match.
 */
#include "game/chapters/tutorials/onboarding_tutorial.h"

#include "game/analytics/analytics.h"
#include "game/analytics/play_sources.h"
#include "game/chapters/level_select/level_start.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"

using namespace VNLGameConstants;

void OnboardingTutorial::OnCreate() {
    AnalyticsEvent("display_ftue_onboard_user").Add("action", "shown").Level().DetailedMode().Send();
}

void OnboardingTutorial::TutorialClosed() {
    // Turned off first, so that a second tap cannot repeat the events and the start below.
    continueButton->interactable = false;
    OnboardingTutorialDone = true;
    AnalyticsEvent("onboarding_tutorial").Add("action", "tap").LeaveOpen();
    AnalyticsEvent("display_ftue_onboard_user").Level().DetailedMode().Add("action", "tap").Send();
    prefs::SetInt(KEY_FTUE_INTRO_OVER, 1);
    clocks::SetTimeScale(1);
    if (curMode == ChapterMode::SCOLVAR && level_start::IsFirstHubChoice()) {
        VNLFirebaseEventsManager::SelectChapter("scolvar", true, "tap", "FTUE");
        VNLFirebaseEventsManager::FTUEChapterName(GetTheCurrentModeStringForFirebaseEvents());
    }
    levelFromSource = "ftue";
    level_start::StartFirstLesson();
}

void Tutorials::ShowPage(int page) {
    const int last = static_cast<int>(tutorialPages.size()) - 1;
    // With three pages, `last` is 2: page 3 becomes 2 and page -1 becomes 0. With no pages, `last`
    // is -1 and `counter` 0, so both buttons are off.
    counter = std::max(0, std::min(page, last));
    prevButton->interactable = counter > 0;
    nextButton->interactable = counter < last;
    for (int i = 0; i <= last; ++i) tutorialPages[i]->SetActive(i == counter);
}
