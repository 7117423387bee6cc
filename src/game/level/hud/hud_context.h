#pragma once

#include <string>

#include "engine/base/log.h"
#include "game/analytics/analytics_event.h"
#include "game/level/session/game_manager.h"

class AudioSource;
class Cars;
class VehicleControl;
struct _DynamicCarProperties;

/// What the HUD, the intro panel and the revive popup ask of the level around them. Anything may be missing: the
/// pointers are then null and the commands do nothing.
namespace hud {

using LevelState = GameManager::AllGameStates;

GameManager* Level();
VehicleControl* Car();
Cars* CarModel();
AudioSource* Siren();
const _DynamicCarProperties* CurrentCarRecord();

bool IsMode(ChapterMode mode);
inline bool IsFreeMode() {
    return IsMode(ChapterMode::FREE);
}
bool IsState(LevelState state);
void SetState(LevelState state);

/// One of the two by the city of free drive.
std::string ByCity(const char* losAngeles, const char* washington);
void ShowMinimap(float delay = 0);
void HideMinimap();
void SwitchEffectSounds(bool on);
void RestartSiren();
/// Ends the free drive for the missions and the entry pass; nothing in another mode.
void EndFreeDrive();
/// Loads the level, or the city of free drive, afresh.
void Restart();

/// "end_level" for a level that is given up and started again.
void ReportRestart(const std::string& endReason);

/// Runs a report so that whatever goes wrong in it, with `prefix` before its message, is a fault and not the end of
/// the way out that sent it.
template <class Report>
void Reporting(std::string_view prefix, Report&& report) {
    try {
        report();
    } catch (const std::exception& error) {
        ReportFault(std::string(prefix) + error.what());
    }
}

}  // namespace hud
