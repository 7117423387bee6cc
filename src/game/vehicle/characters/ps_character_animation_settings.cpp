#include "game/vehicle/characters/ps_character_animation_settings.h"

#include "engine/physics/collider.h"
#include "game/core/constants/cars.h"
#include "game/vehicle/characters/boarding.h"
#include "game/vehicle/surroundings.h"

namespace {

constexpr float kSnapReach = 10;  ///< Metres.

bool DrivesABus() {
    return VNLGameConstants::CurrentCarCategory.Get() == "BUS";
}

}  // namespace

void PSCharacterAnimationSettings::OnStart() {
    Self().SetPosition(boarding::SnapToGround(Self().Position(), kSnapReach, mask));
    vehicle::Show(CarParking, !DrivesABus());
    vehicle::Show(BusParking, DrivesABus());
    if (CharCollider) CharCollider->SetEnabled(parkType == ParkingType::ENTER);
}

Vec3 PSCharacterAnimationSettings::EntryExitPos() {
    const float distance = DrivesABus() ? BUS_distanceFromSpot : CAR_distanceFromSpot;
    const Vec3 beside(0, UpDistance, Entry_Exit_side == VehicleSide::RIGHT ? distance : -distance);
    const Vec3 point = boarding::SnapToGround(Self().PointToWorld(beside), kSnapReach, mask);
    if (CharCollider) CharCollider->Self().SetPosition(point);
    return point;
}
