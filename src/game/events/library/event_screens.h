#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/storage/stored.h"

namespace VNL::OpenWorldEvents {
class BaseEvent;
}
using VNL::OpenWorldEvents::BaseEvent;

/// What an event's intro shows, as its kind fills it in `Init`. Texts are already localised and formatted.
struct EventIntro {
    enum class Layout { SpeedControl, ValetParking, Stunts };

    Layout layout = Layout::SpeedControl;
    std::string title;        ///< `titleText`.
    std::string hint;         ///< `hintText`; empty for stunts.
    std::string description;  ///< `eventDescriptiontext`, or `stuntsDescriptionText` for stunts.
    /// The valet lives line (`valetParkingDescriptionText`) or the stunt lives line (`stuntsDescription2Text`).
    std::string livesText;
    std::string carPicture;  ///< Valet: the lent car's sprite path, empty when it has none.
    int reward = 0;          ///< `fareamountText` or `stuntsFareText`.
};

/// Where the kinds of event reach the screens of the challenges and the events HUD, which join these when they are
/// made. Each is raised on the main thread, in the order the kind's steps name them.
namespace EventScreens {

/// The hub's `ShowIntroPopup` with the event, then its intro dressed for the kind.
inline Signal<BaseEvent&> showIntro;
inline Signal<const EventIntro&> dressIntro;
/// The hub's `ShowResultPopup` (a win) and `ShowLoseScreen`.
inline Signal<BaseEvent&> showResult;
inline Signal<BaseEvent&> showLose;
/// The intro's `HideIntroPopup`, `HideEventListPanel` and `HideIntroPopupDelay` (seconds).
inline Signal<> hideIntro;
inline Signal<> hideEventList;
inline Signal<float> hideIntroAfter;
/// The events HUD's stunt respawn panel.
inline Signal<bool> showStuntsRespawnPanel;

/// How often the intro has been shown, for the reports; the intro screen counts it.
inline constexpr Stored<int> EventsintroPopupCounter{"Ow_Ev_IntroCounter", 0};

}  // namespace EventScreens

/// Where a kind counts a won play towards its loader's play count: the list's or the marker's, by `fromList`. The
/// loaders join it and keep the counts.
namespace EventPlays {
enum class Kind { SpeedControl, ValetParking, Stunts };
inline Signal<Kind, bool> countPlay;
}  // namespace EventPlays
