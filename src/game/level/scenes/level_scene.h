#pragma once

#include "game/level/course/course.h"

class Object;
struct LevelChapter;

/// Turns a level record into its scene, which is loaded over the town "roadsigns" and shares its coordinates.
namespace level_scene {

/// What the scene of a level is made from: its record laid out on the town.
struct Plan {
    ChapterMode chapter = ChapterMode::SCOLVAR;
    int number = 1;         ///< From 1, within its chapter.
    int chapterLength = 1;  ///< The number of the chapter's last level.
    const LevelRecord* record = nullptr;
    Course course;
};

/// Throws `std::out_of_range` for a number that the chapter has no record for.
Plan PlanOf(const LevelChapter& chapter, int number);

/// Builds the level controller, the car spot, the targets, the rule zones, the obstacles and the panels.
void Build(Object& root, const Plan& plan);

/// Where the player's car starts: on the route's first lane, facing along it.
Pose SpawnPose(const Course& course);

}  // namespace level_scene
