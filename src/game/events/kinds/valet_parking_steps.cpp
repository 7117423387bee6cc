#include "game/events/kinds/kind_steps.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/texture.h"
#include "engine/storage/assets.h"
#include "engine/text/localisation.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/events/analytics/challenge_parameters.h"
#include "game/events/kinds/event_world.h"
#include "game/events/library/event_screens.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/event_handler.h"
#include "game/vehicle/cameras/my_car_camera.h"

namespace {

using State = BaseEvent::EventState;
namespace world = event_world;
namespace parameters = challenge_parameters;

constexpr char kCarImages[] = "CarsImage/";

/// The lent car has one life, whatever the record's lives figure says.
constexpr int kLives = 1;

void ResetRulesBroken() {
    VNLGameConstants::noOfRulesNotFollowed = 0;
}

enum class Moment { Shown, Accepted, Rejected };

void SendIntro(const ValetParkingEvent& event, Moment moment) {
    const ValetParkingEventdata& data = event.data;
    if (moment == Moment::Shown) {
        // The catalogue's report of an intro from the event list or from a marker.
        ChallengeReport report =
            parameters::Report(VNLGameConstants::valetParkingName, data, world::FindCar(event.car), "shown");
        report.maxDamage = static_cast<float>(data.maxDamage);
        report.roadSignPenalty = data.roadSignPenalty;
        if (event.playedFromMenu) {
            VNLFirebaseEventsManager::DisplayLevelIntroOpenWorldEventsMenuValetParking(report);
        } else {
            VNLFirebaseEventsManager::DisplayLevelIntroOpenWorldEventsMarkerValetParking(report);
        }
        return;
    }
    AnalyticsEvent report("display_level_intro");
    parameters::AddOpening(report, VNLGameConstants::valetParkingName, data.eventId, false);
    parameters::AddEventData(report, data);
    parameters::AddCar(report, world::FindCar(event.car));
    // From a marker the accept names its button after the counters; otherwise before them.
    const bool buttonLate = moment == Moment::Accepted && !event.playedFromMenu;
    if (!buttonLate) report.Add("button_name", moment == Moment::Accepted ? "lets_go" : "later");
    parameters::AddCounters(report);
    if (buttonLate) report.Add("button_name", "lets_go");
    report.Add("action", "tap");
    parameters::AddClosing(report);
    report.SendAsText();
}

/// A lent car whose model comes with downloaded content arrives after the accept, and a new car comes with full
/// health: whenever the lent car is placed while its run goes on, it gets its one life again. The own car, spawned
/// as the player leaves the result screens, keeps its health.
void KeepOneLife(ValetParkingEvent& event) {
    GameManager::OnCarSpawned.Add(event, [&event](Object&, bool) {
        const bool running = event._eventState == State::ACCEPT || event._eventState == State::RETRY ||
                             event._eventState == State::FAILED;
        const bool lent = VNLGameConstants::currentCarSelectedForEvent == event.car;
        if (!running || !lent || !world::IsActiveAndRunning(event)) return;
        world::SetLives(kLives);
        world::ArmLastLife();
    });
}

/// The sprite path of a car's picture, "CarsImage/<car>_Image", or empty when there is no such picture.
std::string GetCarSprite(const std::string& carName) {
    LogInfo("Car Image Called 1");
    std::string path = std::string(kCarImages) + carName + ValetParkingEvent::CarImagePostFix;
    if (assets::Load<Texture>(path)) return path;
    LogInfo("Car Image Called 2");
    return "";
}

void Init(ValetParkingEvent& event) {
    world::OpenIntro(event);
    ValetParkingEvent::completed = false;
    world::StartCar();
    const ValetParkingEventdata& data = event.data;
    EventIntro intro;
    intro.layout = EventIntro::Layout::ValetParking;
    intro.carPicture = GetCarSprite(data.carNameToLoad);
    intro.title = Tr("Mission.Promo.Title.VParking");
    intro.hint = Tr("Events.ValetParkingEvent.Hint");
    intro.description = Tr("Events.ValetParkingDescription1");
    intro.livesText = localisation::Language() == localisation::kEnglish
                          ? Format("YOU HAVE ONLY <color=yellow>{0} LIFE!</color>", data.maxDamage)
                          : Tr("Events.ValetParkingDescription2", data.maxDamage);
    intro.reward = data.rewardValue;
    EventScreens::dressIntro(intro);
    const CarRecord car = world::FindCar(data.carNameToLoad);
    event.car = car ? car->_CarName : "";
    if (!car) LogError("The valet car " + data.carNameToLoad + " is not in the catalogue");
    ResetRulesBroken();
    SendIntro(event, Moment::Shown);
    world::HideMap();
    world::ReArmRoadSigns();
}

void Accepted(ValetParkingEvent& event) {
    ResetRulesBroken();
    event.SetState(State::ACCEPT);
    world::NotePlayed(event);
    world::CameraOn(false);
    GameManager* level = world::Level();
    if (const CarRecord car = world::FindCar(event.car); car && level) {
        KeepOneLife(event);
        level->InstantiateCar(*car);
    }
    if (MyCarCamera::instance) {
        world::CameraTop();
        world::CameraOn(true);
    }
    // Set after the spawn was asked for, which gives a car its full health.
    world::SetLives(kLives);
    world::ArmLastLife();
    world::ResetSeatBelt();
    world::LoadScene(event.data.sceneToload);
    SendIntro(event, Moment::Accepted);
    EventScreens::hideEventList();
    EventScreens::hideIntroAfter(2.0f);
}

void Rejected(ValetParkingEvent& event) {
    world::CloseIntro(event);
    if (const auto camera = MyCarCamera::instance) {
        LogError(Format("GetLastCarView:{0}", EnumName(camera->CurrentCarView())));
        world::CameraBackToCurrentView();
    }
    SendIntro(event, Moment::Rejected);
    world::DropEvent();
    world::ShowMap(0);
}

void Completed(ValetParkingEvent& event) {
    world::CompleteOnce(event, EventPlays::Kind::ValetParking);
}

void Failed(ValetParkingEvent& event) {
    event.SetState(State::FAILED);
    world::StopCar();
    EventScreens::showLose(event);
}

void Retry(ValetParkingEvent& event) {
    event.Start(world::RetryRoutine(Ref<BaseEvent>(event), event.data.sceneToload, kLives, true));
}

void Aborted(ValetParkingEvent& event) {
    event.SetState(State::ABORT);
    if (world::IsSceneLoaded(event.data.sceneToload)) world::UnloadScene(event.data.sceneToload);
    if (const auto registry = EventHandler::instance) registry->Abort();
    world::ReArmRoadSigns();
}

}  // namespace

EventSteps<ValetParkingEvent> ValetParkingSteps() {
    return {&Aborted, &Accepted, &Completed, &Failed, &Init, &Rejected, &Retry};
}
