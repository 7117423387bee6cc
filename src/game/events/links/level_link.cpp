/*
 * Connects the level to the challenge screens, so that the level needs no knowledge of them. The
 * `Join` calls answer questions the level asks, and the `Add` calls react to what it announces.
 * Each handler looks the screens up when it runs, so they may come and go after the joining;
 * without them a question gets an empty answer and an announcement is ignored.
 */
#include "game/events/links/level_link.h"

#include "engine/base/ref.h"
#include "game/events/list/event_list_layout.h"
#include "game/events/screens/open_world_events_reward_screen.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/freedrive/result_screens.h"
#include "game/level/events_link.h"

namespace {

// Returned by reference, so callers see the current instance; it may be null and is tested before
// each use.
const Ref<OpenWorldEventsUIManager>& Screens() {
    return OpenWorldEventsUIManager::instance;
}

}  // namespace

void JoinEventsToLevel() {
    // The list is the hub's when it names one, else the city's own.
    LevelEvents::eventListPanel.Join([]() -> Object* {
        if (Screens() && Screens()->eventsListParentPanel) return Screens()->eventsListParentPanel.Get();
        // Null when the city has no list either.
        return EventlistCustomizer::instance ? &EventlistCustomizer::instance->Self() : nullptr;
    });
    LevelEvents::eventListShrinkPoint.Join([] {
        return Screens() && Screens()->eventsButtonAnimPoint ? Screens()->eventsButtonAnimPoint->LocalPosition()
                                                             : Vec3(0);
    });
    // The widest of the three checks: intro, lose screen or results. `resultsShowing` leaves out
    // the first two, and `challengeShowing` only the intro.
    LevelEvents::screensShowing.Join([] {
        return Screens() && (Screens()->IsIntroShowing() || Screens()->IsLoseScreenShowing() ||
                             Screens()->AnyResultsScreensActive());
    });
    LevelEvents::resultsShowing.Join([] { return Screens() && Screens()->AnyResultsScreensActive(); });
    free_drive_results::challengeShowing.Join(
        [] { return Screens() && (Screens()->AnyResultsScreensActive() || Screens()->IsLoseScreenShowing()); });
    LevelEvents::learnRoadSigns.Add(Forever(), [] {
        if (Screens()) Screens()->LearnRoadSigns();
    });
    LevelEvents::rewardMultiplierChosen.Add(Forever(), [](const std::string& button) {
        if (Screens() && Screens()->openWorldEventsRewardScreen)
            Screens()->openWorldEventsRewardScreen->MultiplierButtonForEvents(button);
    });
    // Only stores the source; moving on is left to `nextChallenge`.
    LevelEvents::nextChallengeSource.Add(Forever(), [](const std::string& source) {
        if (Screens()) Screens()->nextChallengeBtnSource = source;
    });
    LevelEvents::nextChallenge.Add(Forever(), [] {
        if (Screens()) Screens()->NextChallengeFromGameOver();
    });
    LevelEvents::backToCity.Add(Forever(), [] {
        if (Screens()) Screens()->BackToOpenWorldFromGameOver();
    });
}
