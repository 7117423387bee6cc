/*
 * Binds six reward-video flags to the unlocks they pay for. The three car flags share one function
 * and the two chapter flags another, so only the no-ads video needs its own. Each function returns
 * whether it handed the reward on.
 */
#include "game/store/links/ads_link.h"

#include "game/ads/ad_state.h"
#include "game/ads/rewarded/video_rewards.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/store.h"

using namespace VNLGameConstants;

void JoinStoreToAds() {
    // The shortfall popup asks which of its flags is set.
    const auto unlockCar = [] {
        NotEnoughUIHandler::UnlockCarbyAds();
        return true;
    };
    const auto unlockChapter = [] {
        NotEnoughUIHandler::UnlockChapterByWatchAd();
        return true;
    };
    VideoRewards::Join(isWatchVideoForCarUnlockNotEnoughCoin, unlockCar);
    VideoRewards::Join(isWatchVideoForCarUnlockNotEnoughKey, unlockCar);
    VideoRewards::Join(isWatchVideoForCarUnlockNotEnoughBlueprint, unlockCar);
    VideoRewards::Join(isWatchVideoForChapterUnlockChallengeNotEnoughCoin, unlockChapter);
    VideoRewards::Join(isWatchVideoForChapterUnlockFreeDriveNotEnoughCoin, unlockChapter);
    VideoRewards::Join(isWatchVideoForNoAdsUnlock, [] {
        // With no store there is nothing to do the unlock, so the function answers false instead
        // of claiming the reward was given.
        if (!Store::instance) return false;
        Store::instance->UnlockNoAdsByWatchAd();
        return true;
    });
}
