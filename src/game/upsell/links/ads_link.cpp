/*
 * Ties the rewards of three offer videos to the unlock methods of the level-end offer.
 */
#include "game/upsell/links/ads_link.h"

#include "game/ads/ad_state.h"
#include "game/ads/rewarded/video_rewards.h"
#include "game/upsell/car_upsell_in_game_over.h"

using namespace VNLGameConstants;

namespace {

// The method is a template argument, so the panel is looked up when the reward arrives, not when
// it is joined.
template <void (CarUpsellInGameOver::*unlock)()>
bool UnlockOnOffer() {
    // False reports that no offer was there to take the reward.
    if (!CarUpsellInGameOver::_inst) return false;
    (*CarUpsellInGameOver::_inst.*unlock)();
    return true;
}

}  // namespace

void JoinUpsellToAds() {
    using Offer = CarUpsellInGameOver;
    VideoRewards::Join(isWatchVideoForCarUnlockFromGameOver, UnlockOnOffer<&Offer::UnlockCarbyAds>);
    VideoRewards::Join(isWatchVideoForTestDriveUnlockFromGameOver, UnlockOnOffer<&Offer::UnlockTestDriveByAds>);
    VideoRewards::Join(isWatchVideoForSecondTestDriveUnlockFromGameOver,
                       UnlockOnOffer<&Offer::UnlockSecondTestDriveByAds>);
}
