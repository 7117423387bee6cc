/*
 * Turns the watch flags that are set into analytics for a request that got no ad.
 * ReportUnfilledRequest sends two general events, then walks the table from ReportsByFlag and
 * sends up to three events for each row that applies. The flags are read and not cleared, so a
 * caller has to report before it resets them.
 */
#include "game/ads/rewarded/unfilled_report.h"

#include "game/ads/ad_state.h"
#include "game/ads/placements.h"
#include "game/analytics/analytics.h"
#include "game/core/constants/progress.h"

using namespace VNLGameConstants;

namespace {

/// What one kind of request reports. Empty parts are left out.
struct RequestReport {
    // Combines the flag with any limit on the reason, so a row can be off although its flag is
    // set.
    bool applies;
    std::string source;
    // Empty sends no display event.
    std::string displayType{};
    // An empty item_type sends no unlock attempt.
    UnlockedItem attempt{};
};

// Leaves popup unset; the reporting loop fills it in for the rows that apply.
UnlockedItem Attempt(std::string item, std::string source, std::string type, std::string oldType) {
    return {.item_type = item, .source = source, .type = type, .type_old = oldType, .action = "video"};
}

// Built anew on each call, since the rows copy the flags and some words depend on the reason.
std::vector<RequestReport> ReportsByFlag(bool noAds) {
    using namespace RewardedPlacements;
    // Gives an empty word when the reason is missing internet, which drops that part from the
    // row's report.
    const auto ifNoAds = [=](const char* word) { return noAds ? word : ""; };
    // Applies for both reasons, but names its source only when there were no ads. Offline, the
    // rewarded event goes out without a source while the display and attempt events are still
    // sent.
    const auto chapterShortage = [&](bool flag, const char* oldType) -> RequestReport {
        return {flag, ifNoAds("chapter_not_enough_coins_popup"), Insufficnt_Coins_Chapter,
                Attempt("chapter", "not_enough_coins_popup", Insufficnt_Coins_Chapter, oldType)};
    };
    const auto carShortage = [&](bool flag, const char* oldType) -> RequestReport {
        // Unlike the chapter rows, a car shortage is reported only when there were no ads; offline
        // the row is off as a whole.
        return {flag && noAds, "car_not_enough_coins_popup", Insufficnt_Coins_Car,
                Attempt("car", "catalogue", Insufficnt_Coins_Car, oldType)};
    };
    // Both level-end test drives share one row, so having both flags set still gives one report.
    const bool isLevelEndTestDrive =
        isWatchVideoForTestDriveUnlockFromGameOver || isWatchVideoForSecondTestDriveUnlockFromGameOver;

    // A row's length decides what it sends. With isDoubleCoin set, the row has a source and a
    // display type but no attempt, so two events go out; the ad-free rows have just a source and
    // send one.
    return {
        {isDoubleCoin, "interim_reward_collect", noAds ? "rewards_video" : Rwd_Multiplier_Chapter},
        {startPauseAdsTimerEnd && noAds, "endscreen_adfree"},
        {startPauseAdsTimerInterim && noAds, "interimscreen_adfree"},
        {isWatchVideoForRewardDoubleCoin, "giftreward_collect", "freegift_rewards_video"},
        {isWatchVideoForRewardScreen, "reset_reward_timer", "freegift_resettimer_video"},
        {isWatchVideoForTestDriveUnlock, "garage_testdrive", Test_Drive_Garage,
         Attempt("test_drive", "catalogue", Test_Drive_Garage, "test_drive_video_catalogue")},
        {isLevelEndTestDrive, "endscreen_testdrive", GetTestDrivePlacement(),
         Attempt("test_drive", "levelend", GetTestDrivePlacement(), ifNoAds("test_drive_video_levelend"))},
        {isWatchVideoForSkipLevel, "endscreen_skip_level", noAds ? "skip_level_video" : Skip_Level_Chapter},
        {isWatchVideoForCopBustingScreen, "revive_video_cop", Cop_Bust_Chapter},
        chapterShortage(isWatchVideoForChapterUnlockChallengeNotEnoughCoin, "chapter_video_chlng_no_coins"),
        chapterShortage(isWatchVideoForChapterUnlockFreeDriveNotEnoughCoin, "chapter_video_fd_no_coins"),
        {isWatchVideoForCarUnlockFromGameOver, ifNoAds("car_unlock_video_game_over"), GetUnlockCarPlacement(),
         Attempt("car", "levelend", GetUnlockCarPlacement(), "car_video_levelend")},
        {isWatchVideoForChapterUnlockChallenge, ifNoAds("chapter_unlock_video"), Unlock_Chapter_Home,
         Attempt("chapter", noAds ? "home" : "not_enough_coins_popup", Unlock_Chapter_Home,
                 "chapter_video_challenges_home")},
        {isWatchVideoForChapterUnlockFreeDrive, ifNoAds("chapter_unlock_video"), "",
         Attempt("chapter", "home", Unlock_Chapter_Home, "chapter_video_freedrive_home")},
        carShortage(isWatchVideoForCarUnlockNotEnoughCoin, "car_video_catalogue_no_coins"),
        carShortage(isWatchVideoForCarUnlockNotEnoughKey, "car_video_catalogue_no_keys"),
        carShortage(isWatchVideoForCarUnlockNotEnoughBlueprint, "car_video_catalogue_no_bp"),
    };
}

}  // namespace

// The general events go out even when no watch flag is set.
void ReportUnfilledRequest(Unfilled reason) {
    const bool noAds = reason == Unfilled::NoAds;
    const std::string popup = noAds ? "no_ads" : "no_internet";
    AnalyticsEvent shortage(noAds ? "no_ads_available" : "no_internet");
    shortage.Add("economy_type", "coins").Add("content_name", LastUnlockedChapter).Level().Send();
    AnalyticsEvent("rewarded").Mode().Level().Add("popup", popup).LeaveOpen();

    // Does not stop at the first match: two set flags give two sets of events.
    for (RequestReport& report : ReportsByFlag(noAds)) {
        if (!report.applies) continue;
        AnalyticsEvent("rewarded").AddIfGiven("source", report.source).Send();
        // Rows are taken by non-const reference so that the popup name can be written into them
        // before the attempt is sent.
        report.attempt.popup = popup;
        if (!report.attempt.item_type.empty()) VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(report.attempt);
        if (!report.displayType.empty())
            VNLFirebaseEventsManager::DisplayNoAdsNoInternetFirebaseEvent(popup, report.displayType);
    }
}
