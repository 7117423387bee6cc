/*
 * Passes a declined tracking primer on to the intro, if one exists by then.
 */
#include "game/flow/ads_link.h"

#include "game/ads/links/flow_link.h"
#include "game/flow/startup/intro.h"

void flow::JoinAdsLinks() {
    AdsFlow::trackingPrimerDeclined.Add(Forever(), [] {
        if (Intro::instance) Intro::instance->AttPopupCallback();
    });
}
