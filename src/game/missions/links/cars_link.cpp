/*
 * Answers which mission gives a car: its mission number, or -1 when no mission unlocks it.
 */
#include "game/missions/links/cars_link.h"

#include "game/cars/links/missions_link.h"
#include "game/missions/core/mission_manager.h"

void JoinMissionsToCars() {
    namespace manager = MissionSystem::MissionManager;
    CarsMissions::missionGivingCar.Join([](const std::string& car) {
        return manager::IsThisCarUnlockByMission(car) ? manager::GetUnlockByMissionNumberForThisCar(car) : -1;
    });
}
