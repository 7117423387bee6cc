/*
 * Answers the ad service's questions about the level and acts on what it signals. JoinLevelToAds
 * sets up three groups: questions answered with a value, signals heard for good, and rewards for
 * videos. The lambdas capture nothing and look up the level, HUD or screen at the moment of the
 * call, so joining can come before these exist and still work after they are replaced.
 */
#include "game/level/links/ads_link.h"

#include "engine/audio/audio_source.h"
#include "game/ads/ad_state.h"
#include "game/ads/level_link.h"
#include "game/ads/rewarded/built_in_rewards.h"
#include "game/ads/rewarded/video_rewards.h"
#include "game/analytics/catalogue/free_drive_events.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/economy.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/level/screens/level_won/interim_screen.h"
#include "game/level/screens/pause/pause.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/police/cop_busting_script.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"

using namespace VNLGameConstants;

namespace {

void JoinQuestions() {
    AdsLevel::hudShowing.Join([] { return static_cast<bool>(UIManager::ui()); });
    AdsLevel::coinsEarned.Join([] { return GameManager::totalCoinsEarnedInThisLevel; });
    // The level and its current car may both be missing, so they are tested in that order before
    // the siren is read; null means there is no siren to give.
    AdsLevel::playerSiren.Join([]() -> AudioSource* {
        const auto& level = GameManager::gameManager;
        return level && level->curCar ? level->curCar->PoliceSiren.Get() : nullptr;
    });
    AdsLevel::policeStopSiren.Join([]() -> AudioSource* {
        const Ref<CopBustingScript> police = CopBustingScript::Instance();
        return police ? police->policeSirenAudioSource.Get() : nullptr;
    });
}

void ListenToTheAds() {
    AdsLevel::playPoliceStopSiren.Add(Forever(), [] {
        if (const Ref<CopBustingScript> police = CopBustingScript::Instance()) police->PlayPoliceSiren();
    });
    AdsLevel::restartCar.Add(Forever(), [] {
        const auto& level = GameManager::gameManager;
        if (level && level->myCar) level->myCar->StartVehicle();
    });
    AdsLevel::resumePause.Add(Forever(), [] {
        if (Pause::pause) Pause::pause->Resume();
    });
    AdsLevel::resumePauseOutsideStore.Add(Forever(), [] {
        if (Pause::pause) Pause::pause->ResumeOnNoStoreActive();
    });
    AdsLevel::adBreakEnded.Add(Forever(), [] {
        if (!GameManager::gameManager) return;
        openworldEventsLevelSource = "ads_popup_ingame";
        GameManager& level = *GameManager::gameManager;
        // A count of 2 becomes 3, which is both kept on the level and reported. The source is set
        // beforehand, so code that reads it while the event is sent finds the new value.
        const int sessions = level.LevelSessionCount() + 1;
        level.LevelSessionCount(sessions);
        VNLFirebaseEventsManager::StartLevelEventCustom({{"level_session_count", sessions}});
    });
}

// Each handler returns whether the screen or HUD that carries out its reward was there; false
// means no reward was given here.
void JoinRewards() {
    VideoRewards::Join(doubleCoins, [] {
        if (!InterimScreen::instance) return false;
        InterimScreen::instance->CoinMultiplierDone();
        return true;
    });
    VideoRewards::Join(startPauseAdsTimerInterim, [] {
        if (!InterimScreen::instance) return false;
        InterimScreen::instance->ShowAdFreeBonus(GoAdsFreeCoins);
        return true;
    });
    VideoRewards::Join(isWatchVideoForSkipLevel, [] {
        if (!GameOver::_inst) return false;
        built_in_rewards::ReportWatched({.type = "skip_level_video", .source = "levelend"});
        GameOver::_inst->SkipLevelWatchAd(true);
        return true;
    });
    VideoRewards::Join(isWatchVideoForCopBustingScreen, [] {
        // The pause is lifted whether or not a HUD is up, but the answer depends on the HUD alone,
        // since it performs the revival.
        if (Pause::pause) Pause::pause->ResumeOnNoStoreActive();
        const Ref<UIManager> hud = UIManager::ui();
        if (hud) hud->RevivedUsingCopBustingVideo();
        return static_cast<bool>(hud);
    });
}

}  // namespace

void JoinLevelToAds() {
    JoinQuestions();
    ListenToTheAds();
    JoinRewards();
}
