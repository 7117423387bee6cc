#pragma once

#include "engine/scene/component.h"
#include "world/cars/car_model.h"

class Cars;
class VirtualCamera;
class InGameCharacterSettings;
struct _DynamicCarProperties;

/// Where people stand beside a car and where they get in; it starts the instructor's comings and goings.
class VehicleCharacterSettings : public Component {
public:
    /// The one created last.
    static inline Ref<VehicleCharacterSettings> instance;

    CarDimensions measures;
    bool isOpenTop = false;  ///< Whoever sits in it stays in sight.
    Bounds vehicleBound;     ///< Of the body, in world space, as it stood at the start.
    Ref<Object> Character_InGame;
    Ref<InGameCharacterSettings> _characterManager;
    Ref<Cars> myCar;

    /// That of the player's car, or null.
    static VehicleCharacterSettings* OfPlayer();

    /// On the ground, in the car's space.
    Vec3 InitialPos() const;
    Vec3 DoorPos() const;
    Vec3 DoorWorldPos() const { return Self().PointToWorld(DoorPos()); }
    /// Where somebody stands to open the door on that side, and the seat behind it; both in the car's space.
    Vec3 Doorway() const;
    Vec3 Seat() const;
    /// Length over height.
    float VehicleAspect() const;
    /// A default record for a car that the catalogue does not hold.
    const _DynamicCarProperties& VehicleData() const;
    /// The same, whatever the case of the name.
    const _DynamicCarProperties& VehicleDataLevelEnd() const;

    void InstantiateCharacterInGame();
    void StartCharacterEntryAnim(bool withCamera, float delay);
    void StartCharacterParkingEntryAnim();
    void StartCharacterExitAnim();
    void CheckAfterAnim();
    void SetDummyData();
    /// Opens the door on the character's side, and shuts it again.
    void SwingDoor();

    void OnCreate() override;
    void OnStart() override;

private:
    float Side() const;
    void Measure();
    Routine FinishExit();
    Routine OpenAndShut(Ref<Object> door, float angle);

    /// The top camera, whose swing follows the side the passenger stands on.
    mutable Ref<VirtualCamera> transposer;
    Vec3 initialPos{4, 0, 0};
    float distanceToDoor = 3;
};
