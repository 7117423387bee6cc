/*
 * Registers a reader that copies the remote "instagram_reward" number into the stored coin amount
 * InstagramShare shows and pays.
 */
#include "game/promotion/links/analytics_link.h"

#include "game/analytics/remote/remote_keys.h"
#include "game/promotion/instagram_share.h"

void JoinPromotionToAnalytics() {
    remote_keys::AddRead("instagram_reward", "Instagram reward fetch error ",
                         [] { InstagramShare::rewardAmount = remote_keys::FetchInt("instagram_reward"); });
}
