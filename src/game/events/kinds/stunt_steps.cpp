/*
 * Plays a stunt event in the player's own car, with `StuntSteps` handing out the step functions.
 * `Init` dresses the intro, `Accepted` loads the scene and raises the respawn panel, and
 * `Rejected` drops the event. `Completed`, `Failed` and `Aborted` each end a run and `Retry`
 * reloads it. The intro reports go through the event's own `Firebase...` methods, which all lead
 * to `SendIntro`. No static flag guards the win here: the event's state does.
 */
#include "game/events/kinds/kind_steps.h"

#include "engine/text/localisation.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/events/analytics/challenge_parameters.h"
#include "game/events/kinds/event_world.h"
#include "game/events/library/event_screens.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/event_handler.h"

namespace {

using State = BaseEvent::EventState;
namespace world = event_world;
namespace parameters = challenge_parameters;

// An empty `button` means the intro was merely shown: "" sends action "shown" and no button name,
// while "later" sends action "tap" with button_name "later".
void SendIntro(const StuntEvent& event, const CarRecord& car, const std::string& button) {
    const StuntEventData& data = event.data;
    AnalyticsEvent report("display_level_intro");
    parameters::AddOpening(report, VNLGameConstants::stuntsEventName, data.eventId);
    parameters::AddEventData(report, data);
    // The stunt reports name the car by its garage position as stored and its category as declared.
    parameters::AddCar(report, car, true);
    parameters::AddCounters(report);
    if (button.empty()) {
        report.Add("action", "shown");
    } else {
        report.Add("action", "tap").Add("button_name", button);
    }
    parameters::AddClosing(report);
    report.SendAsText();
}

}  // namespace

void StuntEvent::FirebaseEventInit(const CarRecord& car) const {
    SendIntro(*this, car, "");
}

void StuntEvent::FirebaseEventAccepted(const CarRecord& car) const {
    SendIntro(*this, car, "lets_go");
}

void StuntEvent::FirebaseEventReject(const CarRecord& car) const {
    SendIntro(*this, car, "later");
}

namespace {

// The seat-belt button comes back whenever the panel goes down, so the two are switched together
// here.
void HideRespawnPanel() {
    EventScreens::showStuntsRespawnPanel(false);
    world::ShowSeatBeltButton();
}

void Init(StuntEvent& event) {
    world::OpenIntro(event);
    world::StartCar();
    EventIntro intro;
    intro.layout = EventIntro::Layout::Stunts;
    intro.title = Tr("Mission.Promo.Title.Stunts2");
    intro.description = Tr("Events.StuntsEvent.Description");
    const GameManager* level = world::Level();
    // The lives on offer are the level's `maxDamage`, not a figure of the event: 3 there puts 3 in
    // the text, and without a level it reads 0.
    intro.livesText = Tr("Events.StuntsEvent.Description2", level ? level->maxDamage : 0);
    intro.reward = event.data.rewardValue;
    EventScreens::dressIntro(intro);
    event.FirebaseEventInit(world::CurrentCarRecord());
    world::ReArmRoadSigns();
}

void Accepted(StuntEvent& event) {
    world::AcceptInOwnCar(event);
    EventScreens::hideEventList();
    world::CameraOn(true);
    world::CameraTop();
    EventScreens::hideIntroAfter(1.5f);
    // Raised only once the run is accepted; `Rejected` and `Aborted` take it down through
    // `HideRespawnPanel`.
    EventScreens::showStuntsRespawnPanel(true);
    event.FirebaseEventAccepted(world::CurrentCarRecord());
}

void Rejected(StuntEvent& event) {
    world::CloseIntro(event);
    world::DropEvent();
    world::ShowMap(0);
    HideRespawnPanel();
    world::CameraBackToCurrentView();
    event.FirebaseEventReject(world::CurrentCarRecord());
}

void Completed(StuntEvent& event) {
    // Must come before `SetState`, or the first win would be taken for a repeat. A repeated report
    // returns here without even the state callback; after a retry the state is RETRY, so a new win
    // passes.
    if (event._eventState == State::COMPLETED) return;
    event.SetState(State::COMPLETED);
    world::StopCar();
    EventScreens::showResult(event);
    world::ShowSeatBeltButton();
    world::UnloadScene(event.data.sceneToload);
    world::ReArmRoadSigns();
}

void Failed(StuntEvent& event) {
    event.SetState(State::FAILED);
    world::StopCar();
    world::ShowSeatBeltButton();
    // Unloaded only if loaded, as a run can fail before its scene has finished loading.
    if (world::IsSceneLoaded(event.data.sceneToload)) world::UnloadScene(event.data.sceneToload);
    EventScreens::showLose(event);
}

void Retry(StuntEvent& event) {
    // Lives 0 gives the car its full health again, and the broken-rules count is not reset.
    event.Start(world::RetryRoutine(Ref<BaseEvent>(event), event.data.sceneToload, 0, false));
}

void Aborted(StuntEvent& event) {
    event.SetState(State::ABORT);
    if (world::IsSceneLoaded(event.data.sceneToload)) world::UnloadScene(event.data.sceneToload);
    if (const auto registry = EventHandler::instance) registry->Abort();
    HideRespawnPanel();
    VNLGameConstants::SetOpenWorldEventTestCar(VNLGameConstants::CurrentCar);
    world::ReArmRoadSigns();
}

}  // namespace

EventSteps<StuntEvent> StuntSteps() {
    // Matched by position, in the same order as the other kinds.
    return {&Aborted, &Accepted, &Completed, &Failed, &Init, &Rejected, &Retry};
}
