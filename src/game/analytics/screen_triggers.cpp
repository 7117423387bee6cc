/*
 * Turns clicks, value changes, starts and enablings of scene objects into analytics events.
 * Handlers are attached in OnCreate or OnStart, and each report is built and sent whole in one
 * function, from the component's fields and the state of play at that moment. Button reports and
 * notices work out their source or event name from what is running.
 */
#include "game/analytics/screen_triggers.h"

#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/links/events_link.h"
#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"

using namespace VNLGameConstants;

namespace {

// The first match wins: an active mission hides a running event, and the map pointer counts only
// when neither is on.
std::string NoticeEventName() {
    if (MissionManager::IsMissionActive()) return passengerEventName;
    if (EventHandler::IsEventActive()) return play_context::RunningEventWord();
    return MinimapUIHandler::instance && play_context::HasMapPointer() ? minimapDriveName : speedControlName;
}

std::string EnglishNotice(const std::string& key) {
    const std::string english = TrEnglish(key);
    const std::optional<SprintTarget> sprint = ChallengeScreens::sprintTarget();
    // The placeholder is looked for in the player's language, but the numbers go into the English
    // text: with a limit of 120 and a timer of 30, "Reach {0} in {1}" gives "Reach 120 in 30".
    if (!sprint || !Contains(Tr(key), "{0}")) return english;
    return Format(english, sprint->speedLimit, sprint->reachTimer);
}

}  // namespace

void FireMultipleAnalyticsEvent::OnCreate() {
    if (auto* button = Self().Get<ui::Button>()) button->clicked.Add(*this, [this] { FireAnEvent(); });
}

void FireMultipleAnalyticsEvent::OnStart() {
    if (FireOnStart) FireAnEvent();
}

void FireMultipleAnalyticsEvent::FireAnEvent() {
    AnalyticsEvent event(EventLabel);
    for (const auto& [parameter, value] : Parameters) event.Add(parameter, value);
    event.Send();
}

void FirebaseEventForButton::OnStart() {
    // A toggle is a button too, so it is asked for first.
    if (auto* toggle = Self().Get<ui::Toggle>()) {
        // With isToggle off a toggle reports nothing at all, since the button branch below is not
        // reached.
        if (isToggle) toggle->valueChanged.Add(*this, &FirebaseEventForButton::ToggleChange);
    } else if (auto* slider = Self().Get<ui::Slider>()) {
        if (isSlider) slider->valueChanged.Add(*this, &FirebaseEventForButton::SliderChange);
    } else if (auto* button = Self().Get<ui::Button>()) {
        button->clicked.Add(*this, &FirebaseEventForButton::ButtonTap);
    }
}

void FirebaseEventForButton::ButtonTap() const {
    Report(button_name);
}

void FirebaseEventForButton::SliderChange(float value) const {
    Report(Format("{0}_{1}", button_name, value));
}

void FirebaseEventForButton::ToggleChange(bool on) const {
    Report(button_name + (on ? "_on" : "_off"));
}

void FirebaseEventForButton::Report(const std::string& button) const {
    // What is showing overrides the fixed source: on the pause screen with no active event the
    // word is "pause", whatever `source` holds.
    const std::string screen = VNLFirebaseHelper::CheckOWEventSource();
    AnalyticsEvent event("screen_button_tap");
    event.DetailedMode().ChapterInfo().Add("source", screen.empty() ? EnumName(source) : screen);
    event.Add("button_name", button).Send();
}

void FirebaseEventOnDisplay::OnStart() {
    AnalyticsEvent(eventName).DetailedMode().Level().Add("source", EnumName(source)).Add("action", action).Send();
}

void OnEnabletriggerNotificationEvent::OnEnable() {
    if (onEnable) Report();
}

void OnEnabletriggerNotificationEvent::OnStart() {
    if (onStart) Report();
}

void OnEnabletriggerNotificationEvent::Report() {
    // Raised before the event is built, so the count sent includes this notice: after four earlier
    // ones it is 5.
    EventsinGamePopupCounter += 1;
    popup_text = EnglishNotice(localisableKey);

    AnalyticsEvent event("display_ingame_notification_popup");
    event.DetailedMode();
    if (const auto id = play_context::EventId()) event.Add("level", *id);
    event.Add("event_name", NoticeEventName()).Add("source", openworldEventsLevelSource).Add("action", "shown");
    event.Add("popup_shown_text", popup_text).Add("popup_name", popup_name);
    event.Add("count_session", SessionCounter).Add("counter", EventsinGamePopupCounter).Send();
}
