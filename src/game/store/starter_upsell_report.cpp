/*
 * Reports a tap on the level end's special offer button as one analytics event, built at the time
 * of the tap from the current mode and the offer the view then holds.
 */
#include "game/store/starter_upsell_report.h"

#include "engine/ui/controls.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/play_context.h"
#include "game/core/constants/mode_words.h"
#include "game/openworld/event_handler.h"
#include "game/store/special_offers.h"

void StarterUpsellGameoverFirebaseEvent::OnStart() {
    if (!button) return;
    button->clicked.Add(*this, &StarterUpsellGameoverFirebaseEvent::IapClicked);
    button->SetEnabled(true);
}

void StarterUpsellGameoverFirebaseEvent::IapClicked() const {
    AnalyticsEvent event("display_levelend_leftpanel");
    event.DetailedMode();
    if (play_context::IsFreeMode()) {
        // The event number goes along only while an event is active, and is 0 when that event has
        // no id. Outside free mode the level is reported instead.
        event.AddIf(EventHandler::IsEventActive(), "event_level_no", play_context::EventId().value_or(0));
        event.Add("event_name", VNLGameConstants::GetOWActiveEventNameOnly()).City();
    } else {
        event.Level();
    }
    const auto& offer = _specialOffer->OfferData;
    event.Add("product_id", offer.offer_iap_id).Add("action", "tap").Add("button_name", "iap");
    event.Add("endscreen_popup_shown_left", offer.name).Send();
}
