#pragma once

#include "engine/scene/component.h"
#include "game/vehicle/characters/vehicle_side.h"

/// Where a passenger stands at a free-drive parking spot.
class CharacterPoint : public Component {
public:
    float CarDistanceFromSpot = 1.5f;  ///< Metres.
    float UpDistance = 3;
    float BusDistanceFromSpot = 2;  ///< Nothing reads this or the next: every spot uses the car's distance.
    float ExitDistanceFromSpot = 2;
    VehicleSide EntryExitSide = VehicleSide::LEFT;  ///< Right is along the spot's forward axis.
    ParkingType ParkType = ParkingType::ENTER;
    Ref<Collider> CharCollider;
    uint32_t Mask = ~0u;         ///< Ground layers.
    float DistanceFromSpot = 0;  ///< In use: always the car's.

    /// On the ground, in world space. The character's trigger is moved there.
    Vec3 EntryPoint();
    void ToggleCharacterCollider(bool on);

    void OnStart() override;

private:
    Vec3 entryPoint{0};  ///< The last one, in the spot's space.
};
