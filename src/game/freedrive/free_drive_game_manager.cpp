/*
 * Runs a free drive session: it places the car, turns signals from parking spots, characters and
 * menus into mission states, and switches the guidance. A ride begins in ParkingSpotEnterTrigger,
 * goes through OnAccept or OnReject, gets its guidance once boarding ends, completes in
 * ParkingSpotExitTrigger and is rewarded by WinGame after the passenger gets out.
 * parkingSpotEnterData carries the ride's points from the first step to the guidance and the
 * reward screen. Retries and replays skip the offer and come back in through OnAccept.
 */
#include "game/freedrive/free_drive_game_manager.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "game/analytics/play_sources.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/level_results.h"
#include "game/core/game_events.h"
#include "game/freedrive/adbreak/free_drive_gameplay_interval_manager.h"
#include "game/freedrive/parking/main_parker_point.h"
#include "game/freedrive/rides/free_drive_character_manager.h"
#include "game/freedrive/rides/passenger_spot.h"
#include "game/freedrive/rides/ride_screens.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_state.h"
#include "game/property/property_markers_holder.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/respawn/safe_point_respawn.h"

namespace {

void StopAdBreakTimer() {
    if (const auto& adBreak = FreeDriveGameplayIntervalManager::instance) adBreak->StopTimer();
}

// Whether the key exists is what counts, not its value: until it is stored, the car starts at
// ftueTransform.
constexpr Stored<int> kMinimapOnboarding{"minimap_onBoarding"};
constexpr float kPromotionDelay = 0.3f;  // Seconds, as are the rest.
constexpr float kHealthResetDelay = 0.5f;
constexpr float kBoardingSettle = 0.5f;
constexpr float kBoardingPause = 1;

GameManager* Level() {
    return GameManager::Current();
}

MyCarControl* Car() {
    const GameManager* level = Level();
    return level ? level->myCar.Get() : nullptr;
}

void ShowControls() {
    if (const auto hud = UIManager::ui()) hud->ShowOnScreenUI();
}

void DefaultCamera() {
    if (MyCarCamera::instance) MyCarCamera::instance->ChangeCamera(CarViews::DEFAULT, false, false);
}

}  // namespace

bool FreeDriveGameManager::IsAvailable() {
    // This one marker scene stands for the whole of free drive.
    return scenes::CanLoad("OpenWorld_Markers_LA");
}

// Set-up.

void FreeDriveGameManager::OnCreate() {
    Instance = this;
    // Filled here because OnStart may place the car at once, and that draws from this list.
    PopulateSpawnPoints();
}

void FreeDriveGameManager::OnStart() {
    GameManager* level = Level();
    // The car may have been spawned before this object starts. Its signal would then be missed, so
    // the handler is called directly; otherwise the handler waits for the signal.
    if (level && level->myCar) {
        OnCarSpawned(level->myCar->Self(), true);
    } else {
        GameManager::OnCarSpawned.Add(*this, &FreeDriveGameManager::OnCarSpawned);
        subscribedToSpawns = true;
    }
    // The handlers are in place before InitGame starts the managers, so that a spot or character
    // reporting during their set-up is heard.
    RegisterEvents();
    InitGame();
}

void FreeDriveGameManager::OnDestroy() {
    if (subscribedToSpawns) GameManager::OnCarSpawned.Remove(*this);
    // Leaving the city ends any ride for those who listen to its state, such as the ad break,
    // which resumes its timer on Aborted.
    MissionEvent::MissionStateChanged(MissionState::Aborted);
    // The same signals as in RegisterEvents. One added there belongs here too, or it would keep a
    // handler for a destroyed object.
    for (Signal<>* event :
         {&GameEvent::ContinueGame, &GameEvent::NextGame, &GameEvent::ReTryGame, &GameEvent::RePlayGame,
          &GameEvent::ReTryGameWithNewCar, &GameEvent::PauseGame, &GameEvent::ResumeGame})
        event->Remove(*this);
}

void FreeDriveGameManager::RegisterEvents() {
    GameEvent::ContinueGame.Add(*this, &FreeDriveGameManager::ContinueGame);
    GameEvent::NextGame.Add(*this, &FreeDriveGameManager::NextGame);
    GameEvent::ReTryGame.Add(*this, &FreeDriveGameManager::ReTryGame);
    GameEvent::RePlayGame.Add(*this, &FreeDriveGameManager::RePlayGame);
    GameEvent::ReTryGameWithNewCar.Add(*this, &FreeDriveGameManager::ReTryGameWithNewCar);
    GameEvent::PauseGame.Add(*this, &FreeDriveGameManager::PauseGame);
    GameEvent::ResumeGame.Add(*this, &FreeDriveGameManager::ResumeGame);
    if (FreeDriveCharacterManager) {
        // Boarding goes on in a routine because it has to wait before the car may move.
        FreeDriveCharacterManager->OnGetInAnimationComplete = [this] {
            Start(&FreeDriveGameManager::OnPickUpAnimationComplete);
        };
        FreeDriveCharacterManager->OnGetOutAnimationComplete = [this] {
            // The ride is won only when the passenger is out, not when the car reaches the drop.
            DefaultCamera();
            WinGame();
        };
    }
    if (FreeDrivePointManager) {
        FreeDrivePointManager->OnParkingSpotEnterTrigger = [this](const ParkingSpotEnterData& data) {
            ParkingSpotEnterTrigger(data);
        };
        FreeDrivePointManager->OnParkingSpotExitTrigger = [this](const ParkingSpotData& data) {
            ParkingSpotExitTrigger(data);
        };
    }
}

void FreeDriveGameManager::InitGame() {
    GameManagerBase::InitGame();
    MissionManager::Instance().Init();
    if (FreeDriveCharacterManager) FreeDriveCharacterManager->Init();
    // The ad break's timer stops while a spot holds the car.
    if (FreeDrivePointManager) FreeDrivePointManager->Init(StopAdBreakTimer, {});
    DynamicNavigationManager::Instance().Init(true, false, DynamicNavigationManager::DynamicPathViewType::ARROW);
}

// Car placement.

void FreeDriveGameManager::OnCarSpawned(Object& car, bool needToRespawn) {
    using namespace VNLGameConstants;
    // The reports of events and of the map name the car that is driven, the one the city starts with included.
    if (const Cars* model = car.Get<Cars>(); model && !model->carName.empty()) {
        // Without a model or a name the previous car's name stays.
        currentCarSelectedForEvent = model->carName;
    }
    // A promotion the player came from takes precedence over both the first-time place and a
    // random spawn point.
    const bool promoted = cameFromPassengerPromoPopup || cameFromSpeedControlPromoPopup ||
                          cameFromValetParkingPromoPopup || cameFromGarageRentalPopup;
    if (promoted) {
        // Speed control and garage rental move the car only in LA. Elsewhere the car stays where
        // it was spawned, yet the flags are cleared all the same. The first promotion that applies
        // wins.
        const bool inLa = LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::LA;
        if (cameFromPassengerPromoPopup) {
            Start(&FreeDriveGameManager::MovetoNextPasenger);
        } else if (cameFromSpeedControlPromoPopup && inLa) {
            Start(&FreeDriveGameManager::MovetoNextSCPoint);
        } else if (cameFromValetParkingPromoPopup) {
            Start(&FreeDriveGameManager::MovetoNextVCPoint);
        } else if (cameFromGarageRentalPopup && inLa) {
            Start(&FreeDriveGameManager::MovetoNextPropertyPoint);
        }
        // A player who came through a promotion is not sent to the first-time place on a later
        // spawn.
        kMinimapOnboarding = 1;
        // Each promotion serves a single spawn; a flag left set would move the next car as well.
        cameFromPassengerPromoPopup = cameFromSpeedControlPromoPopup = cameFromValetParkingPromoPopup =
            cameFromGarageRentalPopup = false;
        return;
    }
    if (!kMinimapOnboarding.Exists() && ftueTransform) {
        car.SetPose(ftueTransform->WorldPose());
        return;
    }
    // A car that need not respawn keeps its pose, and so does every car in a city without spawn
    // points.
    if (!needToRespawn || spawnPoints.empty()) return;
    const Object& point = *spawnPoints.at(static_cast<size_t>(Rng().Range(0, static_cast<int>(spawnPoints.size()))));
    LogInfo("Moving Player car to " + point.name);
    car.SetPose(point.WorldPose());
    // An event that is under way keeps the car's damage as it is.
    if (!EventHandler::IsEventActive()) Start(&FreeDriveGameManager::Resethealth);
}

Routine FreeDriveGameManager::Resethealth() {
    co_await Seconds(kHealthResetDelay);
    // The level is looked up after the wait, since it may have gone in the meantime.
    if (GameManager* level = Level()) level->SetMaxHealth(level->maxDamage);
    LogInfo("Resetting Helath");
}

// The car is fetched after the delay rather than passed in, so a car or level that goes away
// during it is not touched. The two marker moves below do the same.
Routine FreeDriveGameManager::MovetoNextPasenger() {
    co_await Seconds(kPromotionDelay);
    if (MyCarControl* car = Car()) MoveToNextPickupPoint(*car);
}

namespace {

MainParkerPoint* MarkerOf(const Ref<Object>& marker) {
    // A missing object and an object without the component both give null, so callers need a
    // single test.
    return marker ? marker->Get<MainParkerPoint>() : nullptr;
}

}  // namespace

Routine FreeDriveGameManager::MovetoNextSCPoint() {
    co_await Seconds(kPromotionDelay);
    const GameManager* level = Level();
    MainParkerPoint* marker = level ? MarkerOf(level->speedControlSpaenPoint) : nullptr;
    if (MyCarControl* car = Car(); car && marker) MoveToPickUpPoint(*car, *marker);
}

Routine FreeDriveGameManager::MovetoNextVCPoint() {
    co_await Seconds(kPromotionDelay);
    const GameManager* level = Level();
    MainParkerPoint* marker = level ? MarkerOf(level->valetParkingSpawnPoint) : nullptr;
    if (MyCarControl* car = Car(); car && marker) MoveToPickUpPoint(*car, *marker);
}

Routine FreeDriveGameManager::MovetoNextPropertyPoint() {
    co_await Seconds(kPromotionDelay);
    if (PropertyMarkersHolder::instance) PropertyMarkersHolder::instance->MovetoRandomInvestment();
}

Routine FreeDriveGameManager::ExecuteAfterTime(float time, std::function<void()> onCallBack) {
    co_await Seconds(time);
    if (onCallBack) onCallBack();
}

void FreeDriveGameManager::PlaceAt(const Object& point) {
    MyCarControl* car = Car();
    if (!car) return;
    LogInfo("Moving Player car to " + point.name);
    car->Self().SetPose(point.WorldPose());
}

void FreeDriveGameManager::MovePlayerCarToSpawnPoint() {
    if (spawnPoints.empty()) return;
    PlaceAt(*spawnPoints.at(static_cast<size_t>(Rng().Range(0, static_cast<int>(spawnPoints.size())))));
}

// Goes through the points in turn: with three of them the index runs 0, 1, 2 and back to 0. The
// index is kept between calls.
void FreeDriveGameManager::MovePlayerCarToNextSpawnPoint() {
    if (spawnPoints.empty()) return;
    PlaceAt(*spawnPoints.at(static_cast<size_t>(spawnPointIndex)));
    spawnPointIndex = (spawnPointIndex + 1) % static_cast<int>(spawnPoints.size());
}

void FreeDriveGameManager::MoveCarFacing(MyCarControl& car, Vec3 from, Vec3 towards) {
    Vec3 d = towards - from;
    // Only the heading counts, so a target on higher ground does not pitch the car. From (0, 0, 0)
    // towards (3, 2, 4) the difference becomes (3, 0, 4), and normalised (0.6, 0, 0.8).
    d.y = 0;
    car.MoveVehicleToPosition(from);
    // With both points on one vertical line there is no heading, and the car keeps its rotation.
    if (glm::length(d) > 0) car.MoveVehicleToRotation(LookRotation(glm::normalize(d)));
    LogInfo("car moved");
}

void FreeDriveGameManager::MoveToPickUpPoint(MyCarControl& car, PassengerSpot& spot) {
    // A spot without a place for the car leaves the car where it is.
    if (const Ref<Object>& from = spot.CarSpawnTransform())
        MoveCarFacing(car, from->Position(), spot.Self().Position());
}

void FreeDriveGameManager::MoveToPickUpPoint(MyCarControl& car, MainParkerPoint& marker) {
    if (marker.spawnPint) MoveCarFacing(car, marker.spawnPint->Position(), marker.Self().Position());
}

void FreeDriveGameManager::MoveToNextPickupPoint(MyCarControl& car) {
    // The list must not be empty, because the closest spot is dereferenced below without a test.
    if (!FreeDrivePointManager || FreeDrivePointManager->ParkingSpotList.empty()) return;
    ParkingSpot* closest = FreeDrivePointManager->GetClosestPickupPoint(car.Self().Position());
    // Takes the spot that follows the closest one, so a car already standing at a pickup is sent
    // on. A spot that is not a PassengerSpot moves nothing.
    if (auto* next = dynamic_cast<PassengerSpot*>(FreeDrivePointManager->GetNextPickupPoint(*closest))) {
        MoveToPickUpPoint(car, *next);
        // The next passenger's drive starts here, and so does the way back after a respawn.
        if (OWSafePointRespawn::instance) OWSafePointRespawn::instance->CarOriginSpawnPointAfterMove(car.Self());
    }
}

void FreeDriveGameManager::MoveToClosestPickupPoint(MyCarControl* car) {
    LogError("Move to Closest Pickup Point");
    if (!car || !FreeDrivePointManager || FreeDrivePointManager->ParkingSpotList.empty()) return;
    if (auto* closest =
            dynamic_cast<PassengerSpot*>(FreeDrivePointManager->GetClosestPickupPoint(car->Self().Position())))
        MoveToPickUpPoint(*car, *closest);
}

void FreeDriveGameManager::MoveToDropPoint(MyCarControl& car) {
    if (!FreeDrivePointManager || !FreeDrivePointManager->DropPoint) return;
    // Only a PassengerSpot has an end view to show; any other kind of drop leaves car and camera
    // alone.
    if (auto* drop = dynamic_cast<PassengerSpot*>(FreeDrivePointManager->DropPoint.Get())) {
        MoveToPickUpPoint(car, *drop);
        drop->ShowEndView();
    }
}

// The session.

void FreeDriveGameManager::StopCar() {
    if (MyCarControl* car = Car()) car->StopVehicle();
}

void FreeDriveGameManager::StartCar() {
    if (MyCarControl* car = Car()) car->StartVehicle();
}

void FreeDriveGameManager::ContinueGame() {
    MissionEvent::MissionStateChanged(MissionState::Active);
}

void FreeDriveGameManager::NextGame() {
    GameManagerBase::NextGame();
    if (FreeDriveCharacterManager) FreeDriveCharacterManager->ReSet();
    if (FreeDrivePointManager) FreeDrivePointManager->ReSet();
}

void FreeDriveGameManager::ReTryGame() {
    GameManagerBase::ReTryGame();
    // Cancels waits still running, such as an earlier retry or the boarding pause, which would
    // otherwise accept the ride twice or start the guidance during the new attempt. It must come
    // before the new routine is started, or it would stop that one too.
    StopAllRoutines();
    StopNavigation();
    if (FreeDriveCharacterManager) FreeDriveCharacterManager->Refresh();
    Start(&FreeDriveGameManager::RetryAfter, 0.2f, 0.5f, MissionState::ReTry, false);
}

void FreeDriveGameManager::RePlayGame() {
    GameManagerBase::RePlayGame();
    StopAllRoutines();
    StopNavigation();
    if (FreeDriveCharacterManager) {
        FreeDriveCharacterManager->Refresh();
        // A replay also resets the vehicle side, which a plain retry leaves as it was.
        FreeDriveCharacterManager->ReSetVechicleSide();
    }
    Start(&FreeDriveGameManager::RetryAfter, 0.2f, 0.5f, MissionState::RePlay, false);
}

void FreeDriveGameManager::ReTryGameWithNewCar() {
    if (FreeDriveCharacterManager) FreeDriveCharacterManager->Refresh();
    GameManagerBase::ReTryGameWithNewCar();
    StopAllRoutines();
    StopNavigation();
    // A new car gets 0.5 s before it is placed instead of 0.2 s, so the ride resumes after 1 s
    // rather than 0.7 s.
    Start(&FreeDriveGameManager::RetryAfter, 0.5f, 0.5f, MissionState::ReTryWtihNewCar, true);
}

// Puts the car back after the first wait and accepts the ride after the second, so the car is in
// place before the spots and characters are told. The state passed in tells listeners which kind
// of restart it was.
Routine FreeDriveGameManager::RetryAfter(float first, float second, MissionState state, bool) {
    co_await Seconds(first);
    ReStartCarPoint();
    if (const auto hud = UIManager::ui()) hud->HideNotificationPanel();
    co_await Seconds(second);
    OnAccept(state);
}

void FreeDriveGameManager::WinGame() {
    GameManagerBase::WinGame();
    // The reward screen needs the ride's points; without a ride that was entered there is nothing
    // to show.
    if (MissionUIManager::instance && parkingSpotEnterData)
        MissionUIManager::instance->missionRewardsScreen->Show(*parkingSpotEnterData);
    if (const auto hud = UIManager::ui()) {
        hud->ShowOnScreenUI();
        hud->HideOnScreenUI();
    }
}

// A ride.

void FreeDriveGameManager::ParkingSpotEnterTrigger(const ParkingSpotEnterData& data) {
    const GameManager* level = Level();
    // With currentDamage below 1 the trigger is dropped before anything changes: no state is
    // raised, the car is not stopped and no offer appears.
    if (!level || level->currentDamage < 1) return;
    // Kept for later steps: StartNavigation reads the target from it and WinGame passes it to the
    // reward screen.
    parkingSpotEnterData = data;
    // The mission is set up before Init is raised, so that listeners to the state find it
    // prepared. Init also stops the ad break's timer.
    MissionEvent::InitMission(data);
    MissionEvent::MissionStateChanged(MissionState::Init);
    StopCar();
    // The offer stands where the driving controls are: a car that rolled in without a glide (which hides them
    // already) would show both, one over the other.
    if (const auto hud = UIManager::ui()) hud->HideOnScreenUI();
    if (MissionUIManager::instance) {
        // The answer arrives later through this callback; until then the car stays stopped.
        MissionUIManager::instance->missionIntroScreen->Show(
            data, [this](bool accepted) { accepted ? OnAccept(MissionState::Accept) : OnReject(); });
    }
}

// Reached from the offer with Accept and from RetryAfter with one of the restart states, so
// whatever an accepted ride needs belongs here to cover both ways in.
void FreeDriveGameManager::OnAccept(MissionState state) {
    MissionEvent::MissionStateChanged(state);
    StartCar();
    if (FreeDrivePointManager) FreeDrivePointManager->AcceptPoint();
    if (FreeDriveCharacterManager) FreeDriveCharacterManager->AcceptCustomer();
}

void FreeDriveGameManager::OnReject() {
    // The ad break hears this and goes on with the seconds it had left.
    MissionEvent::MissionStateChanged(MissionState::Reject);
    if (FreeDrivePointManager) FreeDrivePointManager->RejectPoint();
    if (FreeDriveCharacterManager) FreeDriveCharacterManager->RejectCustomer();
    StartCar();
}

Routine FreeDriveGameManager::OnPickUpAnimationComplete() {
    // The two waits add up to 1.5 s after the animation, and only then do the car, camera,
    // guidance and controls come back. A retry in that time cancels the rest.
    co_await Seconds(kBoardingSettle);
    co_await Seconds(kBoardingPause);
    StartCar();
    DefaultCamera();
    StartNavigation();
    ShowControls();
}

void FreeDriveGameManager::ParkingSpotExitTrigger(const ParkingSpotData&) {
    // The car is held while the passenger gets out; the end of that animation goes on to WinGame.
    StopCar();
    // On this state the ad break refills its interval, so a finished ride is followed by a full
    // wait.
    MissionEvent::MissionStateChanged(MissionState::Completed);
    if (const auto hud = UIManager::ui()) hud->HideOnScreenUI();
    StopNavigation();
    if (FreeDriveCharacterManager) FreeDriveCharacterManager->DropCustomer();
}

void FreeDriveGameManager::StartNavigation(Action OnNavigationComplete) {
    MyCarControl* car = Car();
    // Without a car or a target nothing changes, and guidingRide keeps its value.
    if (!car || !parkingSpotEnterData || !parkingSpotEnterData->TargetPoint.ThisPoint) return;
    Object& end = *parkingSpotEnterData->TargetPoint.ThisPoint;
    DynamicNavigationManager::Instance().StartNavigation(car->CarGroundTransform(), end,
                                                         std::move(OnNavigationComplete));
    // The mark leaves a destination that the player tapped in place (the ride is only offered): guidance goes to the
    // drop all the same.
    if (const auto map = MinimapUIHandler::instance) map->PlceMarker(end.Position());
    // Notes that the mark on the map now belongs to the ride, which is what lets StopNavigation
    // remove it.
    guidingRide = true;
}

void FreeDriveGameManager::StopNavigation() {
    if (DynamicNavigationManager::instance) DynamicNavigationManager::instance->StopNavigation();
    // The drop's mark goes with the ride's guidance; a destination the player tapped stays, for a declined offer to
    // lead back to.
    const auto map = MinimapUIHandler::instance;
    // The exchange reads and clears the flag in one go and comes first in the test, so it is
    // cleared even without a map. A second call then finds false and leaves alone a mark that the
    // player has set since. The mark also stays while the map has a mapPointerObject.
    if (std::exchange(guidingRide, false) && map && !map->mapPointerObject) map->DestroyMarker();
}
