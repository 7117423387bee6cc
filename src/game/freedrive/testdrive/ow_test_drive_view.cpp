/*
 * Fills a card with a car and, when its drive is claimed, puts that car on the road of the running
 * level. SetView must come first, since it sets the currentCar that a claim needs.
 * WatchTestDriveVideo subscribes to the shared ad events and asks for a video, whose closing leads
 * to OnVideoRewardClaim; the drive-at-once button calls that method directly. The claim swaps the
 * cars, closes the list, lowers the car's stored video counts and reports the unlock.
 */
#include "game/freedrive/testdrive/ow_test_drive_view.h"

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/ads/placements.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/car_paths.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/upsell.h"
#include "game/freedrive/testdrive/test_drive_state.h"
#include "game/freedrive/testdrive/test_drive_ui_manager.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_point_manager.h"
#include "game/openworld/ride_registry.h"
#include "game/rewards/multiplier/multiplier_rewards.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/my_car_control.h"

using namespace VNLGameConstants;
using Status = GameOverCarUpsellStatusEnum;

namespace {

constexpr int kLightsOffButton = 2;  ///< The HUD's headlight button, showing the lights off.

/// Route guidance to the map's pointer again, once the new car has settled; a drive ends with the manager.
Routine RestartGuidanceLater() {
    co_await RealSeconds(OWTestDriveView::kSwitchRouteAfter / 1000.f);
    // Looked up after the wait, because the minimap may have gone in those two seconds.
    const auto map = MinimapUIHandler::instance;
    if (map && map->miniMap && map->miniMap->mapPointer) map->StartNavigation(nullptr);
}

/// The challenge event's number, or the name of the passenger who waits or rides.
std::string EventLevelNumber() {
    std::string number;
    if (const BaseEvent* event = EventHandler::Registered()) number = std::to_string(event->_eventData.eventId);
    // A passenger's name replaces the event's number when both are there; with neither, the result
    // stays empty.
    const FreeDrivePointManager* points = FreeDrivePointManager::Instance.Get();
    if (points && (MissionManager::IsMissionActive() || points->PickUpPoint))
        number = points->GetCurrentCharacterName();
    return number;
}

}  // namespace

// Goes by the card's position in the order and not by currentCar, so it works without a car
// record. A position outside the order, such as -1, gives an empty name.
std::string OWTestDriveView::GetTestCarName() const {
    const TextList& order = GameOverCarUpsellOrder;
    return carUpsellNo >= 0 && carUpsellNo < std::ssize(order) ? order.at(static_cast<size_t>(carUpsellNo)) : "";
}

void OWTestDriveView::SetView(int orderPosition, const std::string& carName, bool packOwned) {
    // The picture is hidden and the spinner shown before anything loads, so that the last car's
    // picture never stands under the new title. ShowPicture reverses both.
    if (carImage) carImage->Self().SetActive(false);
    if (loadingImg) loadingImg->SetActive(true);
    carUpsellNo = orderPosition;
    currentCar =
        CarDynamicData::carDynamicData ? CarDynamicData::carDynamicData->GetCarProperties(carName, true) : nullptr;
    if (carTitle) carTitle->text = currentCar ? currentCar->title : "";
    if (currentCar && currentCar->isAssetBundle) {
        AssetBundleDownloadManager::LoadCarImage(currentCar->_CarName,
                                                 {*this, [this](const std::string& sprite) { ShowPicture(sprite); }});
    } else if (currentCar) {
        const std::string sprite = CarImagePath(currentCar->_CarName);
        // The load only tests that the picture exists; if it does not, the spinner stays.
        if (assets::Load<Texture>(sprite)) ShowPicture(sprite);
    }
    if (testDriveBtn) {
        if (auto* button = testDriveBtn->Get<ui::Button>()) button->interactable = true;
        testDriveBtn->SetActive(true);
    }
    if (onlyDriveBtn) onlyDriveBtn->SetActive(packOwned);
}

void OWTestDriveView::ShowPicture(const std::string& sprite) {
    if (!carImage) return;
    carImage->sprite = sprite;
    carImage->Self().SetActive(true);
    if (loadingImg) loadingImg->SetActive(false);
}

// Puts the card back to waiting, with no buttons, but keeps its car and position. A newly built
// card starts this way until SetView fills it.
void OWTestDriveView::SetClose() {
    if (testDriveBtn) testDriveBtn->SetActive(false);
    if (onlyDriveBtn) onlyDriveBtn->SetActive(false);
    if (carImage) carImage->Self().SetActive(false);
    if (loadingImg) loadingImg->SetActive(true);
}

void OWTestDriveView::WatchTestDriveVideo() {
    // In other modes the placement keeps whatever it held before, which may be empty; the
    // callbacks below then report nothing.
    if (curMode == ChapterMode::FREE) {
        placementID = LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::LA
                          ? RewardedPlacements::test_drive_ow_la_city_ingame
                          : RewardedPlacements::test_drive_ow_dc_city_ingame;
    }
    // The callbacks run later and take this copy, so they name the placement of this request even
    // if the member has changed by then.
    const std::string placement = placementID;
    // The cards share these events. Without the clearing, a subscription left by an earlier
    // request, on this card or another, would fire too and claim a second drive for one video.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    VNLAdHelper::OnRewardedVideo_NoAds.Add(*this, [placement] {
        if (!placement.empty()) VNLFirebaseEventsManager::DisplayNoAdsEvent(placement);
    });
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(*this, [placement] {
        if (!placement.empty()) VNLFirebaseEventsManager::DisplayNoInternetPopupEvent(placement);
    });
    VNLAdHelper::OnRewardedVideoWatched_Closed_Adtype.Add(*this, [this](AdType type) {
        // Counted before the claim, because the claim ends in SendUnlockEvents, which asks
        // ActionWord about the same OW_TestDrive_AdFill.
        multiplier_rewards::CountClaim(OW_TestDrive_AdFill, {0, 0}, type);
        OnVideoRewardClaim();
    });
    VNLAdHelper::ShowRewardedVideo(placementID);
}

void OWTestDriveView::OnVideoRewardClaim() {
    TestDriveUIManager* manager = TestDriveUIManager::Instance.Get();
    GameManager* level = GameManager::Current();
    // Checked before this method changes anything, so a refused claim leaves the road, the list
    // and the car's video counts as they were.
    if (!currentCar || !manager || !level) return LogError("Test drive: no car, list or level to drive it in");
    eGameOverCarUpsellStatus = Status::TestDriveShownInterest;
    if (level->myCar) level->myCar->SetHeadLights(VehicleControl::HeadlightStatus::Off);
    if (const auto hud = UIManager::ui()) hud->UpdateHeadlightButton(kLightsOffButton);
    // The cameras stay off while the cars change, and come on again below once the top view has
    // been chosen.
    if (const auto rig = MyCarCamera::instance) rig->ToggleCameraStates(false);

    const Object* spawn = manager->testCarSpawnPoint.Get();
    // The marker's spawn point comes first, then the place of the present car, and the default
    // pose only when there is neither.
    const Pose pose = spawn ? spawn->WorldPose() : level->myCar ? level->myCar->Self().WorldPose() : Pose{};
    level->testCarOnTheRoad = currentCar->_CarName;
    level->InstantiateCarAt(*currentCar, pose.position, pose.rotation);
    if (const auto rig = MyCarCamera::instance) {
        rig->ChangeCamera(CarViews::TOP, false, false);
        rig->ToggleCameraStates(true);
    }

    lastTestDroveGameOverCarUpsellStatus = Status::TestDriveNowButtonShownInterest;
    lastTestDroveGameOverCarUpsellOrderCounterRight = carUpsellNo;
    // Cleared before UnlockTestDriveByAds, which sets the status again when the last owed video is
    // counted; clearing it afterwards would wipe that out.
    eGameOverCarUpsellStatus = Status::None;
    manager->Close(false);
    level->LoadTrafficForEvents();
    UnlockTestDriveByAds();
    manager->Start(RestartGuidanceLater());
    TestDriveUIManager::OnTestDriveWatched.Raise();
    manager->SendPopupEvent("tap", "testdrive");
    // SendUnlockEvents reads this global as its source type. It names the marker's icon for that
    // one call and is then left at the upsell word for later events.
    openworldEventsLevelSource = "ingame_marker_" + manager->GetMarketIconName();
    SendUnlockEvents();
    openworldEventsLevelSource = "ingame_upsell_test_drive";
}

void OWTestDriveView::SendUnlockEvents() const {
    AnalyticsEvent event("unlock_item");
    event.Add("content_name", GetTheCurrentModeStringForFirebaseEvents())
        .Add("event_name", GetOWActiveEventName())
        .Add("city_name", play_context::CityName())
        .Add("event_level_no", EventLevelNumber())
        .Add("type", placementID)
        .Add("item_name", GetTestCarName())
        .Add("item_type", "test_drive")
        .Add("action", multiplier_rewards::ActionWord(OW_TestDrive_AdFill))
        .Add("source", levelFromSource)
        .Add("source_type", openworldEventsLevelSource);
    event.Send();
    // The same fields go out again under a second name, so a field added above reaches both
    // events.
    event.SendAs("unlock_item_attempt");
}

void OWTestDriveView::UnlockTestDriveByAds() {
    if (!currentCar || currentCar->_CarName.empty()) return;
    const std::string name = currentCar->_CarName;
    const int owed = currentCar->TestDriveVideosLeft();
    // With nothing owed the method ends here, so the count toward owning the car is not lowered
    // either.
    if (owed < 1) return;
    prefs::SetInt(name + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT, owed - 1);
    prefs::Save();
    CarUnlockByVideoAdsDecrease();
    // Works from the count read before the write: 3 owed stores 2 and ends, while 1 owed stores 0
    // and makes this the current car.
    if (owed - 1 == 0) {
        CurrentCar = name;
        prefs::Save();
        eGameOverCarUpsellStatus = Status::TestDriveNowButtonShownInterest;
    }
}

// Needs a currentCar, which its caller has checked. From 5 owed it just stores 4; from 1 it
// unlocks the car and then stores 0.
void OWTestDriveView::CarUnlockByVideoAdsDecrease() {
    const std::string name = currentCar->_CarName;
    const int owed = currentCar->UnlockVideosLeft();
    if (owed < 1) return;
    if (owed == 1) {
        prefs::Delete(name + "_Unlock_AdFill");
        // The loaded record is changed as well as the stored values, so that code holding it sees
        // the car as unlocked at once, with no way of unlocking left on offer.
        if (const CarRecord record = CarDynamicData::Find(name)) {
            record->_IsCarUnlocked = true;
            record->_UnlockByCoin = record->_UnlockByAds = record->_UnlockByIAP = false;
        }
        UnlockCar(name);
    }
    prefs::SetInt(name + KEY_NOADSWATCHED, owed - 1);
    prefs::Save();
}
