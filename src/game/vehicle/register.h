#pragma once

class Object;

/// Registers the built-in cars, the camera rigs and the passengers.
void RegisterVehicle();

/// What every drivable scene needs: the check for an overturned car, a respawner, a volume below the world that
/// catches a falling car, and the skid marks. A city's respawner takes the car back to its safe-point volumes.
void AddDrivingServices(Object& root, bool inCity = false);

/// The chosen instructor of a lesson. The level calls `CharacterManager::CheckForCharacterAnimation` to open.
void AddInstructor(Object& root, bool walksToCar);
