/*
 * Passes a declined tracking primer on to the intro, if one exists.
 */
#include "game/flow/links/ads_link.h"

#include "game/ads/flow_link.h"
#include "game/flow/startup/intro.h"

void JoinFlowToAds() {
    AdsFlow::trackingPrimerDeclined.Add(Forever(), [] {
        if (Intro::instance) Intro::instance->AttPopupCallback();
    });
}
