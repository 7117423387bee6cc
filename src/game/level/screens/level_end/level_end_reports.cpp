/*
 * Turns the result of a level into analytics events. FirebaseLevelEndEvents covers the opening of
 * the screen and picks the events by result and by free drive, while the other functions report
 * single presses and skips. They all read shared run state such as lastPlayedLevel, curMode and
 * SkipLevelCount, so that state must be up to date before a call. LessonSource sends nothing and
 * only composes a text.
 */
#include "game/level/screens/level_end/level_end_reports.h"

#include "game/ads/placements.h"
#include "game/analytics/analytics.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/play_context.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/score_manager.h"
#include "game/level/screens/screen_flow.h"
#include "game/openworld/ride_registry.h"

using namespace VNLGameConstants;
using common_parameters::LossReason;

namespace level_end_reports {
namespace {

void EndLevelFirebaseEvent() {
    AnalyticsEvent event("end_level");
    event.DetailedMode().ChapterInfo().ClosingBalances().Add("keys_earned", 0).Add("bp_earned", 0).Controls();
    event.Add("end_reason", LossReason()).Add("coin_earned", screen_flow::LastLevel().coinsEarned);
    // A failure while adding the level type or time is logged and goes no further, so the event is
    // still sent with what it has.
    try {
        event.LevelType().LevelTime();
    } catch (const std::exception& error) {
        LogError(std::string("Error end_level level_time error ") + error.what());
    }
    event.Add("broken_rules_count", copBustingRuleBreakCountInCurrentLevel).Send();
}

void ScreenShown() {
    AnalyticsEvent event("game_over_screen");
    event.Add("screen", Level_win_lose ? "end_screen_win" : "end_screen_lose").Add("current_level", lastPlayedLevel);
    if (Level_win_lose) {
        event.ClosingBalances();
    } else {
        event.Add("closing_coin_balance", ScoreManager::GetCoinBalance());
    }
    event.DetailedMode().LeaveOpen();
}

/// By the videos and the stand-in interstitials that have paid for skips.
const char* SkipAction() {
    const std::vector<int> fills = prefs::GetIntArray("_SkipLevel_AdFill");
    if (fills.size() < 2 || fills[1] < 1) return "video";
    return fills[0] < 1 ? "rv_to_interstitials" : "combine";
}

AnalyticsEvent SkipEvent(const std::string& name) {
    return AnalyticsEvent(name).Add("current_level", lastPlayedLevel).DetailedMode();
}

}  // namespace

void FirebaseLevelEndEvents() {
    const bool isFreeDrive = play_context::IsFreeMode();
    // Compares positions in the ChapterMode enum, so reordering its values changes which modes
    // send this event.
    if (curMode <= ChapterMode::FREE)
        AnalyticsEvent("screen").Add("end_screen", GetTheCurrentModeStringForFirebaseEvents()).LeaveOpen();
    if (!Level_win_lose) {
        // The end_level event goes out here for losses only, and never for free drive.
        if (!isFreeDrive) EndLevelFirebaseEvent();
        VNLFirebaseEventsManager::GetEndLevelControlsFirebaseEvent(LossReason());
    }
    if (!isFreeDrive) ScreenShown();
}

void OWGameOverFirebaseEvent() {
    AnalyticsEvent event("game_over_screen");
    event.Mode().City().Add("event_name", GetOWActiveEventNameOnly());
    event.Add("event_level_no", play_context::EventId().value_or(0)).Send();
}

void SkipVideo() {
    SkipEvent("skip_level_video_watched").Send();
    const UnlockedItem skip{
        .item_type = "skip_level",
        .source = "level_end",
        .type = RewardedPlacements::Skip_Level_Chapter,
        .type_old = curMode == ChapterMode::SCOLVAR ? "rv_skip_level_scolvar" : "rv_skip_level_challenges",
        .count = "1",
        .endReason = LossReason(),
        .action = SkipAction(),
    };
    // The video is already paid for, so the attempt and the unlock are reported together from the
    // same record.
    VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(skip);
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(skip);
}

void Skip() {
    SkipEvent("skip_level").Add("skip_count", SkipLevelCount).Send();
}

void Opened(const std::string& eventName) {
    AnalyticsEvent(eventName).Mode().Level().Add("source", "endscreen").Add("action", "open").Send();
}

// With city Oslo, running event word "race", id 3 and no active mission, the result is
// "ow_oslo_levelend_win_race_3". An active mission appends its passenger's name, and a missing id
// counts as 0.
std::string LessonSource() {
    std::string source = "ow_" + ToLower(play_context::CityName()) + "_levelend_win_";
    if (const std::string kind = play_context::RunningEventWord(); !kind.empty()) {
        source += Format("{0}_{1}", kind, play_context::EventId().value_or(0));
    }
    if (MissionManager::IsMissionActive()) source += play_context::PassengerName();
    return source;
}

}  // namespace level_end_reports
