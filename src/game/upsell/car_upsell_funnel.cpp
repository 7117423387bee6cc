// The test drive of the panel's car: its videos, the drive itself and the way into the next level.

#include "engine/base/log.h"
#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/ads/ad_state.h"
#include "game/ads/placements.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/garage_state.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_state.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/upsell/car_upsell_reports.h"
#include "game/upsell/chapter_ends.h"
#include "game/upsell/level_link.h"

using namespace VNLGameConstants;
using Status = GameOverCarUpsellStatusEnum;

// The tap is reported before the status changes, so the event carries the status in which the
// player pressed the button.
void CarUpsellInGameOver::CarUpsellWatchVideoToTestDrivePressed() {
    if (ShownCarName().empty()) return;
    if (!OnRevive()) RightSideUpsellEvent("tap", eGameOverCarUpsellStatus, CarUpsellOption::None, "test_drive");
    eGameOverCarUpsellStatus = Status::TestDriveShownInterest;
    AskForTestDriveVideo(currentShownUpsellCarProperties, RewardedPlacements::GetTestDrivePlacement(),
                         &CarUpsellInGameOver::UnlockTestDriveByAds, isWatchVideoForTestDriveUnlockFromGameOver);
}

void CarUpsellInGameOver::AskForTestDriveVideo(const CarRecord& car, const std::string& placement,
                                               void (CarUpsellInGameOver::*reward)(), bool& levelEndFlag) {
    // Holds its own copy of the car record, so the video is counted for the car it was asked for
    // even if the panel moves on. The index is the number of videos already watched: with 3
    // required and 2 left it is 1.
    const auto count = [car](AdType type) {
        upsell_reports::CountAd(car->_CarName + "_TestDrive_AdFill",
                                car->_TestDriveAdsValue - car->TestDriveVideosLeft(), type);
    };
    // Handlers from an earlier request are dropped first; otherwise one video could be counted or
    // rewarded twice.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    if (OnRevive()) {
        // The revive popup pays the video itself; the level end leaves that to the ad service, by its flag.
        isWatchVideoSource = IsWatchVideoSource::ReviveScreenCarTestDrive;
        VNLAdHelper::OnRewardedVideoWatched.Add(*this, [this, count, reward](AdType type) {
            // Counting comes before the reward, which lowers the number owed and, on the last
            // video, reads and deletes the same fill record. In the other order that video would
            // be missing from the unlock report.
            count(type);
            (this->*reward)();
        });
        // A missing ad, a missing connection and a closed video each reset the source, so it does
        // not stay marked as a revive test drive.
        VNLAdHelper::OnRewardedVideo_NoAds.Add(*this, [placement] {
            VNLFirebaseEventsManager::DisplayNoAdsEvent(placement);
            isWatchVideoSource = IsWatchVideoSource::None;
        });
        VNLAdHelper::OnRewardedVideo_NoInternet.Add(*this, [placement] {
            VNLFirebaseEventsManager::DisplayNoInternetPopupEvent(placement);
            isWatchVideoSource = IsWatchVideoSource::None;
        });
        VNLAdHelper::OnRewardedVideoClosed.Add(*this, [] { isWatchVideoSource = IsWatchVideoSource::None; });
    } else {
        levelEndFlag = true;
        isWatchVideoSource = IsWatchVideoSource::None;
        VNLAdHelper::OnRewardedVideoWatched.Add(*this, count);
    }
    VNLAdHelper::ShowRewardedVideo(placement);
}

// Pays one watched video towards the test drive. With 2 owed it stores 1 and only updates the
// count; with 1 owed it stores 0, grants the drive and leaves for the next level.
void CarUpsellInGameOver::UnlockTestDriveByAds() {
    const CarRecord car = currentShownUpsellCarProperties;
    if (car && !car->_CarName.empty()) {
        int owed = car->TestDriveVideosLeft();
        // With nothing owed it returns before the status fields below are touched.
        if (owed < 1) return;
        const upsell_reports::Offer offer{*car, currentCarPositionInThatCategory, SourceForFirebaseEvent, OnRevive()};
        --owed;
        upsell_reports::TestDriveVideoAttempt(offer, owed, VNLFirebaseEventsManager::GetPlacementIdType());
        prefs::SetInt(car->_CarName + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT, owed);
        prefs::Save();
        if (owed > 0) {
            CarUnlockByVideoAdsDecrease();
        } else {
            // The drive must be granted before LoadNextLevel, because RememberCarBeforeTestDrive
            // refuses a car that has no test drive levels left.
            EarnTestDrive(offer, "test_drive_video_revive");
            CarUnlockByVideoAdsDecrease();
            LoadNextLevel();
            eGameOverCarUpsellStatus = Status::TestDriveNowButtonShownInterest;
        }
    }
    // The status is copied before it is reset, so after the last video the remembered value is
    // TestDriveNowButtonShownInterest, and after an earlier one it is the status held when the
    // video was paid.
    lastTestDroveGameOverCarUpsellStatus = eGameOverCarUpsellStatus.Get();
    lastTestDroveGameOverCarUpsellOrderCounterRight = GameOverScreenCarUpsellOrderCounterRight.Get();
    eGameOverCarUpsellStatus = Status::None;
}

// Stores the number of levels the drive lasts, reports the unlock and records where it came from.
// The count is saved first, so the grant is kept before any report is sent.
void CarUpsellInGameOver::EarnTestDrive(const upsell_reports::Offer& offer, const std::string& reviveTypeOld) {
    const std::string& name = offer.car._CarName;
    prefs::SetInt(name + KEY_TESTDRIVEUNLOCKEDLEVELPLAYEDCOUNT, testDriveLevelsCount);
    prefs::Save();
    upsell_reports::TestDriveEarned(offer);
    if (IsPassengerMissionAndFreeModeActive()) {
        // The ride reports the unlock its own way, and leaves the ad count where it is.
        upsell_reports::TestDriveEarnedOnRide(offer);
    } else {
        const std::string fillKey = name + "_TestDrive_AdFill";
        // Read before the key is deleted, because the unlock report needs the counts; deleting it
        // lets the next round of videos start from an empty record.
        const std::vector<int> fill = prefs::GetIntArray(fillKey);
        prefs::Delete(fillKey);
        upsell_reports::TestDriveUnlocked(offer, fill, reviveTypeOld);
    }
    levelFromSourceFromChapterScreen =
        OnRevive() ? "revive_testdrive_video" + GetOWActiveEventName() : "test_drive_video_levelend";
    SetTestDriveUnlockSource(name, OnRevive() ? "revive_popup" : "endscreen");
}

// Notes the car to return to after a test drive. It acts only for a car the player does not own,
// that is unlocked by ads and open to test drives, with all its videos watched and at least one
// level left.
void CarUpsellInGameOver::RememberCarBeforeTestDrive(const _DynamicCarProperties& car, bool logsErrors) {
    if (Owns(car) || !car._UnlockByAds || !car._IsTestDrive) return;
    if (car.TestDriveVideosLeft() >= 1) {
        if (logsErrors)
            LogError("Error, Hey programmer, currentSelectedCarProperties._CarName : " + car._CarName +
                     " test drive ads are remaining to watch still drive button enable");
        return;
    }
    if (car.TestDriveLevelsLeft() < 1) {
        if (logsErrors)
            LogError("Error, Hey programmer, currentSelectedCarProperties._CarName : " + car._CarName +
                     " test drive  levels are played still drive button pressed");
        return;
    }
    // Callers must run this before they overwrite CurrentCar. Only an owned car is remembered, so
    // starting one test drive while in another keeps the owned car noted earlier.
    const std::string current = CurrentCar;
    if (const CarRecord record = CarDynamicData::Find(current); record && Owns(*record)) CarBeforeTestDrive = current;
}

// Selects the shown car for the drive and reports the selection without loading a level;
// LoadNextLevelIn makes a similar switch and then leaves.
void CarUpsellInGameOver::EnterTestDrive() {
    if (CurrentCar.Get().empty()) CurrentCar = DefaultCar;
    const CarRecord car = currentShownUpsellCarProperties;
    if (!car) return;
    RememberCarBeforeTestDrive(*car, true);
    CurrentCar = car->_CarName;
    prefs::Save();
    upsell_reports::CarSelected({*car, currentCarPositionInThatCategory, SourceForFirebaseEvent, OnRevive()});
}

void CarUpsellInGameOver::LoadNextLevel() {
    LoadNextLevelIn(currentShownUpsellCarProperties);
}

void CarUpsellInGameOver::LoadNextLevelIn(const CarRecord& car) {
    if (!car || car->_CarName.empty()) return;
    // An empty current car becomes the default one, so RememberCarBeforeTestDrive has a name to
    // look up.
    if (CurrentCar.Get().empty()) CurrentCar = DefaultCar;
    RememberCarBeforeTestDrive(*car, true);
    CurrentCar = car->_CarName;
    prefs::Save();
    // True makes a drive started from the revive popup replay the present level instead of moving
    // on.
    LeaveForNextLevel(true);
}

// Tries the exits in order: the scene that follows a mode's last level, then free mode's challenge
// or restart, then the connection check, and finally the next or the same level. Each earlier exit
// returns, so the source fields near the end are set only for an ordinary level load.
void CarUpsellInGameOver::LeaveForNextLevel(bool replayOnRevive) {
    if (OnRevive()) upsell_reports::AbandonedLevel();
    const int thisLevel = UpsellLevel::thisLevelNumber(), nextLevel = UpsellLevel::nextLevelNumber();
    if (const char* scene = upsell_chapters::SceneAfterLastLevel(curMode, thisLevel)) {
        gameState = GameStates::LEVEL_SELECT;
        return scenes::Load(scene);
    }
    if (curMode == ChapterMode::FREE) {
        if (EventHandler::IsEventActive()) return UpsellLevel::nextChallenge("test_drive");
        noOfRulesNotFollowed = 0;
        return UpsellLevel::restartFreeDrive();
    }
    // Levels up to and including Grace_plays load offline. If it were 5, level 5 would start
    // without a connection and level 6 would bring up the popup, leaving the garage flag and the
    // level source unchanged.
    if (nextLevel > Grace_plays && !network::IsOnline()) return ShowNoInternetPopup();
    GarageFromLevelEnd = false;
    levelFromSource = SourceForLevelStartEvent;
    // From level 7 with level 8 unlocked, the level end loads 8, while a revive with
    // replayOnRevive set loads 7 again. A next level of 0 also falls back to the present one.
    const bool onward = ScoreManager::isNextLevelUnlocked() && !(replayOnRevive && OnRevive()) && nextLevel != 0;
    UpsellLevel::loadLevel(onward ? nextLevel : thisLevel);
}
