#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/openworld/base_event.h"

struct EventIntro;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The offer of a challenge event, and the place where every event's state changes reach the screens: on INIT it
/// readies the offer, on ACCEPT it clears free drive out of the event's way, on RETRY it clears the screens. The kind
/// fills the texts and pictures; the player accepts or declines.
class OpenWorldEventsIntroScreen : public Component {
public:
    static constexpr char CarImagePostFix[] = "_Image";

    Ref<ui::Text> levelNumber;  ///< Its holder stays hidden.
    /// The state callback that every event is given; the hub joins `OnStateChanged` to it.
    Signal<BaseEvent::EventState> OnStateChange;
    Ref<Object> bottomPanel, loadingPanel, eventListPanel, EventIntroPopup;
    Ref<Object> stuntsPanel, nonStuntsPanel;
    Ref<ui::Text> titleText, eventDescriptiontext, hintText;
    Ref<ui::Button> AcceptButton, RejectButton;
    Ref<ui::Image> eventImage;
    Ref<Object> valetParkingIconsPanel;
    Ref<ui::Image> valetParkingEventImage;
    Ref<ui::Text> valetParkingDescriptionText, stuntsDescriptionText, stuntsDescription2Text, fareamountText,
        stuntsFareText;
    Ref<ui::Image> stuntEventImage;
    std::string speedControlIcon;  ///< The picture that a speed-control event shows.
    Ref<BaseEvent> currentEvent;   ///< The event whose offer showed last.

    /// How many offers have shown, ever.
    static int EventsintroPopupCounter();
    static void EventsintroPopupCounter(int count);

    void OnCreate() override;
    void OnStateChanged(BaseEvent::EventState state);
    /// What every event is given as its state callback: passes the change on to `OnStateChange`.
    void RelayState(BaseEvent::EventState state) { OnStateChange(state); }
    void ShowIntroPopup(BaseEvent& event);
    /// Fills the texts and pictures of the kind's layout.
    void Dress(const EventIntro& intro);
    void HideIntroPopup();
    void HideIntroPopupDelay(float seconds = 1.5f) { After(seconds, &OpenWorldEventsIntroScreen::HideIntroPopup); }
    void HideEventListPanel();
    void ShowEventListPanel();
    void Accept();
    void Reject();
    bool IsShowing() const { return EventIntroPopup && EventIntroPopup->IsActive(); }

private:
    Object* EventList() const;
};
