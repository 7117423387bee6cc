/*
 * Pays a watched ad in two steps, once when the reward arrives and once after the close, by
 * reading and clearing shared watch flags. Pay tries the coin multiplier first, then the first set
 * flag in kRewards, and otherwise may just record statistics; a police stop is settled after that.
 * PayAtClose handles the ad-free pauses and the free-drive chapter unlock. The effects run through
 * VideoRewards, which finds a reward by the address of its flag, so a flag may already be false
 * when it is passed.
 */
#include "game/ads/rewarded/built_in_rewards.h"

#include "game/ads/ad_muting.h"
#include "game/ads/ad_state.h"
#include "game/ads/level_link.h"
#include "game/ads/rewarded/video_rewards.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/score_manager.h"

using namespace VNLGameConstants;

namespace built_in_rewards {

// Overwrites the caller's content name and level, so callers fill in just the other fields.
void ReportWatched(WatchedVideo video) {
    video.content_name = GetTheCurrentModeStringForFirebaseEvents();
    video.level = lastPlayedLevelInt();
    VNLFirebaseEventsManager::WatchRewardedVideoFirebaseEvent(video);
}

namespace {

// Level coins of 100 with a bonus of 20 give 240.
int DoubledLevelCoins() {
    return 2 * (AdsLevel::coinsEarned() + bonusCoinsEarned);
}

/// The part of a multiplied amount that the video paid.
int ShareOfVideo(int multiplied) {
    // With a multiplier of 3, an amount of 300 holds 100 from the level and 200 from the video.
    // Multiplying before dividing keeps the integer division from losing more than the final
    // fraction, and a multiplier of 0 gives 0 instead of a division by zero.
    return currentMultiplier > 0 ? multiplied * (currentMultiplier - 1) / currentMultiplier : 0;
}

/// The same for what the level itself gave: the screen offered it multiplied, as it does the coins. Taking the share of
/// the level's own amount would count a single key tripled as none.
int ShareOfLevelAmount(int levelAmount) {
    // One key at a multiplier of 3 is offered as 3, of which the video paid 2; the share of the
    // bare 1 would be 1 * 2 / 3, which truncates to 0.
    return ShareOfVideo(currentMultiplier * levelAmount);
}

// Blueprints and keys are counted only for a multiplier video, while coins are counted on both
// paths.
void RaiseLifetimeTotals(bool wasMultiplier) {
    using Item = ScoreManager::GameItem;
    if (wasMultiplier && BluePrintsEarnedInThisLevel > 0) {
        ScoreManager::CountEarned(Item::Blueprint, ShareOfLevelAmount(BluePrintsEarnedInThisLevel));
    }
    if (wasMultiplier && KeysEarnedInThisLevel > 0) {
        ScoreManager::CountEarned(Item::Key, ShareOfLevelAmount(KeysEarnedInThisLevel));
    }
    ScoreManager::CountEarned(Item::Coin, wasMultiplier ? ShareOfVideo(totalCoinsRewarded) : DoubledLevelCoins());
}

/// Lifetime statistics only; the wallet is not touched.
void RecordStatistics() {
    // Cleared as it is read, so one multiplier video is counted once; the rest of the method must
    // use the local copy.
    const bool wasMultiplier = std::exchange(isDoubleCoin, false);
    RaiseLifetimeTotals(wasMultiplier);

    AnalyticsEvent event("rewarded");
    event.Mode().Level().AddIf(wasMultiplier, "source", "interimscreen_doubleit_video");
    // The ad-free flags can still be read here because PayAtClose clears them later.
    event.AddIf(startPauseAdsTimerEnd, "source", "endscreen_adfree_video");
    event.AddIf(startPauseAdsTimerInterim, "source", "interimscreen_adfree_video");
    event.AddIf(isWatchVideoForRewardDoubleCoin, "source", "giftreward_doubleit_video");
    event.AddIf(isWatchVideoForRewardScreen, "source", "reset_reward_timer_video");
    event.AddIf(isWatchVideoForRewardDoubleCoin || isWatchVideoForRewardScreen, "screen", rewardsystemClickedFrom);

    // Resetting the gift timer pays no coins, so the event goes out with 0 and the multiplier
    // amounts are skipped.
    if (isWatchVideoForRewardScreen) {
        event.Add("Coins", 0).Send();
        return ReportWatched({.type = "freegift_resettimer_video", .source = "levelselect"});
    }
    if (wasMultiplier && currentMultiplier > 0) {
        event.AddIf(BluePrintsEarnedInThisLevel > 0, "blueprints", ShareOfLevelAmount(BluePrintsEarnedInThisLevel));
        event.AddIf(KeysEarnedInThisLevel > 0, "keys", ShareOfLevelAmount(KeysEarnedInThisLevel));
        // For 300 coins at a multiplier of 3 this sends 200 as Coins and 400 as double_coins.
        event.Add("Coins", ShareOfVideo(totalCoinsRewarded)).Add("double_coins", 2 * ShareOfVideo(totalCoinsRewarded));
    }
    event.Send();
}

void ReportMultiplier(AdType type) {
    const bool isVideo = type == AdType::Rewarded_Video;
    VNLFirebaseEventsManager::UnlockItemEventCustom({
        {"multiplier", currentMultiplier},
        {"type", RewardedPlacements::Rwd_Multiplier_Chapter},
        {"type_old", isVideo || curMode == ChapterMode::SCOLVAR ? "rewards_video" : "rewards_video_challenge"},
        {"source", "interim"},
        {"count", totalCoinsRewarded},
        {"count_bp", currentMultiplier * BluePrintsEarnedInThisLevel},
        {"count_key", currentMultiplier * KeysEarnedInThisLevel},
        {"action", "video"},
        {"button_name", "double_coin_video"},
    });
    AnalyticsEvent("rewarded").Add("Coins", DoubledLevelCoins()).LeaveOpen();
    // An interstitial that stood in for the video stops here, so it is not reported as a watched
    // rewarded video.
    if (!isVideo) return;
    ReportWatched({.multiplier = std::to_string(currentMultiplier),
                   .type = "rewards_video",
                   .source = "interim_screen",
                   .count = DoubledLevelCoins()});
}

// Dispatch has already cleared doubleCoins; here the flag serves just as the key of the joined
// reward. The multiplier is reported only if a screen took it, but the statistics are recorded
// either way.
void PayMultiplier(AdType type) {
    if (VideoRewards::Pay(doubleCoins)) ReportMultiplier(type);
    RecordStatistics();
}

/// The first flag that is set decides.
bool* const kRewards[] = {
    &isWatchVideoForCarUnlockFromGameOver,
    &isWatchVideoForCarUnlockNotEnoughCoin,
    &isWatchVideoForCarUnlockNotEnoughKey,
    &isWatchVideoForCarUnlockNotEnoughBlueprint,
    &isWatchVideoForChapterUnlockChallenge,
    &isWatchVideoForChapterUnlockChallengeNotEnoughCoin,
    &isWatchVideoForChapterUnlockFreeDriveNotEnoughCoin,
    &isWatchVideoForNoAdsUnlock,
    &isWatchVideoForTestDriveUnlockFromGameOver,
    &isWatchVideoForSecondTestDriveUnlockFromGameOver,
    &isWatchVideoForSkipLevel,
};

// Settles at most one reward per call. The multiplier goes first and returns, so a flag in
// kRewards that is set at the same time stays set.
void Dispatch(AdType type) {
    if (std::exchange(doubleCoins, false)) return PayMultiplier(type);
    for (bool* flag : kRewards) {
        if (!*flag) continue;
        VideoRewards::Pay(*flag);  // The feature may ask which flag is set.
        *flag = false;
        // The flag is cleared even when no screen took the reward, and later set flags in the list
        // are left alone.
        return;
    }
    // Reached when neither the multiplier nor a listed flag was set. A police stop, or a level
    // whose HUD is showing, records no statistics.
    if (!isWatchVideoForCopBustingScreen && !AdsLevel::hudShowing()) RecordStatistics();
}

// The flag stays set while the reward and the report run, and is cleared last.
void EndPoliceStop() {
    VideoRewards::Pay(isWatchVideoForCopBustingScreen);
    ReportWatched({.type = "cop_busting_video", .source = "ingame"});
    isWatchVideoForCopBustingScreen = false;
}

// The caller has cleared startPauseAdsTimerInterim by now, so the last call uses it purely as a
// key. The pause flag is set before the banner is switched off and the coins are added.
void PayAdFreeBonus() {
    isAdPauseInterimScreen = true;
    VNLAdHelper::ToggleBanner(false);  // No banner shows during an ad-free pause, including the one already up.
    ScoreManager::UpdateCoinBalance(GoAdsFreeCoins, ConsumableChangeType::EarnedLevel);
    VideoRewards::Pay(startPauseAdsTimerInterim);
}

}  // namespace

// The police stop is checked after Dispatch because its flag is not in kRewards.
void Pay(AdType type) {
    Dispatch(type);
    if (isWatchVideoForCopBustingScreen) EndPoliceStop();
}

// Each flag is cleared before its reward runs, so a second close pays nothing for it. The
// free-drive break excludes the chapter unlock: with both set, the chapter flag stays set. The
// player siren call is made whichever flags were set.
void PayAtClose() {
    if (std::exchange(startPauseAdsTimerEnd, false)) isAdPauseEndScreen = true;
    if (std::exchange(isWatchVideoForFreeDriveBreak, false)) {
        isAdPauseFreeDrive = true;
        ++FreeDriveAdBreakVideoCounter;
    } else if (std::exchange(isWatchVideoForChapterUnlockFreeDrive, false)) {
        VideoRewards::Pay(isWatchVideoForChapterUnlockFreeDrive);
    }
    if (std::exchange(startPauseAdsTimerInterim, false)) PayAdFreeBonus();
    ad_muting::PlayPlayerSiren();
}

}  // namespace built_in_rewards
