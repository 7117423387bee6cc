#pragma once

class Object;

/// Registers the built-in cars, the camera rigs and the passengers.
void RegisterVehicle();

/// What every drivable scene needs: the check for an overturned car, a respawner, a volume below the world that
/// catches a falling car, and the skid marks. A city's respawner takes the car back to its safe-point volumes.
void AddDrivingServices(Object& root, bool inCity = false);

class CharacterManager;

/// Where a lesson's instructor is as it opens.
enum class InstructorStart {
    BesideTheCar,      ///< Walks up to the door and gets in.
    Inside,            ///< Sits in the car already.
    AtTheFirstTarget,  ///< Waits at the first target, a bay, to get in there; or gets in unseen to get out there.
};

/// The chosen instructor of a lesson. The level calls `CharacterManager::CheckForCharacterAnimation` to open.
CharacterManager& AddInstructor(Object& root, InstructorStart start);
