/*
 * Plays a speed-control event from its intro to its end: `SpeedControlSteps` hands out the step
 * functions, which move the city through `event_world`, raise the screens through `EventScreens`
 * and send the reports. `Init` opens the intro, then `Accepted` starts the run or `Rejected` drops
 * the event. A run ends in `Completed`, `Failed` or `Aborted`, and `Retry` reloads its scene. Two
 * flags outlive a step: the static `completed`, cleared by `Init`, and `SprintDriveStarted`,
 * lowered by all three endings.
 */
#include "game/events/kinds/kind_steps.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/text/localisation.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/events/analytics/challenge_parameters.h"
#include "game/events/kinds/event_world.h"
#include "game/events/library/event_screens.h"
#include "game/openworld/event_handler.h"

namespace {

using State = BaseEvent::EventState;
namespace world = event_world;
namespace parameters = challenge_parameters;

/// The intro shows: the catalogue's report of an intro from the event list or from a marker.
void SendIntroShown(const SpeedControlEvent& event) {
    const SpeedControlEventData& data = event.data;
    ChallengeReport report = parameters::Report(VNLGameConstants::speedControlName, data, world::CurrentCarRecord(),
                                                "shown", !event.playedFromMenu);
    report.target_speed_limit = data.targetSpeedLimit;
    report.timer_to_reach_speed_limit = data.timerToReachSpeedLimit;
    report.damage_penalty_amount = data.damagePenaltyAmount;
    if (event.playedFromMenu) {
        VNLFirebaseEventsManager::DisplayLevelIntroOpenWorldEventsMenu(report);
    } else {
        VNLFirebaseEventsManager::DisplayLevelIntroOpenWorldEventsMarker(report);
    }
}

/// A button of the intro is tapped: the display form, with the level and the button.
void SendIntroTap(const SpeedControlEvent& event, const std::string& button) {
    const SpeedControlEventData& data = event.data;
    AnalyticsEvent report("display_level_intro");
    parameters::AddOpening(report, VNLGameConstants::speedControlName, data.eventId);
    parameters::AddEventData(report, data);
    parameters::AddCar(report, world::CurrentCarRecord());
    report.Add("button_name", button);
    parameters::AddCounters(report);
    report.Add("action", "tap");
    parameters::AddClosing(report);
    report.SendAsText();
}

/// From the event list the marker is left out, and "source" is how the level was started.
void SendStartLevel(const SpeedControlEvent& event) {
    const SpeedControlEventData& data = event.data;
    const bool fromList = event.playedFromMenu;
    ChallengeReport report =
        parameters::Report(VNLGameConstants::speedControlName, data, world::CurrentCarRecord(), "", !fromList);
    if (fromList) {
        report.markerNo = 0;
        report.markerName.clear();
    }
    report.target_speed_limit = data.targetSpeedLimit;
    report.timer_to_reach_speed_limit = data.timerToReachSpeedLimit;
    // The reward in the report is set to 0; the event's real reward goes as a separate argument of
    // the call below.
    report.reward_value = 0;
    report.damage_penalty_amount = data.damagePenaltyAmount;
    VNLFirebaseEventsManager::StartlevelOpenWorldEvents("_SpeedControl", data.eventId, data.rewardValue, report);
}

void Init(SpeedControlEvent& event) {
    world::OpenIntro(event);
    // The flag is static, so it still holds the last win of this kind. Left true, it would make
    // `CompleteOnce` stop after the state change, with no result screen and the scene still
    // loaded.
    SpeedControlEvent::completed = false;
    world::StartCar();
    EventIntro intro;
    intro.layout = EventIntro::Layout::SpeedControl;
    intro.title = Tr("Mission.Promo.Title.SpeedLimit");
    intro.hint = Tr("Events.SpeedControlEvent.Hint");
    intro.description = Tr("Events.SpeedControl.Description", event.data.targetSpeedLimit);
    intro.reward = event.data.rewardValue;
    EventScreens::dressIntro(intro);
    SendIntroShown(event);
    world::HideMap();
    world::ReArmRoadSigns();
}

void Accepted(SpeedControlEvent& event) {
    world::AcceptInOwnCar(event);
    SendIntroTap(event, "lets_go");
    SendStartLevel(event);
    EventScreens::hideEventList();
    world::CameraOn(true);
    world::CameraTop();
    // The scene was asked for in `AcceptInOwnCar`, so the intro stays up for the first 1.5 s of
    // its loading.
    EventScreens::hideIntroAfter(1.5f);
}

void Rejected(SpeedControlEvent& event) {
    world::CloseIntro(event);
    world::CameraBackToCurrentView();
    SendIntroTap(event, "later");
    world::DropEvent();
    // Undoes the `HideMap` of `Init`, without a delay.
    world::ShowMap(0);
}

void Completed(SpeedControlEvent& event) {
    // The run is won: the speed check must not fail it while the scene unloads.
    SprintVariables::SprintDriveStarted = false;
    // A repeated report of the win only sets the state again; the stop, the result screen, the
    // play count and the unload happen once.
    world::CompleteOnce(event, EventPlays::Kind::SpeedControl);
}

void Failed(SpeedControlEvent& event) {
    event.SetState(State::FAILED);
    // Lowered before the unload for the same reason as in `Completed`.
    SprintVariables::SprintDriveStarted = false;
    world::StopCar();
    world::UnloadScene(event.data.sceneToload);
    EventScreens::showLose(event);
}

void Retry(SpeedControlEvent& event) {
    // Lives 0 asks for full health, and the broken-rules count is left alone. The state stays as
    // it was until the routine sets RETRY after its 2 s.
    event.Start(world::RetryRoutine(Ref<BaseEvent>(event), event.data.sceneToload, 0, false));
}

void Aborted(SpeedControlEvent& event) {
    event.SetState(State::ABORT);
    SprintVariables::SprintDriveStarted = false;
    // The scene may already be gone, for example when the abort follows `Failed`, which unloads
    // it.
    if (world::IsSceneLoaded(event.data.sceneToload)) world::UnloadScene(event.data.sceneToload);
    if (const auto registry = EventHandler::instance) registry->Abort();
    VNLGameConstants::SetOpenWorldEventTestCar(VNLGameConstants::CurrentCar);
    world::ReArmRoadSigns();
}

}  // namespace

EventSteps<SpeedControlEvent> SpeedControlSteps() {
    // The steps are matched by position and share one signature, so two swapped entries would
    // still compile.
    return {&Aborted, &Accepted, &Completed, &Failed, &Init, &Rejected, &Retry};
}
