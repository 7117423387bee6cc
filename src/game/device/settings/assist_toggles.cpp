/*
 * Shows the stored setting on the switch when the object is enabled and listens for changes until
 * it is disabled; each change reaches Store through the subclass's Toggled.
 */
#include "game/device/settings/assist_toggles.h"

#include "engine/ui/controls.h"
#include "game/analytics/analytics_event.h"
#include "game/device/settings/settings_state.h"

void AssistToggle::OnEnable() {
    ui::Toggle& toggle = Self().Require<ui::Toggle>();
    // Set before the listener is added, so showing the stored value is not reported as a choice of
    // the player's.
    toggle.SetOn(setting);
    toggle.valueChanged.Add(*this, &AssistToggle::Toggled);
}

void AssistToggle::OnDisable() {
    if (ui::Toggle* toggle = Self().Get<ui::Toggle>()) toggle->valueChanged.Remove(*this);
}

void AssistToggle::Store(bool on) const {
    setting = on;
    const bool paused = Screenname == "Pause";
    AnalyticsEvent(paused ? "pause_screen" : "settings")
        .Add(parameter, on ? "on" : "off")
        .Add("source", paused ? "paused" : VNLGameConstants::settingClickedFrom)
        .Send();
}
