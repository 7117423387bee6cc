#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/storage/stored.h"

// Components that attach reports to a screen without code.

namespace VNLGameConstants {
NAMED_ENUM(SourceForScreenButtonTap, chapter_select_screen, level_select_screen, pause_screen, ingame_screen,
           interim_screen, end_screen, setting_screen, garage_screen, store_screen, not_enoughCoins_screen,
           mission_select_screen)
}  // namespace VNLGameConstants

/// Sends a fixed event when the button on its object is clicked, or when it starts.
class FireMultipleAnalyticsEvent : public Component {
public:
    struct EventParameters {
        std::string parameter, value;
    };

    std::string EventLabel;
    std::vector<EventParameters> Parameters;
    bool FireOnStart = false;

    virtual void FireAnEvent();

    void OnCreate() override;
    void OnStart() override;
};

/// Reports the use of the button, slider or toggle on its object as "screen_button_tap".
class FirebaseEventForButton : public Component {
public:
    using Source = VNLGameConstants::SourceForScreenButtonTap;

    FirebaseEventForButton(Source screen, std::string buttonName)
        : source(screen), button_name(std::move(buttonName)) {}

    bool isSlider = true;  ///< Report the moves of a slider on the object.
    bool isToggle = true;  ///< Report the changes of a toggle on the object.

    void OnStart() override;

private:
    void ButtonTap() const;
    void SliderChange(float value) const;
    void ToggleChange(bool on) const;
    void Report(const std::string& button) const;

    Source source;
    std::string button_name;
};

/// Reports that its screen is shown.
class FirebaseEventOnDisplay : public Component {
public:
    using Source = VNLGameConstants::SourceForScreenButtonTap;

    std::string action = "shown";

    FirebaseEventOnDisplay(std::string event, Source screen) : eventName(std::move(event)), source(screen) {}

    void OnStart() override;

private:
    std::string eventName;
    Source source;
};

/// Reports that a notice of a challenge event has popped up.
class OnEnabletriggerNotificationEvent : public Component {
public:
    /// The notices reported over all runs.
    static constexpr Stored<int> EventsinGamePopupCounter{"Ow_Ev_IngameCounter", 0};

    bool onStart = false;
    bool onEnable = false;
    std::string localisableKey;
    std::string popup_name;
    std::string popup_text;  ///< The English text that was reported last.

    void OnEnable() override;
    void OnStart() override;

private:
    void Report();
};
