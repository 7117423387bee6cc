/*
 * Picks one of three arrival texts at random and hides the panel after `kShown` seconds; nothing
 * here shows the panel.
 */
#include "game/navigation/minimap/destination_reached_notification.h"

#include "engine/base/random.h"
#include "engine/scene/routine.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"

void DestinationReachedNotification::ShowLocalisationText() {
    if (reachText) reachText->text = Tr(localisationKeys.at(static_cast<size_t>(Rng().Range(0, 3))));
}

void DestinationReachedNotification::DisableNotification() {
    Start(HideLater());
}

Routine DestinationReachedNotification::HideLater() {
    co_await Seconds(kShown);
    // The panel may have gone or been hidden during the wait.
    if (notificationPanel && notificationPanel->IsActiveSelf()) notificationPanel->SetActive(false);
}
