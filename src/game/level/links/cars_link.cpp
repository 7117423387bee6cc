/*
 * Hands the garage the numbers of the level played last, and passes its wish to go home to the
 * level-end screen, if one is found.
 */
#include "game/level/links/cars_link.h"

#include "engine/base/ref.h"
#include "game/cars/links/level_link.h"
#include "game/level/screens/older/level_end.h"
#include "game/level/session/game_manager.h"

void JoinLevelToCars() {
    CarsLevels::levelLeft.Join([]() -> std::optional<CarsLevels::LevelLeft> {
        const Kept<GameManager> played = GameManager::gameManager;
        // The controller must be readable before its numbers are copied out; otherwise the answer
        // is empty.
        if (!played.IsReadable()) return std::nullopt;
        return CarsLevels::LevelLeft{.thisLevelNumber = played->thisLevelNumber,
                                     .nextLevelNumber = played->nextLevelNumber};
    });
    CarsLevels::levelEndHome.Add(Forever(), [] {
        if (LevelEnd* screen = FindComponent<LevelEnd>()) screen->Home();
    });
}
