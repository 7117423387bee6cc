#include "game/ads/rewarded/built_in_rewards.h"

#include "game/ads/ad_muting.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/score_manager.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/level/screens/level_won/interim_screen.h"
#include "game/level/screens/pause/pause.h"
#include "game/level/session/game_manager.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/store.h"
#include "game/upsell/car_upsell_in_game_over.h"

using namespace VNLGameConstants;

namespace built_in_rewards {
namespace {

int DoubledLevelCoins() {
    return 2 * (GameManager::totalCoinsEarnedInThisLevel + bonusCoinsEarned);
}

void ReportWatched(WatchedVideo video) {
    video.content_name = GetTheCurrentModeStringForFirebaseEvents();
    video.level = lastPlayedLevelInt();
    VNLFirebaseEventsManager::WatchRewardedVideoFirebaseEvent(video);
}

/// The part of a multiplied amount that the video paid.
int ShareOfVideo(int multiplied) {
    return currentMultiplier > 0 ? multiplied * (currentMultiplier - 1) / currentMultiplier : 0;
}

/// The same for what the level itself gave: the screen offered it multiplied, as it does the coins. Taking the share of
/// the level's own amount would count a single key tripled as none.
int ShareOfLevelAmount(int levelAmount) {
    return ShareOfVideo(currentMultiplier * levelAmount);
}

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
    const bool wasMultiplier = std::exchange(isDoubleCoin, false);
    RaiseLifetimeTotals(wasMultiplier);

    AnalyticsEvent event("rewarded");
    event.Mode().Level().AddIf(wasMultiplier, "source", "interimscreen_doubleit_video");
    event.AddIf(startPauseAdsTimerEnd, "source", "endscreen_adfree_video");
    event.AddIf(startPauseAdsTimerInterim, "source", "interimscreen_adfree_video");
    event.AddIf(isWatchVideoForRewardDoubleCoin, "source", "giftreward_doubleit_video");
    event.AddIf(isWatchVideoForRewardScreen, "source", "reset_reward_timer_video");
    event.AddIf(isWatchVideoForRewardDoubleCoin || isWatchVideoForRewardScreen, "screen", rewardsystemClickedFrom);

    if (isWatchVideoForRewardScreen) {
        event.Add("Coins", 0).Send();
        return ReportWatched({.type = "freegift_resettimer_video", .source = "levelselect"});
    }
    if (wasMultiplier && currentMultiplier > 0) {
        event.AddIf(BluePrintsEarnedInThisLevel > 0, "blueprints", ShareOfLevelAmount(BluePrintsEarnedInThisLevel));
        event.AddIf(KeysEarnedInThisLevel > 0, "keys", ShareOfLevelAmount(KeysEarnedInThisLevel));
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
    if (!isVideo) return;
    ReportWatched({.multiplier = std::to_string(currentMultiplier),
                   .type = "rewards_video",
                   .source = "interim_screen",
                   .count = DoubledLevelCoins()});
}

void PayMultiplier(AdType type) {
    if (InterimScreen::instance) {
        InterimScreen::instance->CoinMultiplierDone();
        ReportMultiplier(type);
    }
    RecordStatistics();
}

template <auto& screen, auto operation>
void CallIfPresent() {
    if (screen) ((*screen).*operation)();
}

constexpr auto UnlockChapter = CallIfPresent<ChapterSelect::_inst, &ChapterSelect::UnlockChapterByWatchAd>;

void SkipLevel() {
    if (!GameOver::_inst) return;
    ReportWatched({.type = "skip_level_video", .source = "levelend"});
    GameOver::_inst->SkipLevelWatchAd(true);
}

struct Reward {
    bool& flag;
    void (*pay)();
};

using Upsell = CarUpsellInGameOver;

/// The first flag that is set decides.
const Reward kRewards[] = {
    {isWatchVideoForCarUnlockFromGameOver, CallIfPresent<Upsell::instance, &Upsell::UnlockCarbyAds>},
    {isWatchVideoForCarUnlockNotEnoughCoin, NotEnoughUIHandler::UnlockCarbyAds},
    {isWatchVideoForCarUnlockNotEnoughKey, NotEnoughUIHandler::UnlockCarbyAds},
    {isWatchVideoForCarUnlockNotEnoughBlueprint, NotEnoughUIHandler::UnlockCarbyAds},
    {isWatchVideoForChapterUnlockChallenge, UnlockChapter},
    {isWatchVideoForChapterUnlockChallengeNotEnoughCoin, NotEnoughUIHandler::UnlockChapterByWatchAd},
    {isWatchVideoForChapterUnlockFreeDriveNotEnoughCoin, NotEnoughUIHandler::UnlockChapterByWatchAd},
    {isWatchVideoForNoAdsUnlock, CallIfPresent<Store::instance, &Store::UnlockNoAdsByWatchAd>},
    {isWatchVideoForTestDriveUnlockFromGameOver, CallIfPresent<Upsell::instance, &Upsell::UnlockTestDriveByAds>},
    {isWatchVideoForSecondTestDriveUnlockFromGameOver,
     CallIfPresent<Upsell::instance, &Upsell::UnlockSecondTestDriveByAds>},
    {isWatchVideoForSkipLevel, SkipLevel},
};

void Dispatch(AdType type) {
    if (std::exchange(doubleCoins, false)) return PayMultiplier(type);
    for (const Reward& reward : kRewards) {
        if (!reward.flag) continue;
        reward.pay();  // The feature may ask which flag is set.
        reward.flag = false;
        return;
    }
    if (!isWatchVideoForCopBustingScreen && !UIManager::ui()) RecordStatistics();
}

void EndPoliceStop() {
    if (Pause::pause) Pause::pause->ResumeOnNoStoreActive();
    if (const auto hud = UIManager::ui()) hud->RevivedUsingCopBustingVideo();
    ReportWatched({.type = "cop_busting_video", .source = "ingame"});
    isWatchVideoForCopBustingScreen = false;
}

void PayAdFreeBonus() {
    isAdPauseInterimScreen = true;
    VNLAdHelper::ToggleBanner(false);
    ScoreManager::UpdateCoinBalance(GoAdsFreeCoins, ConsumableChangeType::EarnedLevel);
    if (InterimScreen::instance) InterimScreen::instance->ShowAdFreeBonus(GoAdsFreeCoins);
}

}  // namespace

void Pay(AdType type) {
    Dispatch(type);
    if (isWatchVideoForCopBustingScreen) EndPoliceStop();
}

void PayAtClose() {
    if (std::exchange(startPauseAdsTimerEnd, false)) isAdPauseEndScreen = true;
    if (std::exchange(isWatchVideoForFreeDriveBreak, false)) {
        isAdPauseFreeDrive = true;
        ++FreeDriveAdBreakVideoCounter;
    } else if (std::exchange(isWatchVideoForChapterUnlockFreeDrive, false)) {
        UnlockChapter();
    }
    if (std::exchange(startPauseAdsTimerInterim, false)) PayAdFreeBonus();
    ad_muting::PlayPlayerSiren();
}

}  // namespace built_in_rewards
