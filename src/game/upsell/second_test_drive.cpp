// The second car beside the buying options: the next car of the order that can be test-driven, or driven.

#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_state.h"
#include "game/ads/placements.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_state.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/upsell/car_upsell_reports.h"

using namespace VNLGameConstants;
using Status = GameOverCarUpsellStatusEnum;

namespace {

// Signed, so that comparisons with a counter below zero hold.
int OrderLength() {
    return static_cast<int>(GameOverCarUpsellOrder.size());
}

// Null when the car data is not loaded or the index lies outside the order, so callers test the
// record before use.
CarRecord CarAt(int index) {
    if (!CarDynamicData::carDynamicData || index < 0 || index >= OrderLength()) return nullptr;
    return CarDynamicData::carDynamicData->GetCarProperties(GameOverCarUpsellOrder.at(static_cast<size_t>(index)),
                                                            true);
}

// Wraps at the end: in an order of 5, 4 leads to 0. The order must not be empty, which the loop of
// the caller ensures.
void NextTestCar() {
    GameOverScreenCarUpsellOrderCounterRight = (GameOverScreenCarUpsellOrderCounterRight + 1) % OrderLength();
}

}  // namespace

// A car can stand here whether owned or not, as long as it is marked for test drives and its model
// is on the device.
bool CarUpsellInGameOver::SecondCarEligible(const _DynamicCarProperties& car) const {
    const bool owned = Owns(car);
    // Offering the car the player already drives would change nothing. A current car that is not
    // owned may still pass.
    if (owned && car._CarName == CurrentCar.Get()) return false;
    if (!car._IsTestDrive) return false;
    if (car._IsAssetBundle() && !AssetBundleDownloadManager::IsCarDownloaded(car._CarName)) return false;
    // The first offer's own car stands beside it already.
    return car._CarName != ShownCarName();
}

// Steps before it looks, so the car at the counter is tried last: with 5 cars and the counter at 3
// the order is 4, 0, 1, 2, 3. If none is eligible the counter ends where it began and no car is
// shown.
void CarUpsellInGameOver::CheckForSecondTestDriveUpsell() {
    if (GameOverScreenCarUpsellOrderCounterRight >= OrderLength() || GameOverScreenCarUpsellOrderCounterRight < 0)
        GameOverScreenCarUpsellOrderCounterRight = 0;
    for (int step = 0; step < OrderLength(); ++step) {
        NextTestCar();
        const CarRecord car = CarAt(GameOverScreenCarUpsellOrderCounterRight);
        if (car && SecondCarEligible(*car)) return ShowSecondCar(car);
    }
}

// Clears the old model and its camera, then searches onwards from the counter, which still points
// at the car just removed.
void CarUpsellInGameOver::TryNextSecondTestDriveCar() {
    if (Car) Destroy(*Car);
    if (secondCarCamera) Destroy(*secondCarCamera);
    Car = nullptr;  // At once: the model goes only between frames, and the new one must not wait for it.
    CheckForSecondTestDriveUpsell();
}

// The mirror of the forward search, at most one full lap backwards.
void CarUpsellInGameOver::TryPreviousSecondTestDriveCar() {
    if (Car) Destroy(*Car);
    if (secondCarCamera) Destroy(*secondCarCamera);
    Car = nullptr;
    for (int step = 0; step < OrderLength(); ++step) {
        const int index = GameOverScreenCarUpsellOrderCounterRight;
        // Covers a counter out of range too: in an order of 5, both 0 and 7 lead to 4, while 3
        // leads to 2.
        GameOverScreenCarUpsellOrderCounterRight = index <= 0 || index >= OrderLength() ? OrderLength() - 1 : index - 1;
        const CarRecord car = CarAt(GameOverScreenCarUpsellOrderCounterRight);
        if (car && SecondCarEligible(*car)) return ShowSecondCar(car);
    }
}

// Expects the counter to stand on this car already, because the button set-up reads the car from
// the counter and not from the argument.
void CarUpsellInGameOver::ShowSecondCar(const CarRecord& car) {
    SetupCarPanel(*car);
    if (secondCarName) secondCarName->text = car->title;
    if (secondOfferPanel) secondOfferPanel->SetActive(true);
    ShowSecondTestDriveButtonCarUpsell();
    SecondTestDriveFirebaseEvent(*car, "", "shown");
}

// Shows one of two buttons: drive for an owned car, test drive for the others. Also called after a
// video, to bring the count on the button up to date.
void CarUpsellInGameOver::ShowSecondTestDriveButtonCarUpsell() {
    const CarRecord car = CarAt(GameOverScreenCarUpsellOrderCounterRight);
    if (!car) return;
    const bool owned = Owns(*car);
    if (secondDriveButtonGO) secondDriveButtonGO->SetActive(owned);
    if (secondTestDriveButtonGO) secondTestDriveButtonGO->SetActive(!owned);
    // The number appears only from two videos up; with one or none left the button just invites to
    // drive.
    const int owed = car->TestDriveVideosLeft();
    if (secondTestDriveText) secondTestDriveText->text = owed > 1 ? Tr("Text.Videos", owed) : Tr("LetsDrive.Text");
}

void CarUpsellInGameOver::CarUpsellWatchVideoToSecondTestDrivePressed() {
    // Pins the car for the reward, which arrives later and reads this field instead of the
    // counter.
    currentShownUpsellCarProperties_Second = CarAt(GameOverScreenCarUpsellOrderCounterRight);
    const CarRecord car = currentShownUpsellCarProperties_Second;
    if (!car || car->_CarName.empty()) return;
    // Must come before the status changes, so that the report carries the status in which the
    // player tapped.
    if (!OnRevive()) RightSideUpsellEvent("tap", eGameOverCarUpsellStatus, CarUpsellOption::None, "test_drive");
    eGameOverCarUpsellStatus = Status::TestDriveShownInterest;
    const bool ride = IsPassengerMissionAndFreeModeActive();
    const std::string placement = !OnRevive() ? RewardedPlacements::GetTestDrivePlacement()
                                  : ride      ? "test_drive_video_revive_mission"
                                              : "test_drive_video_revive";
    AskForTestDriveVideo(car, placement, &CarUpsellInGameOver::UnlockSecondTestDriveByAds,
                         isWatchVideoForSecondTestDriveUnlockFromGameOver);
}

// Runs once per rewarded video. With 3 owed it stores 2 and stays on the panel; with 1 owed it
// stores 0, earns the test drive and loads the level.
void CarUpsellInGameOver::UnlockSecondTestDriveByAds() {
    const CarRecord car = currentShownUpsellCarProperties_Second;
    if (!car || car->_CarName.empty()) return;
    int owed = car->TestDriveVideosLeft();
    // A car that owes nothing stays at 0 and goes on to earn the drive.
    if (owed >= 1) --owed;
    const upsell_reports::Offer offer{*car, currentCarPositionInThatCategory, SourceForFirebaseEvent, OnRevive()};
    upsell_reports::TestDriveVideoAttempt(offer, owed,
                                          OnRevive() ? "test_drive_video_revive" : "test_drive_video_levelend");
    // Saved at once, so that videos already watched still count after the game is closed.
    prefs::SetInt(car->_CarName + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT, owed);
    prefs::Save();
    if (owed >= 1) return CarUnlockByVideoAdsDecrease_Second();

    EarnTestDrive(offer, play_context::HasMapPointer() ? "ow_minimap_revive_testdrive" : "revive_video");
    // Clears the status to None, which is why the new status is set last, after the level load.
    CarUnlockByVideoAdsDecrease_Second();
    LoadNextLevel_SecondTestDrive();
    eGameOverCarUpsellStatus = Status::TestDriveNowButtonShownInterest;
}

// Counts the video and refreshes the button, then notes where the offer stood.
void CarUpsellInGameOver::CarUnlockByVideoAdsDecrease_Second() {
    const CarRecord car = currentShownUpsellCarProperties_Second;
    if (car && !car->_CarName.empty()) {
        CountUnlockVideo(*car, true);
        ShowSecondTestDriveButtonCarUpsell();
    }
    // Copy the status before it is reset below, or the note would hold None.
    lastTestDroveGameOverCarUpsellStatus = eGameOverCarUpsellStatus.Get();
    lastTestDroveGameOverCarUpsellOrderCounterRight = GameOverScreenCarUpsellOrderCounterRight.Get();
    eGameOverCarUpsellStatus = Status::None;
}

void CarUpsellInGameOver::LoadNextLevel_SecondTestDrive() {
    LoadNextLevelIn(currentShownUpsellCarProperties_Second);
}

// The button drives owned cars only; the ownership test is repeated here because the counter is
// read afresh.
void CarUpsellInGameOver::SecondDriveButtonPressed() {
    currentShownUpsellCarProperties_Second = CarAt(GameOverScreenCarUpsellOrderCounterRight);
    const CarRecord car = currentShownUpsellCarProperties_Second;
    if (!car || !Owns(*car)) return;
    // Records the owned car itself as the one from before the test drive, ahead of the load.
    CarBeforeTestDrive = car->_CarName;
    LoadNextLevel_SecondTestDrive();
}

// In free drive the report names the event and city, elsewhere the level number; the car's details
// follow in both cases.
void CarUpsellInGameOver::SecondTestDriveFirebaseEvent(const _DynamicCarProperties& car, const std::string& buttonName,
                                                       const std::string& action) const {
    AnalyticsEvent event("display_levelend_right_panel");
    event.DetailedMode();
    if (curMode == ChapterMode::FREE) {
        // The number is added only while an event is active and has an id.
        if (const std::optional<int> id = play_context::EventId(); id && EventHandler::IsEventActive())
            event.Add("event_level_no", *id);
        event.Add("event_name", GetOWActiveEventNameOnly()).City();
    } else {
        event.Add("level", lastPlayedLevelInt());
    }
    event.Add("item_name", car._CarName)
        .Add("item_no", car._CarNumbInGarage)
        .Add("item_type", "car")
        .Add("item_category", EnumName(car._CarCategory))
        .Add("count_coins", car._CoinValue)
        .Add("count_video", car._AdsValue)
        .AddIfGiven("button_name", buttonName)
        .Add("action", action)
        .Send();
}
