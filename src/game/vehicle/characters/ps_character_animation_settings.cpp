/*
 * Settles a parking target on the ground, shows its car or bus variant, and works out where the
 * instructor waits beside it.
 */
#include "game/vehicle/characters/ps_character_animation_settings.h"

#include "engine/base/log.h"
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
    // The ray follows the target's own down direction. If it finds nothing within 10 m, the target
    // stays where it was placed.
    if (const auto ground = boarding::GroundUnder(Self().Position(), kSnapReach, mask, -Self().Up())) {
        LogInfo(Format("Park point {0} {1} {2}", ground->x, ground->y, ground->z));
        Self().SetPosition(*ground + kUp * 0.1f);
    }
    vehicle::Show(CarParking, !DrivesABus());
    vehicle::Show(BusParking, DrivesABus());
    if (CharCollider) CharCollider->SetEnabled(parkType == ParkingType::ENTER);
}

Vec3 PSCharacterAnimationSettings::EntryExitPos() {
    distanceFromSpot = DrivesABus() ? BUS_distanceFromSpot : CAR_distanceFromSpot;
    // A car on the left gives -1.5 and a bus on the right 3, measured along the target's z axis.
    const float along = Entry_Exit_side == VehicleSide::RIGHT ? distanceFromSpot : -distanceFromSpot;
    const Vec3 point = boarding::SnapToGround(Self().PointToWorld({0, UpDistance, along}), kSnapReach, mask);
    // Kept in the target's space, while the caller gets the same point in world space.
    _entryExitPos = Self().PointToLocal(point);
    if (CharCollider) CharCollider->Self().SetPosition(point);
    LogInfo(Format("Entry Point {0} {1} {2}", _entryExitPos.x, _entryExitPos.y, _entryExitPos.z));
    return point;
}
