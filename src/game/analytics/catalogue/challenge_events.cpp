/*
 * Builds the intro and level-start reports of open-world challenges out of a ChallengeReport that
 * the caller has filled in. The two intro functions differ just in the list of terms they pass to
 * SendIntro, which sets those terms among the shared parameters. The level start has a layout of
 * its own but reuses the car and speed-control groups. The intro also reads the two session
 * counters from VNLGameConstants during the call, so they must be up to date before it.
 */
#include "game/analytics/catalogue/challenge_events.h"

#include "game/analytics/analytics_event.h"
#include "game/core/constants/progress.h"

namespace VNLFirebaseEventsManager {
namespace {

// The number goes out exactly as given, so the caller decides whether it counts from 0 or from 1.
EventPairs Car(const ChallengeReport& challenge) {
    return {
        {"item_name", challenge.itemName}, {"item_no", challenge.itemNo}, {"item_category", challenge.itemCategory}};
}

EventPairs SpeedControlTerms(const ChallengeReport& challenge) {
    return {{"target_speed_limit", challenge.target_speed_limit},
            {"timer_to_reach_speed_limit", challenge.timer_to_reach_speed_limit},
            {"reward_value", challenge.reward_value},
            {"damage_penalty_amount", challenge.damage_penalty_amount}};
}

void SendIntro(const ChallengeReport& challenge, const EventPairs& terms) {
    AnalyticsEvent event("display_level_intro");
    event.Mode().Add("event_name", challenge.eventName).Add("event_level_no", challenge.event_level_no).City();
    event.Add("marker_no", challenge.markerNo).Add("marker_name", challenge.markerName);
    event.Add(terms).Add("scene_to_load", challenge.scene_to_load).Add(Car(challenge));
    event.Add("count_session_gameplay", VNLGameConstants::SessionCounter);
    event.Add("count_session_openworld", VNLGameConstants::OpenWorldSessionCounter);
    event.Add("counter", challenge.counter).Add("action", challenge.action);
    event.Add("source_type", challenge.source_type).Add("source", challenge.source).SendAsText();
}

}  // namespace

void DisplayLevelIntroOpenWorldEventsMenu(const ChallengeReport& challenge) {
    SendIntro(challenge, SpeedControlTerms(challenge));
}

void DisplayLevelIntroOpenWorldEventsMenuValetParking(const ChallengeReport& challenge) {
    SendIntro(challenge, {{"max_damage", challenge.maxDamage},
                          {"reward_value", challenge.reward_value},
                          {"road_sign_penalty", challenge.roadSignPenalty}});
}

void StartlevelOpenWorldEvents(const std::string& eventType, int level, int rewardsValue,
                               const ChallengeReport& challenge) {
    // The suffix is joined on without a separator and must bring its own underscore:
    // "_SpeedControl" gives "start_level_SpeedControl".
    AnalyticsEvent event("start_level" + eventType);
    event.Mode().Add("level", level).City().Add("event_name", challenge.eventName);
    event.Add(Car(challenge)).Add("count_reward_coins", rewardsValue);
    // A challenge that was not started at a marker keeps the defaults, 0 and an empty name, and
    // then reports neither.
    event.AddIfPositive("marker_no", challenge.markerNo).AddIfGiven("marker_name", challenge.markerName);
    event.Add(SpeedControlTerms(challenge)).Add("scene_to_load", challenge.scene_to_load);
    event.Add("source", challenge.source).Send();
}

}  // namespace VNLFirebaseEventsManager
