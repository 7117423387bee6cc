#pragma once

#include "engine/scene/component.h"

/// A spot at which a passenger waits.
class ParkingSpot : public Component {
public:
    std::string currentCharacterName;
};

/// The city's passenger spots.
/// TODO(freedrive): no scene holds it yet, so no passenger ever waits.
class FreeDrivePointManager : public Component {
public:
    static inline Ref<FreeDrivePointManager> Instance;
    Ref<ParkingSpot> PickUpPoint;

    void MovePlayerCarToNextSpawnPoint() {}
    std::string GetCurrentCharacterName() const { return PickUpPoint ? PickUpPoint->currentCharacterName : ""; }
};
