/*
 * Passes each new time of day to three steps in turn: object groups, shadows and the night signal.
 * Enabling runs them once with the manager's current time, so the scene is right before the time
 * next changes.
 */
#include "game/weather/world/time_of_day_object_changer.h"

#include "game/weather/config_manager.h"

namespace VNL::WaToD {

bool TimePeriod::IsTimeInRange(float timeValue) const {
    // One matching range is enough, and an empty list matches nothing. With the default NightTime,
    // 0.97 is night and 0.5 is not.
    return std::ranges::any_of(validTimeRangeCollection,
                               [=](Vec2 range) { return range.x <= timeValue && timeValue <= range.y; });
}

void TimeOfDayObjectChanger::TimeOfTheDayObjects::UpdateObjects(float timeOfTheDay) const {
    for (const Ref<Object>& object : gameObjects) {
        if (object) object->SetActive(activeTimePeriod.IsTimeInRange(timeOfTheDay));
    }
}

void TimeOfDayObjectChanger::OnEnable() {
    // Read before the first update, which may switch shadows off; otherwise Off would be kept as
    // the setting to restore.
    shadowSettingsFromQualitySettings = render::CurrentQuality().shadows;
    if (VNL_WaToD_ConfigManager::instance) OnTimeChanged(VNL_WaToD_ConfigManager::instance->CurrentTimeValue());
    VNL_WaToD_ConfigManager::OnTimeChanged.Add(*this, &TimeOfDayObjectChanger::OnTimeChanged);
}

void TimeOfDayObjectChanger::OnDisable() {
    // The quality settings are shared, so a night's Off must not outlive this component.
    render::CurrentQuality().shadows = shadowSettingsFromQualitySettings;
    VNL_WaToD_ConfigManager::OnTimeChanged.Remove(*this);
}

void TimeOfDayObjectChanger::OnTimeChanged(float timeValue) {
    ChangeObjects(timeValue);
    UpdateShadowSetting(timeValue);
    TriggerNightTimeEvent(timeValue);
}

void TimeOfDayObjectChanger::ChangeObjects(float configTimeValue) {
    for (const TimeOfTheDayObjects& group : timeOfTheDayObjectsList) group.UpdateObjects(configTimeValue);
}

void TimeOfDayObjectChanger::UpdateShadowSetting(float timeValue) {
    render::CurrentQuality().shadows =
        NightTime.IsTimeInRange(timeValue) ? render::ShadowMode::Off : shadowSettingsFromQualitySettings;
}

void TimeOfDayObjectChanger::TriggerNightTimeEvent(float timeValue) {
    isNightTime = NightTime.IsTimeInRange(timeValue);
    OnNightTime(isNightTime);
}

}  // namespace VNL::WaToD
