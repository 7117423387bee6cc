#pragma once

#include <string>

class MainParker;
class Object;

/// What the automated level checks share: ending a level, clearing the way, and measuring a target's collider.
namespace level_automation {

/// The level counts as won, and the level-end screen replaces the running scenes.
void DeclareLevelWon();
/// The level-end screen opens the next level; false when it is not up.
bool OpenNextLevel();
/// The won screen, which the level's own win step shows, goes on to the level-end screen; false when it is not up.
bool LeaveWonScreen();
/// Whichever of the two is up goes on.
bool GoOnFromLevelEnd();
/// Whether the level-end screen, which opens the next level, is up.
bool AtLevelEnd();

/// Takes the traffic out of the way, where the level has any.
void HideTraffic();
/// The number of the running level; 0 between levels.
int LevelNumber();

/// The child of a target that carries its trigger box, the one that a car must reach; null without one.
Object* ParkCheckOf(const MainParker& target);

/// How a target's trigger sits over the ground.
struct ColliderHeights {
    bool hit = false;  ///< Whether anything lies below the trigger's origin.
    float height = 0;  ///< Metres from the trigger's origin down to the ground; 0 without a hit.
    float reach = 0;   ///< How far the trigger's box extends below its origin.
};
ColliderHeights Measure(const Object& parkCheck);

/// The three verdicts of the key-driven check on the target at `index`.
void LogColliderCheck(const MainParker& target, int index);
/// The automatic check: a parking target is also judged from its label over the bay, which it returns (null for a
/// checkpoint).
Object* LogAutoColliderCheck(const MainParker& target, int index);

}  // namespace level_automation
