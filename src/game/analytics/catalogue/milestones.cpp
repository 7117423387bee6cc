/*
 * Keeps lifetime counters in the stored preferences and reports when one of them lands on a
 * milestone. A rewarded video takes the longest path: it is counted for the last level, then for
 * the install, and is then passed on as a watched ad, which raises the ad counters too. Report
 * such a video through GetVideoLevelWiseFirebaseEvent alone, or it is counted twice as an ad.
 */
#include "game/analytics/catalogue/milestones.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/analytics/adjust_event_handler.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/run_state.h"

using namespace VNLGameConstants;

namespace VNLFirebaseEventsManager {
namespace {

constexpr int kLevelStartMilestones[] = {5, 10, 15, 20, 25, 50, 100};
constexpr int kAdMilestones[] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
constexpr int kVideoMilestones[] = {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr int kDayMilestones[] = {1, 2, 3, 7, 14, 21, 28, 45, 90};

// The counts of a mode are stored as one string with three digits for each level. The cap of 999
// keeps a count from needing a fourth digit, which would shift all the slots after it.
constexpr int kSlotDigits = 3;
constexpr int kMaxSlotCount = 999;

// Only an exact match counts. Counters that rise by one cannot step over a milestone.
bool IsOneOf(int number, const auto& milestones) {
    return std::ranges::count(milestones, number) > 0;
}

// A missing key reads as 0, so the first call returns 1. The new count is stored before it is
// returned, so a milestone is met once.
int Raise(const std::string& key) {
    const int count = prefs::GetInt(key, 0) + 1;
    prefs::SetInt(key, count);
    return count;
}

int SlotsOfRunningMode() {
    switch (curMode) {
        case ChapterMode::CHALLENGES: return 150;
        case ChapterMode::FREE: return 3;
        default: return 100;
    }
}

/// Counted from 1; 0 when the text names no level.
int SlotOf(const std::string& level) {
    if (curMode == ChapterMode::FREE) {
        if (level == "free_drive_day") return 1;
        if (level == "free_drive_dusk") return 2;
        if (level == "free_drive_night") return 3;
    }
    // Text that is not a number becomes 0, which the caller rejects as having no counter.
    return ParseInt(level).value_or(0);
}

void CountVideoInLastLevel() {
    const std::string level = VideoLevelwiseLastLevel;
    const std::string mode = VideoLevelwiseLastMode;
    std::string counts = prefs::GetString(KEY_VIDEOLEVELWISEADCOUNT + mode, "");
    // Only ever lengthens the string, filling new slots with zeros. An empty string in a mode of
    // 100 slots becomes 300 zeros.
    counts.resize(std::max<size_t>(counts.size(), SlotsOfRunningMode() * kSlotDigits), '0');

    const int slot = SlotOf(level);
    // Must precede the offset below, since slot 0 would give an offset outside the string.
    if (slot < 1 || slot > std::ssize(counts) / kSlotDigits) {
        LogError(Format("GetVideoLevelWiseFirebaseEvent error level '{0}' has no counter", level));
        return;
    }
    // Level "12" starts at 33, so "004" there becomes "005" and the neighbouring slots keep their
    // place.
    const size_t at = (slot - 1) * kSlotDigits;
    const int count = std::min(ParseInt(counts.substr(at, kSlotDigits)).value_or(0) + 1, kMaxSlotCount);
    prefs::SetString(KEY_VIDEOLEVELWISEADCOUNT + mode, counts.replace(at, kSlotDigits, fmt::format("{:03}", count)));
    AnalyticsEvent("get_video_levelwise")
        .Add({{"video_count", count}, {"level", level}, {"content_name", mode}})
        .Send();
}

}  // namespace

void GetStartLevelEvent() {
    const int starts = Raise("start_level_count");
    if (!IsOneOf(starts, kLevelStartMilestones)) return;
    AnalyticsEvent(fmt::format("gameplay_{}", starts)).Add("action", "start_level").Send();
}

void AdsWatchedFirebaseTrigger(AdType adsType) {
    const int ads = Raise("lifetimeInterstitialVideoWatched");
    totalVideosWatched += 1;
    if (adsType == AdType::Rewarded_Video) totalRewardedVideosWatched += 1;
    if (adsType == AdType::Interstitial) TotalInterstitialWatched += 1;
    AnalyticsEvent("ads_watched").Add("action", EnumName(adsType)).Send();

    if (!IsOneOf(ads, kAdMilestones)) return;
    AnalyticsEvent(fmt::format("ads_watched_{}", totalVideosWatched.Get()))
        .Add("rewarded_video", totalRewardedVideosWatched)
        .Add("rv_to_intersttials_ads", RVInterstitials)
        .Add("interstitial", TotalInterstitialWatched)
        .Send();
}

void GetVideoLevelWiseFirebaseEvent() {
    // A level without a slot of its own (free drive, an event) logs its failure and is left out of the counts by
    // level only: the video still counts for the install's milestones and its attribution, which would otherwise
    // miss every video watched in the city.
    CountVideoInLastLevel();
    AdjustEventHandler::TrackEvent("watch_rewarded_video");
    const int videos = Raise("lifetimeVideoWatched");
    if (IsOneOf(videos, kVideoMilestones)) {
        AdjustEventHandler::TrackEvent(fmt::format("watch_rewarded_video_{}", videos));
    }
    AdsWatchedFirebaseTrigger(AdType::Rewarded_Video);
}

// Stores nothing, so a repeated call with the same day reports it again. Day 7 sends
// "get_user_day_7" and tracks "day7"; day 5 does nothing.
void DaysTrack(int days) {
    if (!IsOneOf(days, kDayMilestones)) return;
    AnalyticsEvent(fmt::format("get_user_day_{}", days)).Add("action", fmt::format("day_{}", days)).Send();
    AdjustEventHandler::TrackEvent(fmt::format("day{}", days));
}

}  // namespace VNLFirebaseEventsManager
