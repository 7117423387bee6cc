/*
 * Hooks the ad service's questions and events to the ride screens and the ad break. The handlers
 * look up the ad break when they run, so it may be missing or replaced after joining.
 */
#include "game/freedrive/links/ads_link.h"

#include "game/ads/freedrive_link.h"
#include "game/content/links/freedrive_link.h"
#include "game/freedrive/adbreak/free_drive_gameplay_interval_manager.h"
#include "game/freedrive/rides/ride_screens.h"

void JoinFreeDriveToAds() {
    AdsFreeDrive::rideRewardShowing.Join(MissionUIManager::IsRewardScreenShowing);
    AdsFreeDrive::adBreakWatched.Add(Forever(), [] {
        if (const auto& adBreak = FreeDriveGameplayIntervalManager::instance) adBreak->StartTimer();
    });
    AdsFreeDrive::noAdsOfferDue.Add(Forever(), [] {
        if (const auto& adBreak = FreeDriveGameplayIntervalManager::instance) adBreak->ShowNoAdsNotification();
    });
    // Needs no check here, as the function tests the instance itself and returns early while
    // IsOpenWorldInterstitialWatched is set.
    AdsFreeDrive::otherAdEnded.Add(Forever(), FreeDriveGameplayIntervalManager::RestartAfterOtherAd);
    AdsFreeDrive::adBreakShowFailed.Add(Forever(), EndAdBreakWithoutAdvert);
    ContentFreeDrive::mapDownloadAsked.Add(Forever(), [] {
        if (const auto& adBreak = FreeDriveGameplayIntervalManager::instance) adBreak->ResetTimer();
    });
}
