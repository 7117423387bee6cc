/*
 * Runs the offer popup of a challenge event and moves the city in and out of the event as its
 * state changes. `ShowIntroPopup` remembers the offered event and `Dress` fills the layout; a tap
 * then goes to `Accept` or `Reject`, which judge the kind by the remembered event but pass the
 * answer to the one registered in `EventHandler`. State changes come in through `OnStateChanged`,
 * whose INIT step makes the buttons ready for a new tap. Its ACCEPT step sets `cityTrafficAway`,
 * which `Reject` reads when a later offer is declined.
 */
#include "game/events/screens/open_world_events_intro_screen.h"

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/events/library/event_screens.h"
#include "game/events/screens/event_kind.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/events/screens/screen_steps.h"
#include "game/freedrive/free_drive_game_manager.h"
#include "game/level/events_link.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_state.h"
#include "game/vehicle/cameras/my_car_camera.h"

using namespace VNLGameConstants;
using namespace event_screens;

namespace {

void Interactable(const Ref<ui::Button>& button, bool on) {
    if (button) button->interactable = on;
}

// Listeners get whatever event is registered at this moment, which can be none: `Accept` stays
// silent in that case, `Reject` raises the change either way.
void RaiseEventChanged() {
    EventHandler::OnChangeInEvent(EventHandler::Registered());
}

}  // namespace

int OpenWorldEventsIntroScreen::EventsintroPopupCounter() {
    return EventScreens::EventsintroPopupCounter.Get();
}

// The save comes after the assignment, so that the new count is part of what is saved.
void OpenWorldEventsIntroScreen::EventsintroPopupCounter(int count) {
    EventScreens::EventsintroPopupCounter = count;
    prefs::Save();
}

void OpenWorldEventsIntroScreen::OnCreate() {
    if (levelNumber) {
        // Hiding the parent also hides whatever sits beside the number in it; a label without a
        // parent is hidden itself.
        Object* holder = levelNumber->Self().Parent();
        (holder ? *holder : levelNumber->Self()).SetActive(false);
    }
    if (AcceptButton) AcceptButton->clicked.Add(*this, &OpenWorldEventsIntroScreen::Accept);
    if (RejectButton) RejectButton->clicked.Add(*this, &OpenWorldEventsIntroScreen::Reject);
    if (valetParkingEventImage) valetParkingEventImage->Self().SetActive(false);
    SetShown(valetParkingIconsPanel, false);
    if (eventImage) eventImage->Self().SetActive(false);
    if (valetParkingDescriptionText) valetParkingDescriptionText->Self().SetActive(false);
    // The non-stunt layout is the starting state; `Dress` switches between the two panels for each
    // offer.
    SetShown(nonStuntsPanel, true);
    SetShown(stuntsPanel, false);
    if (stuntEventImage) stuntEventImage->Self().SetActive(false);
}

void OpenWorldEventsIntroScreen::OnStateChanged(BaseEvent::EventState state) {
    switch (state) {
        case BaseEvent::EventState::INIT:
            VNLAdHelper::ToggleBanner(true);
            EventsintroPopupCounter(EventsintroPopupCounter() + 1);
            // `Accept` and `Reject` each switch off both buttons, so without this the next offer
            // would show buttons that ignore taps.
            Interactable(AcceptButton, true);
            Interactable(RejectButton, true);
            break;
        case BaseEvent::EventState::ACCEPT:
            levelStartTime = clocks::LocalNow();
            cityTrafficAway = true;
            // A car lent by an earlier event's lose screen is not this event's: retries start from the player's own.
            // Without this, the car stored at the last abort would come back on a retry after the player had
            // chosen another car in the garage.
            if (const ChallengeKind kind = KindOf(EventHandler::Registered());
                kind == ChallengeKind::SpeedControl || kind == ChallengeKind::Stunt)
                SetOpenWorldEventTestCar(CurrentCar.Get());
            ShowPickupPoints(false);
            if (MyCarCamera::instance) MyCarCamera::instance->ToggleCameraStates(false);
            if (FreeDriveGameManager::Instance) FreeDriveGameManager::Instance->StopNavigation();
            if (MinimapUIHandler::instance) MinimapUIHandler::instance->RemoveMarker(false);
            break;
        case BaseEvent::EventState::RETRY:
            LogInfo("Speed Control Retry?");
            // `Accept` leaves the popup open on its loading panel, so a retry has to close it
            // before the run can be seen.
            HideIntroPopup();
            if (OpenWorldEventsUIManager::instance) OpenWorldEventsUIManager::instance->DisableNextChallengePanel();
            HideEventListPanel();
            // The lose screen took the driving controls away, and a stunt run's respawn control; the retried run
            // needs them back.
            ShowDrivingControls(true);
            if (KindOf(EventHandler::Registered()) == ChallengeKind::Stunt) EventScreens::showStuntsRespawnPanel(true);
            break;
        // These states ask nothing of this screen; they are listed by name instead of under a
        // default, so that a new state stands out as unhandled.
        case BaseEvent::EventState::REJECT:
        case BaseEvent::EventState::COMPLETED:
        case BaseEvent::EventState::FAILED:
        case BaseEvent::EventState::ABORT: break;
    }
}

// Undoes the panel swap of `Accept`, so the popup opens on its buttons and not on the loading
// panel. It neither fills the texts, which is left to `Dress`, nor enables the buttons, which
// happens on INIT.
void OpenWorldEventsIntroScreen::ShowIntroPopup(BaseEvent& event) {
    LogInfo(Format("OWEVENTS: Showing into popup for {0}:{1}", TypeName(event), event._eventData.eventId));
    currentEvent = event;
    if (levelNumber) levelNumber->text = Format("Level : {0}", event._eventData.eventId);
    ShowDrivingControls(false);
    HideMap();
    SetShown(EventIntroPopup, true);
    SetShown(loadingPanel, false);
    SetShown(bottomPanel, true);
}

void OpenWorldEventsIntroScreen::HideIntroPopup() {
    SetShown(EventIntroPopup, false);
}

/// The list this screen was given, else the city's own.
Object* OpenWorldEventsIntroScreen::EventList() const {
    return eventListPanel ? eventListPanel.Get() : LevelEvents::eventListPanel();
}

void OpenWorldEventsIntroScreen::HideEventListPanel() {
    if (Object* list = EventList()) list->SetActive(false);
}

void OpenWorldEventsIntroScreen::ShowEventListPanel() {
    if (Object* list = EventList()) list->SetActive(true);
}

// Does not close the popup: the loading panel takes the place of the buttons. Both buttons go dead
// at once, so a second tap cannot accept twice or decline what was just accepted.
void OpenWorldEventsIntroScreen::Accept() {
    SetShown(bottomPanel, false);
    SetShown(loadingPanel, true);
    Interactable(AcceptButton, false);
    Interactable(RejectButton, false);
    if (KindOf(currentEvent.Get()) != ChallengeKind::Other) {
        if (BaseEvent* active = EventHandler::Registered()) active->Accepted();
    }
    // Spent here as well as in `Reject`; left set, it would put the "autoevent_" prefix on a later
    // offer that the player opened by hand.
    OWEventPanelAutoOpened = false;
    HideMap();
    ShowDrivingControls(true);
    if (EventHandler::Registered()) RaiseEventChanged();
}

void OpenWorldEventsIntroScreen::Reject() {
    // Both answers are spent by the first tap.
    Interactable(AcceptButton, false);
    Interactable(RejectButton, false);
    // Indexed by the numeric value of `ChallengeKind`, so the order here must match the enum.
    // `Other` never reaches the lookup.
    static constexpr const char* kLater[] = {"", "later_speed_control", "later_valet_parking", "later_stunt_event"};
    const ChallengeKind kind = KindOf(currentEvent.Get());
    if (kind != ChallengeKind::Other) {
        if (BaseEvent* active = EventHandler::Registered()) active->Rejected();
        openworldEventsLevelSource = OWEventSourceTypeExtention + kLater[static_cast<int>(kind)];
    }
    // The prefix goes on after the source is built. With the extension "menu_", a declined stunt
    // offer gives "menu_later_stunt_event", and "autoevent_menu_later_stunt_event" if the panel
    // had opened by itself.
    if (OWEventPanelAutoOpened) {
        openworldEventsLevelSource = "autoevent_" + openworldEventsLevelSource;
        OWEventPanelAutoOpened = false;
    }
    HideIntroPopup();
    ShowMap(0);
    if (GameManager* level = GameManager::Current()) level->OpenworldEventCameraAction();
    ShowDrivingControls(true);
    // Declining the next challenge's offer returns to driving in a city that the last event emptied.
    if (cityTrafficAway) BringBackTraffic();
    RaiseEventChanged();
    // Cleared last because the source above is built from it; the next offer must not inherit it.
    OWEventSourceTypeExtention.clear();
}

// A layout that is neither stunts nor valet parking is dressed as speed control. Visibility is set
// both ways for each picture and panel, so nothing of the previous offer's kind stays on screen.
void OpenWorldEventsIntroScreen::Dress(const EventIntro& intro) {
    const bool stunts = intro.layout == EventIntro::Layout::Stunts;
    const bool valet = intro.layout == EventIntro::Layout::ValetParking;
    SetShown(nonStuntsPanel, !stunts);
    SetShown(stuntsPanel, stunts);
    if (titleText) titleText->text = intro.title;
    if (hintText) {
        hintText->text = intro.hint;
        hintText->Self().SetActive(!intro.hint.empty());
    }
    if (eventImage) {
        eventImage->sprite = speedControlIcon;
        eventImage->Self().SetActive(!stunts && !valet);
    }
    if (valetParkingEventImage) {
        // A lent car without a picture shows none, never the picture of the car before it.
        valetParkingEventImage->sprite = intro.carPicture;
        valetParkingEventImage->Self().SetActive(valet);
    }
    SetShown(valetParkingIconsPanel, valet);
    if (stuntEventImage) stuntEventImage->Self().SetActive(stunts);
    const std::string reward = std::to_string(intro.reward);
    if (stunts) {
        if (stuntsDescriptionText) stuntsDescriptionText->text = intro.description;
        if (stuntsDescription2Text) stuntsDescription2Text->text = intro.livesText;
        if (stuntsFareText) stuntsFareText->text = reward;
        // Stunts have their own description, lives and reward labels; those below keep their
        // earlier words.
        return;
    }
    if (eventDescriptiontext) eventDescriptiontext->text = intro.description;
    if (valetParkingDescriptionText) {
        // Written for speed control too, but shown for valet parking only.
        valetParkingDescriptionText->text = intro.livesText;
        valetParkingDescriptionText->Self().SetActive(valet);
    }
    if (fareamountText) fareamountText->text = reward;
}
