// Giving up or restarting a ride or a challenge event from the pause screen of free drive.

#include "engine/scene/scenes.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/scene_names.h"
#include "game/core/game_events.h"
#include "game/level/free_drive_link.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/pause/pause.h"
#include "game/level/screens/pause/pause_reports.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/my_car_control.h"

using namespace VNLGameConstants;
using namespace InterstitialPlacements;

namespace {

// Serves as the end reason in reports, as the start of openworldEventsLevelSource, and as the mark
// by which ExtremeDriveEvent tells giving up from restarting.
constexpr const char* kBackReason = "pause_back_to_openworld";

std::string RidePlacement() {
    // A map other than WASHINGTON gets the LA placement. Valet parking below falls the other way,
    // to DC for a map other than LA.
    const bool inWashington = LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::WASHINGTON;
    return inWashington ? OW_DC_Passenger_Ingame : OW_LA_Passenger_Ingame;
}

// Of the three events just valet parking depends on the map. With none of them running the
// placement is empty.
std::string EventPlacement() {
    if (EventHandler::Running<SpeedControlEvent>()) return OW_LA_SC_Ingame;
    if (EventHandler::Running<StuntEvent>()) return OW_LA_Extreme_Ingame;
    if (!EventHandler::Running<ValetParkingEvent>()) return "";
    return LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::LA ? OW_LA_VP_Ingame : OW_DC_VP_Ingame;
}

void StopCar() {
    const auto& level = GameManager::gameManager;
    if (level && level->myCar) level->myCar->StopVehicle();
}

void SetCamerasOn(bool on) {
    if (MyCarCamera::instance) MyCarCamera::instance->ToggleCameraStates(on);
}

Routine PassengerBackToOpenWorld() {
    VNLAdHelper::OfferInterstitial(RidePlacement(), "back_to_ow");
    LevelFreeDrive::navigationStopped();
    MissionEvent::MissionStateChanged(MissionState::Aborted);
    // The maximum health comes from the car's own record; a car without one keeps the value it
    // has.
    if (const auto* car = CarDynamicData::Find(CurrentCar.Get()).get())
        GameManager::gameManager->SetMaxHealth(car->_Health);
    GameEvent::NextGame();

    // Off for the jump, or they would sweep across the city after the car.
    SetCamerasOn(false);
    LevelFreeDrive::carToSpawnPoint();
    // Gives the jump a frame of its own while the cameras are still off.
    co_await NextFrame();
    SetCamerasOn(true);
}

}  // namespace

void Pause::BackToOpenWorld() {
    // These three are read first, because ending the ride or event below would leave nothing to
    // derive them from, and the placement is not used until near the end.
    const bool inRide = MissionManager::IsMissionActive();
    const std::string kind = inRide ? passengerEventName : play_context::RunningEventWord();
    const std::string placement = inRide ? RidePlacement() : EventPlacement();
    if (inRide) {
        pause_reports::EndRide(kBackReason);
        StartRoutine(Forever(), PassengerBackToOpenWorld());  // It outlives this screen by a frame.
        pause_reports::TapScreenButtonEvent("back_to_openworld", kind, "pause");
        LevelFreeDrive::roadSignsRearmed();
    } else if (EventHandler::IsEventActive()) {
        // The stunt event reports its end and the tap through ExtremeDriveEvent; another event
        // does it here, provided it has a word.
        if (EventHandler::Running<StuntEvent>()) {
            ExtremeDriveEvent(kBackReason);
        } else if (!kind.empty()) {
            pause_reports::EndEvent(kBackReason);
            pause_reports::TapScreenButtonEvent("back_to_openworld", kind, "pause");
        }
        GameManager::gameManager->LoadTrafficForEvents();
    }
    // An empty kind gives plain "pause_back_to_openworld"; otherwise an underscore and the kind
    // follow.
    openworldEventsLevelSource = kBackReason + (kind.empty() ? "" : "_" + kind);

    // The stop has to come before Resume, which starts the car again. The event is aborted only
    // now, after its end has been reported.
    StopCar();
    if (EventHandler::IsEventActive()) EventHandler::Registered()->Aborted();
    if (const auto hud = UIManager::ui()) hud->PauseBackToOpenWorld(placement);
    Resume();
}

// Needs a running event, which RestartYes makes sure of with IsEventActive before it calls this.
void Pause::RestartEvent() {
    const std::string placement = EventPlacement();
    if (EventHandler::Running<StuntEvent>()) {
        ExtremeDriveEvent("pause_restart");
    } else {
        pause_reports::EndEvent("pause_restart");
    }
    ResumeInBackground();
    // Comes after ResumeInBackground because that starts the car; in the other order the event
    // would be retried with the car started.
    StopCar();

    BaseEvent& event = *EventHandler::Registered();
    // Added before Retry, so a state change raised during that call is not missed.
    event.onStatechanged.Add(*this, &Pause::OnActiveEventStatechanged);
    if (const auto hud = UIManager::ui()) hud->ResetSeatBelt();
    event.Retry();
    VNLAdHelper::OfferInterstitial(placement, "back_to_ow");
}

void Pause::ExtremeDriveEvent(const std::string& endReason) {
    pause_reports::EndEvent(endReason);
    if (endReason == kBackReason) {
        pause_reports::TapScreenButtonEvent("back_to_openworld", VNLGameConstants::stuntsEventName, "pause");
    }
}

void Pause::OnActiveEventStatechanged(BaseEvent::EventState state) {
    // Listens for one change and then lets go, whatever the state was. On RETRY the pause scene is
    // unloaded; until then it covers the level that is already running again.
    if (BaseEvent* event = EventHandler::Registered()) event->onStatechanged.Remove(*this);
    if (state == BaseEvent::EventState::RETRY) scenes::Unload(sceneNamePause);
}
