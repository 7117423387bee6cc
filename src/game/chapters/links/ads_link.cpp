/*
 * Answers the ad service's questions about the time of day and the last driven city from the level
 * catalogue, and has the hub unlock a chapter when a rewarded video pays. The answers are
 * functions, so they are worked out when asked, not when joined.
 */
#include "game/chapters/links/ads_link.h"

#include "game/ads/ad_state.h"
#include "game/ads/chapters_link.h"
#include "game/ads/rewarded/video_rewards.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/hub/chapter_select.h"

void JoinChaptersToAds() {
    AdsChapters::isDay.Join(LevelDataManager::isDay);
    AdsChapters::isNight.Join(LevelDataManager::isNight);
    AdsChapters::isDusk.Join(LevelDataManager::isDusk);
    AdsChapters::lastDriveInFirstCity.Join(
        [] { return LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::LA; });

    // The hub unlocks a chapter when the video pays, free drive only once it has closed.
    const auto unlockChapter = [] {
        // Without a hub there is nothing to unlock, and the caller is told so by false.
        if (!ChapterSelect::_inst) return false;
        ChapterSelect::_inst->UnlockChapterByWatchAd();
        return true;
    };
    VideoRewards::Join(VNLGameConstants::isWatchVideoForChapterUnlockChallenge, unlockChapter);
    VideoRewards::Join(VNLGameConstants::isWatchVideoForChapterUnlockFreeDrive, unlockChapter);
}
