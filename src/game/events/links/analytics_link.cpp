/*
 * Answers two questions the reports ask of the challenge screens: whether a reward is showing, and
 * which sprint target is set.
 */
#include "game/events/links/analytics_link.h"

#include "game/analytics/links/events_link.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/events/speed/sprint_ui_manager.h"

void JoinEventsToAnalytics() {
    ChallengeScreens::rewardShowing.Join([] {
        const auto& screens = OpenWorldEventsUIManager::instance;
        return screens && screens->IsRewardScreenShowing();
    });
    ChallengeScreens::sprintTarget.Join([]() -> std::optional<SprintTarget> {
        const auto& sprint = SprintUIManager::instance;
        // Without a sprint screen there is no target at all, rather than one of zeros.
        if (!sprint) return std::nullopt;
        return SprintTarget{.speedLimit = sprint->targetSpeedLimit, .reachTimer = sprint->targetReachTimer};
    });
}
