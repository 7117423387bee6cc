#pragma once

#include <string>

#include "engine/base/callback.h"
#include "game/core/constants/enums.h"

/// The steps of starting a level that the hub, the grids and the onboarding share.
namespace level_start {

/// Who starts a level: the grids also note the chapter as the one played last, the hub and the screens of other
/// features do not.
enum class Starter { Hub, Grid };

/// Starts a level of the current chapter. Offline, one above the grace count is not started: `refused` runs instead.
void Start(const std::string& levelName, const std::string& source, Starter starter, const Action& refused);
/// The number in a level's name, as text, in the current chapter; empty outside the chapters of levels.
std::string NumberText(const std::string& levelName);
/// Starts lesson 1 for a player who has never won it.
void StartFirstLesson();

/// Whether a level may start with the connection as it is: offline, none above the grace count may. Reports the
/// refusal, and the first start once the connection is back.
bool PassesOfflineGrace(int level);
/// Loads a level of the current chapter by its name, such as "Level_1_7".
void Load(const std::string& levelName);
/// The name of the level that a chapter goes on with: its last unlocked one.
std::string LastUnlockedLevel(ChapterMode mode);

/// Reports the chapter of the first level ever tapped.
void ReportFirstTap(const std::string& chapterWord);
/// True the first time that the player chooses anything on the hub.
bool IsFirstHubChoice();

}  // namespace level_start
