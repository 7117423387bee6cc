#pragma once

#include "engine/scene/component.h"
#include "game/vehicle/characters/vehicle_side.h"

/// On a parking target: whether the instructor gets in or out there, and where they wait.
class PSCharacterAnimationSettings : public Component {
public:
    VehicleSide Entry_Exit_side = VehicleSide::LEFT;  ///< Right is along the target's forward axis.
    ParkingType parkType = ParkingType::NONE;
    float CAR_distanceFromSpot = 1.5f;  ///< Metres.
    float BUS_distanceFromSpot = 3;
    float UpDistance = 0.1f;
    bool isBUS = false;          ///< For previewing the bus's point while the target is laid out.
    float distanceFromSpot = 0;  ///< The one of the two in use.
    Ref<Object> CarParking, BusParking;
    Ref<Collider> CharCollider;
    uint32_t mask = ~0u;  ///< Ground layers.

    /// On the ground, in world space.
    Vec3 EntryExitPos();

    void OnStart() override;

private:
    Vec3 _entryExitPos{0};  ///< The last waiting point, in the target's space.
};
