/*
 * Puts a parking spot on the ground and works out where beside it a passenger stands, moving the
 * trigger along.
 */
#include "game/vehicle/characters/character_point.h"

#include "engine/physics/collider.h"
#include "game/vehicle/characters/boarding.h"

void CharacterPoint::OnStart() {
    ParkType = ParkingType::ENTER;
    Self().SetPosition(boarding::SnapToGround(Self().Position(), 10, Mask, -Self().Up()));
    ToggleCharacterCollider(true);
}

Vec3 CharacterPoint::EntryPoint() {
    DistanceFromSpot = CarDistanceFromSpot;
    // The side offset runs along local z: on the left with the default values this is (0, 3,
    // -1.5), dropped to the ground below.
    const Vec3 beside(0, UpDistance, EntryExitSide == VehicleSide::RIGHT ? DistanceFromSpot : -DistanceFromSpot);
    const Vec3 point = boarding::SnapToGround(Self().PointToWorld(beside), 100, Mask);
    entryPoint = Self().PointToLocal(point);
    if (CharCollider) CharCollider->Self().SetPosition(point);
    return point;
}

void CharacterPoint::ToggleCharacterCollider(bool on) {
    if (CharCollider) CharCollider->SetEnabled(on);
}
