// The targets' reports: taken in order, each done target passes the compass on to the next, and the last one wins.

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/older/level_flags.h"
#include "game/level/session/all_cars_container.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/level/session/time_trail.h"
#include "game/navigation/compass.h"
#include "game/navigation/display_pointer.h"
#include "game/openworld/event_handler.h"
#include "game/vehicle/characters/in_game_character_settings.h"
#include "game/vehicle/characters/ps_character_animation_settings.h"
#include "game/vehicle/characters/vehicle_character_settings.h"

namespace {

constexpr float kStandingSpeed = 0.2f;  // Metres a second below which the car is parked.

}  // namespace

MainParker* GameManager::Target(int number) const {
    if (number < 0 || number >= std::ssize(allParkings)) return nullptr;
    return allParkings[number].Get();
}

bool GameManager::TakeTarget(int number) {
    MainParker* target = Target(number);
    if (!target) return false;
    const MainParker* previous = Target(number - 1);
    // Targets are taken in order: one reached early stays open until those before it are done.
    if (number != 0 && (!previous || previous->IsEnabled())) return false;
    target->SetEnabled(false);
    return true;
}

bool GameManager::CanAdvanceFrom(int number) const {
    const MainParker* target = Target(number);
    const MainParker* next = Target(number + 1);
    return target && next && !target->IsEnabled() && next->IsEnabled();
}

void GameManager::Parked(int parkingNumber, const std::string& message, bool isCheckpoint) {
    currentParkingNumber = parkingNumber;
    if (currentGameState != AllGameStates::INGAME) return;
    const auto display = UIManager::ui();
    const float speed = myCarRigidbody ? glm::length(myCarRigidbody->Velocity()) : 0;

    if (isCheckpoint) {
        LogInfo("isCheckpoint");
        const MainParker* reported = Target(parkingNumber);
        const bool firstReport = reported && reported->IsEnabled();
        if (TakeTarget(parkingNumber) && firstReport) MeetInstructorAt(*reported);
        if (multiParkingLevel) switchCar();
        if (display && !message.empty()) display->ShowNotificationPanel(message, true, false, false, true);
        if (CanAdvanceFrom(parkingNumber)) {
            MainParker& next = *Target(parkingNumber + 1);
            Advance(parkingNumber);
            // Every target reports as a checkpoint, a bay too: a bay left for one to be reversed into points it
            // out here, as the parking report does.
            if (!Target(parkingNumber)->_checkpoint && next.showReversePointer) PointBackAt(next);
            Target(parkingNumber)->Self().SetActive(false);
        }
    } else if (speed < kStandingSpeed) {
        if (TakeTarget(parkingNumber) && display) display->ShowGoodText();
        if (display && !message.empty()) display->ShowNotificationPanel(message, true, false, false, false);
        if (CanAdvanceFrom(parkingNumber)) {
            MainParker& next = *Target(parkingNumber + 1);
            Advance(parkingNumber);
            if (isTimetrial) PassRelayOn();
            temp_ref_obj = next.refrence_for_compass;
            if (next.showReversePointer) PointBackAt(next);
            Target(parkingNumber)->Self().SetActive(false);
        }
    }
    FinishIfAllParked();
}

void GameManager::Advance(int parkingNumber) {
    MainParker& next = *Target(parkingNumber + 1);
    if (arrow) arrow->SetPosition(next.Self().Position() + Vec3(0, 5, 0));
    next.Self().SetActive(true);
    currentParkingspot = &next.Self();
    if (Compass::Instance) Compass::Instance->LookAtTarget(next.Marker());
}

void GameManager::PassRelayOn() {
    ++successCount;
    if (tt) tt->carchanging(successCount);
}

void GameManager::PointBackAt(MainParker& next) {
    Object* reference = next.refrence_for_compass.Get();
    if (!reference) {
        LogInfo("No tranform object has been found for compass");
        reference = &next.Self();
    }
    Object* holder = tempObject.Get();
    if (manualSelect) {
        holder = carsContainer && carCounter >= 0 && carCounter < std::ssize(carsContainer->allCars)
                     ? carsContainer->allCars[carCounter].Get()
                     : nullptr;
    }
    if (!holder) return;
    LogInfo("it came to display");
    if (auto* pointer = holder->Get<DisplayPointer>()) pointer->EnablePointer(*reference);
}

void GameManager::FinishIfAllParked() {
    for (const Ref<MainParker>& target : allParkings) {
        if (target && target->IsEnabled()) return;
    }
    if (Compass::Instance) Compass::Instance->ToggleCompass(false);
    if (const auto display = UIManager::ui()) display->HideGoodText();
    GameData::levelWon = true;
    LogInfo("canWin");
    if (EventHandler::IsEventActive()) {
        EventHandler::Registered()->Completed();
        return;
    }
    currentGameState = AllGameStates::GAMEWIN;
    levelEnd = true;
}

// The instructor who waits at a bay walks to the door once the car stands in it, holding the controls until seated.
// One let out at a bay on the way climbs out onto the pavement, and the lesson goes on without them; at the finish the
// win lets them out instead (`InstructorGetsOut`).
void GameManager::MeetInstructorAt(const MainParker& target) {
    const auto* settings = target.Self().Get<PSCharacterAnimationSettings>();
    VehicleCharacterSettings* car = VehicleCharacterSettings::OfPlayer();
    if (!settings || !car || !car->_characterManager) return;
    const InGameCharacterSettings& instructor = *car->_characterManager;
    if (settings->parkType == ParkingType::ENTER && instructor.isWaitingAtPark) {
        car->StartCharacterParkingEntryAnim();
    } else if (settings->parkType == ParkingType::EXIT && instructor.IsSeated() &&
               &target != Target(static_cast<int>(allParkings.size()) - 1)) {
        car->StartCharacterExitAnim();
    }
}

bool GameManager::InstructorGetsOut() {
    const MainParker* finish = Target(static_cast<int>(allParkings.size()) - 1);
    const auto* settings = finish ? finish->Self().Get<PSCharacterAnimationSettings>() : nullptr;
    VehicleCharacterSettings* car = VehicleCharacterSettings::OfPlayer();
    if (!settings || settings->parkType != ParkingType::EXIT || !car || !car->_characterManager) return false;
    // Only a seated instructor can get out; a car put in the first one's place carries none.
    const InGameCharacterSettings& instructor = *car->_characterManager;
    if (instructor.isWaitingAtPark || instructor.isGettingIn) return false;
    car->StartCharacterExitAnim();
    return true;
}

// A lesson asks only when its instructor is not beside the car at the start, and then its first target is the bay where
// they wait (ENTER) or are let out (EXIT): a bay of neither kind is never the first target of such a lesson.
void GameManager::CheckParkingSpotType(int parkingNumber) {
    const MainParker* target = Target(parkingNumber);
    auto* settings = target ? target->Self().Get<PSCharacterAnimationSettings>() : nullptr;
    InGameCharacterSettings* instructor = FindComponent<InGameCharacterSettings>();
    if (!settings || !instructor) return;
    if (settings->parkType == ParkingType::EXIT) {
        instructor->Start(&InGameCharacterSettings::VehicleEnter, 0.2f);
    } else if (settings->parkType == ParkingType::ENTER) {
        instructor->SetEntryPositionFromParking(settings->EntryExitPos());
    }
}
