#pragma once

#include "engine/scene/component.h"
#include "game/vehicle/characters/passenger_link.h"
#include "game/vehicle/characters/vehicle_side.h"

/// Moves passenger figures between their pools, the parking spots and the car.
/// TODO(freedrive/rides): the pools and the rides; no scene holds it yet.
class FreeDriveCharacterManager : public Component {
public:
    static inline Ref<FreeDriveCharacterManager> instance;

    VehicleSide StartVehicleSide = VehicleSide::LEFT;  ///< Where the passenger stands, seen from the car.

    void OnEnable() override {
        PassengerLink::gotIn.Add(*this, &FreeDriveCharacterManager::GetInAnimationComplete);
        PassengerLink::gotOut.Add(*this, &FreeDriveCharacterManager::GetOutAnimationComplete);
    }
    void OnDisable() override {
        PassengerLink::gotIn.Remove(*this);
        PassengerLink::gotOut.Remove(*this);
    }

    void GetInAnimationComplete() {}
    void GetOutAnimationComplete() {}
};
