/*
 * Sets both cities' objects once, on creation, from the mode and the last played city. Either
 * reference may be empty, as BuildOpenWorldObjects fills just one of them.
 */
#include "game/freedrive/objects/open_world_game_objects_manager.h"

#include "game/content/maps/city_map.h"
#include "game/core/constants/run_state.h"

void OpenWorldGameObjectsManager::OnCreate() {
    using namespace VNLGameConstants;
    const bool free = curMode == ChapterMode::FREE;
    if (la_Object) la_Object->SetActive(free && lastPlayedCity == FreeDriveCity::LA);
    if (washington_Object) washington_Object->SetActive(free && lastPlayedCity == FreeDriveCity::WASHINGTON);
}
