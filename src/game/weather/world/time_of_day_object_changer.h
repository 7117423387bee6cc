#pragma once

#include "engine/render/quality.h"
#include "engine/scene/component.h"

namespace VNL::WaToD {

/// Ranges of the time of day, each from x to y with both ends.
struct TimePeriod {
    std::vector<Vec2> validTimeRangeCollection;

    bool IsTimeInRange(float timeValue) const;
};

/// Shows objects by the time of day, switches shadows off at night and keeps the night flag. One to a scene.
class TimeOfDayObjectChanger : public Component {
public:
    struct TimeOfTheDayObjects {
        TimePeriod activeTimePeriod;
        std::vector<Ref<Object>> gameObjects;

        void UpdateObjects(float timeOfTheDay) const;
    };

    /// Keeps its value between scenes.
    static inline bool isNightTime = false;
    /// Raised at every change of the time, which is every frame of a transition.
    static inline Signal<bool> OnNightTime;

    std::vector<TimeOfTheDayObjects> timeOfTheDayObjectsList;
    TimePeriod NightTime{{{0, 0.05f}, {0.95f, 1}}};

    static bool IsNightTime() { return isNightTime; }

    void OnEnable() override;
    void OnDisable() override;

    void OnTimeChanged(float timeValue);
    void ChangeObjects(float configTimeValue);
    void UpdateShadowSetting(float timeValue);
    void TriggerNightTimeEvent(float timeValue);

private:
    render::ShadowMode shadowSettingsFromQualitySettings = render::ShadowMode::Soft;
};

}  // namespace VNL::WaToD
