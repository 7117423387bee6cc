/*
 * Answers with the passenger manager's current StartVehicleSide, or LEFT while there is no
 * manager.
 */
#include "game/freedrive/links/vehicle_link.h"

#include "game/freedrive/rides/free_drive_character_manager.h"
#include "game/vehicle/characters/passenger_link.h"

void JoinFreeDriveToVehicle() {
    PassengerLink::waitingSide.Join([] {
        const auto& passengers = FreeDriveCharacterManager::Instance;
        return passengers ? passengers->StartVehicleSide : VehicleSide::LEFT;
    });
}
