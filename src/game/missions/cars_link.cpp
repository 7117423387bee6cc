/*
 * Answers the garage with the number of the mission that unlocks a car, or -1 if none does.
 */
#include "game/missions/cars_link.h"

#include "game/cars/links/missions_link.h"
#include "game/missions/mission_manager.h"

void missions::JoinCarsLinks() {
    namespace manager = MissionSystem::MissionManager;
    CarsMissions::missionGivingCar.Join([](const std::string& car) {
        return manager::IsThisCarUnlockByMission(car) ? manager::GetUnlockByMissionNumberForThisCar(car) : -1;
    });
}
