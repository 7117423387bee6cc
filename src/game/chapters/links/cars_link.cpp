/*
 * Connects the garage's signals to the level catalogue and the shared steps of starting a level,
 * for as long as the program runs. The catalogue's instance is looked up at each signal, so it
 * must exist by then, though not yet here.
 */
#include "game/chapters/links/cars_link.h"

#include "engine/base/ref.h"
#include "game/cars/links/level_link.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/level_select/level_start.h"

void JoinChaptersToCars() {
    CarsLevels::passesOfflineGrace.Join(level_start::PassesOfflineGrace);
    CarsLevels::startFreeDrive.Add(Forever(),
                                   [](bool isEntryPass) { LevelDataManager::instance->StartFreeDrive(isEntryPass); });
    CarsLevels::loadLevelNumber.Add(Forever(), [](int level) { LevelDataManager::instance->LoadNextLevel(level); });
    CarsLevels::loadLevelNamed.Add(Forever(), &level_start::Load);
    CarsLevels::firstTap.Add(Forever(), &level_start::ReportFirstTap);
}
