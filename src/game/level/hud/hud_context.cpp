/*
 * Looks up the running level through `GameManager::Current` on each call and keeps nothing itself,
 * so an answer is never left over from an earlier level. The car, its model and the siren are
 * reached step by step from there, and a gap at one step gives null at the next. The mode is a
 * global value instead, so `IsMode` and `IsFreeMode` also work without a level.
 */
#include "game/level/hud/hud_context.h"

#include "engine/audio/audio_source.h"
#include "game/analytics/analytics.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/cars/car_dynamic_data.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/mission_event_tracker.h"
#include "game/device/audio_manager.h"
#include "game/device/settings/settings_state.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/entry_pass_timer_handler.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"

namespace hud {

GameManager* Level() {
    return GameManager::Current();
}

Cars* CarModel() {
    return Level() ? Level()->curCar.Get() : nullptr;
}

VehicleControl* Car() {
    return Level() ? Level()->myCar.Get() : nullptr;
}

AudioSource* Siren() {
    return CarModel() ? CarModel()->PoliceSiren.Get() : nullptr;
}

const _DynamicCarProperties* CurrentCarRecord() {
    return CarDynamicData::Find(VNLGameConstants::CurrentCar.Get()).get();
}

bool IsMode(ChapterMode mode) {
    return VNLGameConstants::curMode == mode;
}

// Without a level this is false for every state, so a negative answer does not mean that the level
// is in some other state.
bool IsState(LevelState state) {
    return Level() && Level()->currentGameState == state;
}

void SetState(LevelState state) {
    if (Level()) Level()->currentGameState = state;
}

std::string ByCity(const char* losAngeles, const char* washington) {
    // Every map other than LA gets the second text.
    return LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::LA ? losAngeles : washington;
}

void ShowMinimap(float delay) {
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->ShowMap(delay);
}

void HideMinimap() {
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->HideMap(0);
}

void SwitchEffectSounds(bool on) {
    if (AudioManager::aud) AudioManager::aud->TurnOnOffSFXAudio(on);
}

void RestartSiren() {
    // `Siren()` is null if the level, the car model or the siren itself is missing, so this one
    // test covers all three.
    if (!Siren() || !VNLGameConstants::policeSirenToggleTEMP) return;
    Siren()->SetEnabled(true);
    Siren()->Play();
}

void EndFreeDrive() {
    if (!IsFreeMode()) return;
    MissionSystem::MissionEventTracker::EndLevelForFreeDrive();
    EntryPassTimerHandler::SetStartTime();
}

void Restart() {
    // Free drive starts again without a level number; the other modes pass the current one.
    if (IsFreeMode()) return LevelDataManager::instance->RestartFreeDrive();
    LevelDataManager::instance->RestartLevel(GameManager::CurrentNumber());
}

void ReportRestart(const std::string& endReason) {
    // The reason goes out twice, here and with the controls report below. The earnings are fixed
    // at 0, but the broken rules are read at the moment of the call, so report before anything
    // resets that count.
    AnalyticsEvent("end_level")
        .DetailedMode()
        .Level()
        .ClosingBalances()
        .Add({{"coin_earned", 0}, {"keys_earned", 0}, {"bp_earned", 0}})
        .Add("end_reason", endReason)
        .Add("broken_rules_count", VNLGameConstants::copBustingRuleBreakCountInCurrentLevel)
        .Controls()
        .LevelType()
        .LevelTime()
        .Send();
    VNLFirebaseEventsManager::GetEndLevelControlsFirebaseEvent(endReason);
}

}  // namespace hud
