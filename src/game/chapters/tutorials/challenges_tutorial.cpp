/*
 * Shows the chosen instructor's introduction over the challenges until the player has closed it
 * once. OnCreate decides whether it is due and hides the other buttons meanwhile; TutorialClosed
 * brings them back and stores that it is done.
 */
#include "game/chapters/tutorials/challenges_tutorial.h"

#include "game/analytics/analytics_event.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/settings.h"

using namespace VNLGameConstants;

void ChallengesTutorial::OnCreate() {
    const bool isDue = curMode == ChapterMode::CHALLENGES && !challengesTutorialDone;
    TutorialPanelGO->SetActive(isDue);
    // When it is not due, the other buttons are left untouched.
    if (!isDue) return;
    // Only the instructors have pictures: another name leaves the image empty.
    const std::string name = CurrentlyChosenCharacter;
    CharacterImage->sprite = std::ranges::count(InstructorNames, name) > 0 ? Format("Char/{0}_full_image", name) : "";
    OtherButtonsPanelGO->SetActive(false);
    AnalyticsEvent("challenges_tutorial").Add("action", "shown").LeaveOpen();
}

void ChallengesTutorial::TutorialClosed() {
    OtherButtonsPanelGO->SetActive(true);
    Self().SetActive(false);
    ChallengesUpdatedUserPopupShown = true;
    // This stored flag is what keeps OnCreate from showing the panel on later visits.
    challengesTutorialDone = true;
    AnalyticsEvent("challenges_tutorial").Add("action", "tap").LeaveOpen();
}
