/*
 * Runs the screen after a lost challenge. `Show` takes the event, fills the retry side and the
 * offer side, puts the offered car on its stage and reports the loss. The car may arrive later
 * through a callback, so the number in `showing` is raised at each showing and again when a way
 * out is taken, which marks older requests as outdated. Retrying, driving another car or watching
 * a video restarts or continues the event behind a cover, and the panel is hidden after a delay.
 * The analytics source is a shared text that changes on the way, so its place among the reports
 * matters.
 */
#include "game/events/screens/open_world_event_lose_screen.h"

#include <algorithm>

#include "engine/animation/camera/virtual_camera.h"
#include "engine/audio/audio_source.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/challenge_events.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/play_sources.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/upsell.h"
#include "game/customisation/car_customisation.h"
#include "game/device/audio_manager.h"
#include "game/events/hud/events_hud_manager.h"
#include "game/events/library/event_screens.h"
#include "game/events/screens/event_kind.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/events/screens/screen_steps.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/event_handler.h"
#include "game/upsell/car_upsell_system.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/respawn/safe_point_respawn.h"
#include "game/vehicle/spawning/instantiate_vehicle.h"

using namespace VNLGameConstants;
using namespace event_screens;

namespace {

constexpr float kHideAfterRetry = 1.5f;  ///< Seconds, behind the loading cover.
// Shorter than after a retry, as no run is started again on the way back to the city.
constexpr float kHideAfterLeaving = 1.0f;
constexpr float kCarScreenX = 0.68f;  ///< Where across the picture the offered car stands, from the left.
constexpr float kWiderView = 14;      ///< Degrees added to the stage camera's view, to show the car whole.

/// The texts of the left panel and of the offer, by kind.
struct LoseTexts {
    // The fields hold localisation keys that are translated at each showing. `TextsOf` fills them
    // by position, so a field that is moved or added here must be moved or added in all three
    // tables.
    const char* title;
    const char* reasonTitle;
    const char* description;
    const char* retry;
    const char* offerTitle;
    const char* videoButton;
};

// Picks the table of the kind. Every kind but speed control and valet parking gets the stunt
// table, `Other` included, so both callers turn `Other` away first. The tables are static, which
// keeps the returned reference valid.
const LoseTexts& TextsOf(ChallengeKind kind) {
    static const LoseTexts speed{"SpeedControlEvent.Lose.Header",          "SpeedControlEvent.Lose.TitleLeft",
                                 "SpeedControlEvent.Lose.DescriptionLeft", "SpeedControlEvent.Lose.onemoreTry",
                                 "SpeedControlEvent.Lose.TitleRight",      "Events.LoseScreenm.LetsTryIt"};
    static const LoseTexts valet{"EventLoseScreen.CarDamaged.Header",   "EventLoseScreen.CarDamaged.Title",
                                 "EventLoseScreen.Careful.Text",        "EventLoseScreen.Tryagain.Text",
                                 "EventLoseScreen.VPEvent.Title.Right", "EventLoseScreen.RepairNow.Text"};
    static const LoseTexts stunt{"StuntsEvent.Lose.Title",       "StuntsEvent.Lose.Left.Title",
                                 "EventLoseScreen.Careful.Text", "EventLoseScreen.Tryagain.Text",
                                 "StuntsEvent.Lose.Right.Title", "Events.LoseScreenm.LetsTryIt"};
    return kind == ChallengeKind::SpeedControl ? speed : kind == ChallengeKind::ValetParking ? valet : stunt;
}

// Leaves a label that is not set alone, so callers need no check of their own.
void Write(const Ref<ui::Text>& label, std::string words) {
    if (label) label->text = std::move(words);
}

// The default covers stunts and also `Other`, because `Retry` and `BackToOpenWorld` ask for a
// placement without checking the kind.
const char* RevivePlacement(ChallengeKind kind) {
    switch (kind) {
        case ChallengeKind::SpeedControl: return "int_ow_la_speed_revive";
        case ChallengeKind::ValetParking: return "int_ow_la_vallet_revive";
        default: return "int_ow_la_extreme_revive";
    }
}

// Speed control has one reason whatever the flag says. For the other kinds the shared
// `gameOverByPedestrian` decides, so it must still describe the lost run when this is called.
std::string LoseReason(ChallengeKind kind) {
    if (kind == ChallengeKind::SpeedControl) return "slow_speed";
    return gameOverByPedestrian ? "lose_by_pedestrian" : "lose_by_health";
}

// Names a stored pair of counts for a car: first the rewarded videos, then the other ads shown in
// their place. `VideoWatched` adds to it, and `RetryWithNewCar` reads and deletes it.
std::string AdFillKey(const std::string& car) {
    return car + "_OW_Event_TestDrive_AdFill";
}

// Names the number of videos still owed for a car. Where nothing is stored, the readers below take
// the car's full `_TestDriveAdsValue`.
std::string OwedVideosKey(const std::string& car) {
    return car + "_testDriveUnlockWatchAdsCount";
}

/// The head of the lose screen's tap reports: "content_name", "city_name", the level under `levelWord`, "event_name",
/// and from a marker (stunts at a retry excepted) "marker_no" and "marker_name", valet parking also "scene_to_load".
void AddTapHead(AnalyticsEvent& report, const BaseEvent& event, const char* levelWord, bool stuntMarkers = true) {
    const ChallengeKind kind = KindOf(&event);
    report.Mode().City().Add(levelWord, event._eventData.eventId).Add("event_name", KindWord(kind));
    // An event started from the list has no marker on the map to report. The level word differs by
    // caller: the retries use "level", the other ways out "event_level_no".
    if (event.playedFromMenu || (kind == ChallengeKind::Stunt && !stuntMarkers)) return;
    report.Add("marker_no", event._eventData.markerNumber).Add("marker_name", event._eventData.MarkerName);
    if (kind == ChallengeKind::ValetParking) report.Add("scene_to_load", event._eventData.sceneToload);
}

// Valet parking reports under another name because its screen can also revive the run: the repair
// continues it where it stopped.
const char* TapEventName(ChallengeKind kind) {
    return kind == ChallengeKind::ValetParking ? "display_revive_popup" : "display_level_lose_screen";
}

OpenWorldEventsUIManager* Hub() {
    return OpenWorldEventsUIManager::instance.Get();
}

/// The hub's pending panels stop, its next-challenge panel goes and its loading cover comes.
void HubCoversTheScreen() {
    OpenWorldEventsUIManager* hub = Hub();
    if (!hub) return;
    // Stopped before the panel is hidden, since a routine still waiting could bring the panel back
    // over the cover.
    hub->StopAllRoutines();
    hub->DisableNextChallengePanel();
    SetShown(hub->LoadingPanel, true);
}

}  // namespace

// Passes the opposite of the flag that `Show` passes, as `HideLosePanel` does, so the sound
// setting is put back even when the screen is disabled in some other way.
void OpenWorldEventLoseScreen::OnDisable() {
    if (AudioManager::aud) AudioManager::aud->MuteSfx(true);
}

// The order matters. The event is stored first because every later step asks for its kind. The
// showing number is raised before the car is requested, so that the request carries the new
// number. The loss is reported last, because the report names the car chosen by `SetupRightPanel`.
void OpenWorldEventLoseScreen::Show(BaseEvent& baseEvent) {
    currentEvent = baseEvent;
    ++showing;
    ShowDrivingControls(false);
    HideMap();
    SetShown(thisPanel, true);
    SetShown(bgImage, false);
    ToggleButtons(true);
    SetupLeftPanel();
    SetupRightPanel();
    if (AudioManager::aud) AudioManager::aud->MuteSfx(false);
    ReportLoss();
}

// Off as soon as a retry begins, because the panel stays up for another 1.5 seconds behind the
// cover and a second tap would start the event again. `Show` turns the buttons on for the next
// loss.
void OpenWorldEventLoseScreen::ToggleButtons(bool flag) {
    for (const Ref<ui::Button>& button : {retryButton, videoRetryButton, driveNowButton}) {
        if (button) button->interactable = flag;
    }
}

void OpenWorldEventLoseScreen::SetupLeftPanel() {
    // The same screen serves every loss, so what an earlier stunt has switched is first put back.
    // Without this a speed control loss after a stunt would show no description.
    SetShown(LoaseImage, true);
    SetShown(LoaseDescriptionText, true);
    SetShown(stuntsImage, false);
    const ChallengeKind kind = KindOf(currentEvent.Get());
    if (kind == ChallengeKind::Other) return;
    const LoseTexts& texts = TextsOf(kind);
    Write(titleText, Tr(texts.title));
    Write(LoseReasonTitleText, Tr(texts.reasonTitle));
    Write(LoaseDescriptionText, Tr(texts.description));
    Write(oneMoreTryButtonText, Tr(texts.retry));
    // One picture stands for speed control and valet parking; it shows the reason of each.
    if (LoaseImage)
        LoaseImage->sprite = kind == ChallengeKind::ValetParking ? "hud/revive_damage_1" : "events/lose_speed";
    // A stunt has its own picture in the same frame and goes without the description, although the
    // text was written above.
    if (kind == ChallengeKind::Stunt) {
        SetShown(LoaseImage, false);
        SetShown(LoaseDescriptionText, false);
        SetShown(stuntsImage, true);
    }
}

void OpenWorldEventLoseScreen::SetupRightPanel() {
    // The old car has to go first, since `SetupCarPanel` asks for a new one only while `Car` is
    // empty.
    DestroyDisplayCar();
    const ChallengeKind kind = KindOf(currentEvent.Get());
    if (kind == ChallengeKind::Other) return;
    const LoseTexts& texts = TextsOf(kind);
    const bool upper = kind == ChallengeKind::Stunt;
    Write(carupsellTitleText, upper ? text::Upper(Tr(texts.offerTitle)) : Tr(texts.offerTitle));
    Write(watchVideoButtonText, upper ? text::Upper(Tr(texts.videoButton)) : Tr(texts.videoButton));
    // The interest is cleared before the upsell state is updated, so that the update already sees
    // it cleared. Valet parking skips the update, because it shows the event's own car and not one
    // from the upsell order.
    if (kind == ChallengeKind::SpeedControl) CarUpsellSystem::isInterestShownInCarUpsell = false;
    if (kind != ChallengeKind::ValetParking) CarUpsellSystem::UpdateCarUpsellState();
    SetupCarPanel();
}

void OpenWorldEventLoseScreen::SetupCarPanel() {
    LogInfo("CAR UPSELL--> Setting up Car Panel");
    InGameCamera(false);
    // The stage's car is seen through the upsell camera; until a car still loading arrives, the events camera keeps
    // the player's car in view.
    if (Car) EventsCameraStatic::ToggleEventsCamera(false);
    SetShown(carSetup, true);
    const ChallengeKind kind = KindOf(currentEvent.Get());
    if (kind == ChallengeKind::ValetParking) {
        const auto& valet = static_cast<const ValetParkingEvent&>(*currentEvent);
        // For a repair the car on show is the one of the event: the car noted on the event or, if
        // that is empty, the one its data names.
        CarToShow = valet.car.empty() ? valet.data.carNameToLoad : valet.car;
    } else if (kind != ChallengeKind::Other) {
        // Relies on `SetupRightPanel` having updated the upsell state just before.
        CarToShow = CarUpsellSystem::GetCarToShow();
    }
    LogInfo("Car to Show " + CarToShow);
    if (!Car && CarSpawner) {
        // A downloaded car may arrive after the screen has gone; the showing it was asked for tells it so.
        const int askedFor = showing;
        // Example: the car is asked for in showing 3 and the player retries, which makes the
        // number 4. When the car arrives, 3 no longer matches and it is destroyed instead of
        // appearing on a stage that has been left.
        CarSpawner->InstantiateVehiclePrefab(CarToShow, {*this, [this, askedFor](Object& arrived) {
                                                             if (askedFor != showing || !IsShowing()) {
                                                                 Destroy(arrived);
                                                                 return;
                                                             }
                                                             OnDisplayCarArrived(arrived);
                                                         }});
    }
    // `car` is the record of the offered car, while `Car` is its model on the stage. The name can
    // thus be written at once, before the model has loaded, and the record stays usable after the
    // model is destroyed. An unknown name gives no record: the label stays blank and the video
    // button does nothing.
    car = CarRecordOf(CarToShow);
    Write(offeredCarName, car ? car->title : "");
    CarUpsellSystem::Car_UpsellState_UpsellCounter_UpdateLogic(car.get());
    UpdateCarUpsellDisplayUI();
    if (CarCameraSystem::instance) CarCameraSystem::instance->EnableUpsellCam();
}

void OpenWorldEventLoseScreen::UpdateCarUpsellDisplayUI() {
    // Both panels are hidden first, so at most one of them is up afterwards.
    SetShown(TestDrivePanel, false);
    SetShown(UnlockedCarPanel, false);
    switch (KindOf(currentEvent.Get())) {
        case ChallengeKind::ValetParking: SetShown(TestDrivePanel, true); break;
        case ChallengeKind::SpeedControl:
        case ChallengeKind::Stunt: {
            // Ownership is read from the stored unlock flag under the car's name. Without a record
            // the car counts as not owned, and the video is offered.
            const bool owned = car && prefs::GetBool(KEY_ISCARUNLOCKED + car->_CarName, false);
            SetShown(owned ? UnlockedCarPanel : TestDrivePanel, true);
            break;
        }
        case ChallengeKind::Other: break;
    }
}

void OpenWorldEventLoseScreen::OnDisplayCarArrived(Object& arrived) {
    // Stored before anything else, so that `DestroyDisplayCar` can find the car from here on.
    Car = arrived;
    // The model is an ordinary drivable car, so its lights, engine and sounds are switched off to
    // make it an exhibit.
    if (auto* control = arrived.Get<MyCarControl>()) {
        control->Headlights(false);
        control->SetCarForUpsell();
        control->StopVehicle();
    }
    for (AudioSource* sound : arrived.GetAllInChildren<AudioSource>(true)) sound->SetEnabled(false);
    if (auto* customisation = arrived.Get<CarCustomisation>())
        Start(&OpenWorldEventLoseScreen::SetVehicleAtlas, Ref<Cars>(arrived.Get<Cars>()),
              Ref<CarCustomisation>(customisation));
    // The showroom car stands empty.
    if (Object* interior = arrived.FindDescendant("Interior")) interior->SetActive(false);
    // Framed whole in the room between the two panels.
    if (CarCameraSystem* cameras = arrived.GetInChildren<CarCameraSystem>(true); cameras && cameras->UpsellCam) {
        if (cameras->UpsellCam->aim) cameras->UpsellCam->aim->screen.x = kCarScreenX;
        // Added to the view the car's own camera comes with, so 40 degrees would become 54. It
        // happens once for each arrived car, so the additions do not pile up.
        cameras->UpsellCam->fieldOfView += kWiderView;
        // The stage stands far from the course: a blend there would sweep over empty country first.
        cameras->UpsellCam->blendTime = 0;
    }
    // `SetupCarPanel` left the events camera on while there was no car to show; now the upsell
    // camera can take over.
    EventsCameraStatic::ToggleEventsCamera(false);
    // Asked for again, because the call in `SetupCarPanel` may have come before this car and its
    // cameras existed.
    if (CarCameraSystem::instance) CarCameraSystem::instance->EnableUpsellCam();
}

Routine OpenWorldEventLoseScreen::SetVehicleAtlas(Ref<Cars> CarScript, Ref<CarCustomisation> carCustomisation) {
    // The car can be destroyed during this wait, for example by a quick retry. That is why the
    // routine holds references and checks both of them again afterwards.
    co_await Seconds(0.3f);
    // The customisation takes the upsell atlas of the car it belongs to, which is `CarScript`'s.
    if (CarScript && carCustomisation) carCustomisation->SetAtlasMaterial();
}

// May be called with no car on the stage. The reference is cleared at once and does not wait for
// the object to go, so a new car can be requested in the same frame.
void OpenWorldEventLoseScreen::DestroyDisplayCar() {
    if (Car) Destroy(*Car);
    Car = nullptr;
}

// Clears the car's stored flag and sets its stored ad counter back to the full number. This
// counter is not the one under `OwedVideosKey`, which `TestDriveCar` clears by itself.
void OpenWorldEventLoseScreen::ResetTestDriveValues() {
    if (!car) return;
    prefs::SetBool("_TDU" + car->_CarName, false);
    prefs::SetInt(car->_CarName + "_NoTestDriveAdsWatched", car->_TestDriveAdsValue);
}

void OpenWorldEventLoseScreen::WatchAdForTestDrive() {
    if (!car) return;
    LogInfo("CAR UPSELL--> TEST DRIVING ---> Watch video for car test drive " + car->_CarName);
    const ChallengeKind kind = KindOf(currentEvent.Get());
    // The placement is kept in a field because `RetryWithNewCar` reports it after the video. In
    // free drive valet parking has a placement of its own; for the rest the last map decides, and
    // every map but LA takes the second city's name.
    if (curMode == ChapterMode::FREE) {
        placementID = kind == ChallengeKind::ValetParking                             ? "rv_valet_parking_revive"
                      : LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::LA ? "test_drive_ow_la_city"
                                                                                      : "test_drive_ow_dc_city";
    } else {
        placementID = "test_drive_chapter";
    }
    // Handlers left from an earlier video would otherwise fire as well and grant their reward a
    // second time. Both handlers are added before the video is shown, so that no answer is missed.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    VNLAdHelper::OnRewardedVideoWatched.Add(*this, &OpenWorldEventLoseScreen::VideoWatched);
    // The handler keeps its own copy, so the report names the placement that was asked for even if
    // the field has changed by then.
    const std::string placement = placementID;
    VNLAdHelper::OnRewardedVideo_NoAds.Add(*this,
                                           [placement] { VNLFirebaseEventsManager::DisplayNoAdsEvent(placement); });
    VNLAdHelper::ShowRewardedVideo(placementID);
    openworldEventsLevelSource = VNLFirebaseEventsManager::GetOwEventName() + "_Test_drive";
}

void OpenWorldEventLoseScreen::VideoWatched(AdType type) {
    // The answer can come after the screen has been left, and then there is nothing to unlock.
    if (!car || !IsShowing()) return;
    std::vector<int> fill = prefs::GetIntArray(AdFillKey(car->_CarName));
    // With no full pair stored, the counts begin with the videos already paid. With 3 needed and 2
    // still owed the pair starts as 1 and 0, and a rewarded video makes it 2 and 0.
    if (fill.size() < 2) {
        const int owed = prefs::GetInt(OwedVideosKey(car->_CarName), car->_TestDriveAdsValue);
        fill = {car->_TestDriveAdsValue - owed, 0};
    }
    ++fill.at(type == AdType::Rewarded_Video ? 0 : 1);
    prefs::SetIntArray(AdFillKey(car->_CarName), fill);
    // The test drive follows directly on the counted ad, with no further check of how many are
    // owed.
    TestDriveCar();
}

// The last step of leaving: the panel and the hub's cover go together, so the road appears in one
// change. The ways out that restart or return to the city run it after a delay; `Nextchallenge`
// runs it at once.
void OpenWorldEventLoseScreen::HideLosePanel() {
    SetShown(thisPanel, false);
    if (Hub()) SetShown(Hub()->LoadingPanel, false);
    if (AudioManager::aud) AudioManager::aud->MuteSfx(true);
}

void OpenWorldEventLoseScreen::TestDriveCar() {
    ResetTestDriveValues();
    // Runs before the owed videos are cleared below, because its report works out the number of
    // the video from them.
    RetryWithNewCar();
    LogError(
        Format("CarToShow:: {0}, CarUpsellOrderCounter: {1}", CarToShow, CarUpsellSystem::CarUpsellOrderCounter()));
    const auto& order = GameOverCarUpsellOrder;
    // Compared in upper case on both sides, so a different spelling of the same name still
    // matches. A car in third place gives position 2, a car not in the list gives -1.
    const auto found = std::ranges::find_if(
        order, [this](const std::string& name) { return text::Upper(name) == text::Upper(CarToShow); });
    const int position = found == order.end() ? -1 : static_cast<int>(found - order.begin());
    LogError(Format("carIndexx?? {0}", position));
    if (position < 0) return;
    // Reached only by a car in the order: the counter is moved to its place, the interest is noted
    // and its owed videos are set to zero.
    GameOverScreenCarUpsellOrderCounterRight = position;
    eGameOverCarUpsellStatus = GameOverCarUpsellStatusEnum::TestDriveNowButtonShownInterest;
    prefs::SetInt(OwedVideosKey(CarToShow), 0);
}

void OpenWorldEventLoseScreen::TryToSpawnTestedCar() {
    // A plain retry brings back the car last lent for an event. If none is stored, or it is the
    // current car anyway, the current one is put on the road.
    const std::string lent = GetOpenWorldEventTestCar.Get();
    PutCarOnRoad(lent.empty() || lent == CurrentCar.Get() ? CurrentCar.Get() : lent);
}

/// The lent car follows the player's choices: from now on it is the car just made current. Otherwise the car stored
/// at the last abort, which is no longer current, would come back on the next plain retry.
void OpenWorldEventLoseScreen::DriveNow() {
    HubCoversTheScreen();
    SetShown(bgImage, true);
    ToggleButtons(false);
    SetShown(carSetup, false);
    // The choice is stored and the car put on the road before the event is retried, so that the
    // new run starts in the right car.
    CurrentCar = CarToShow;
    SetOpenWorldEventTestCar(CarToShow);
    if (car) PutCarOnRoad(car->_CarName);
    if (BaseEvent* event = EventHandler::Registered()) event->Retry();
    InGameCamera(true);
    After(kHideAfterRetry, &OpenWorldEventLoseScreen::HideLosePanel);
    if (Hub()) Hub()->nextChallengeBtnSource = "try_another_challenge";
    // Raised before the model is destroyed: if the car is still loading there is nothing to
    // destroy yet, and only the new number makes its arrival be thrown away.
    ++showing;
    DestroyDisplayCar();
}

void OpenWorldEventLoseScreen::SetLevelFromSource() {
    openworldEventsLevelSource = "lose";
}

/// What every way out does first: the screen stops answering, the stage goes and the loading cover comes. `note`
/// is logged before the stage goes.
void OpenWorldEventLoseScreen::BeginLeaving(const char* note) {
    // Neither raises `showing` nor destroys the car. The callers do both at their end, after the
    // event has been restarted and reported.
    HubCoversTheScreen();
    SetShown(bgImage, true);
    ToggleButtons(false);
    if (note) LogInfo(note);
    SetShown(carSetup, false);
}

// The plain retry, in the car the player already has or was last lent. The event that is restarted
// is the registered one, while the kind comes from the event this screen was shown for.
void OpenWorldEventLoseScreen::Retry() {
    BeginLeaving("retry 1");
    const ChallengeKind kind = KindOf(currentEvent.Get());
    OfferInterstitial(RevivePlacement(kind), "replay");
    InGameCamera(true);
    // Set before the restart because `ReportRestart` copies it as the source of the new run. The
    // last line of this method replaces it with a text that names the event, for the reports that
    // follow later.
    openworldEventsLevelSource = "lose_levelend_retry";
    BaseEvent* event = EventHandler::Registered();
    if (kind != ChallengeKind::Other && event) {
        LogInfo("retry 2");
        // The reports name the car the lost run was driven with, looked up before another car is put back.
        const auto eventCar = CarRecordOf(currentCarSelectedForEvent);
        const auto hud = UIManager::ui();
        if (hud && kind != ChallengeKind::SpeedControl) hud->ResetSeatBelt();
        // Valet parking is left out here, as that event names its own car to load.
        if (kind != ChallengeKind::ValetParking) {
            if (useLastTestDrivedCar) {
                TryToSpawnTestedCar();
            } else {
                PutCarOnRoad(CurrentCar.Get());
            }
        }
        // Comes after the car has been put on the road, so the run starts with it, and before the
        // restart is reported.
        event->Retry();
        if (kind != ChallengeKind::ValetParking) ReportRestart(*event, eventCar.get());
        AnalyticsEvent report(TapEventName(kind));
        AddTapHead(report, *event, "level", false);
        AddCar(report, eventCar.get());
        report.Add("button_name", "try_again_button").Add("action", "tap").Send();
        if (kind == ChallengeKind::ValetParking) ValetLevelEnd("valet_parking_lose_retry", eventCar.get());
    }
    // The panel stays up behind the cover for this long, which hides the change of car and camera.
    After(kHideAfterRetry, &OpenWorldEventLoseScreen::HideLosePanel);
    ++showing;
    DestroyDisplayCar();
    openworldEventsLevelSource = VNLFirebaseEventsManager::GetOwEventName() + "_lose_retry";
}

// What a watched video buys. For valet parking it is a repair, and the same run goes on. For speed
// control and stunts it is the loan of the offered car and a new run. The unlock reports for both
// are sent from here.
void OpenWorldEventLoseScreen::RetryWithNewCar() {
    BeginLeaving();
    const ChallengeKind kind = KindOf(currentEvent.Get());
    std::string endReason;
    BaseEvent* event = EventHandler::Registered();
    if (kind == ChallengeKind::ValetParking) {
        // The repair: the car goes back to the last safe point with the one life the event gives it, and the event
        // goes on where it was.
        if (GameManager* level = GameManager::Current()) level->currentDamage = 1;
        if (const auto hud = UIManager::ui()) hud->UpdateDamage();
        // An event is driven in its city, whose safe points the city's respawner records.
        if (OWSafePointRespawn::instance) OWSafePointRespawn::instance->RespawnCar();
        ShowPickupPoints(false);
        // The run goes on without a retry, so nothing else brings the driving controls back.
        ShowDrivingControls(true);
        openworldEventsLevelSource = "lose_levelend_replay_fix_now";
        endReason = LoseReason(kind);
    } else if (kind != ChallengeKind::Other && car) {
        LogInfo(kind == ChallengeKind::SpeedControl ? "retry 2" : "Try new car");
        // Remembered as the lent car, so that a later plain retry can bring it back through
        // `TryToSpawnTestedCar`.
        SetOpenWorldEventTestCar(car->_CarName);
        PutCarOnRoad(car->_CarName);
        if (event) event->Retry();
        openworldEventsLevelSource = "lose_levelend_replay_with_fast_car";
        // A stunt leaves the reason empty; valet parking has set its own above.
        if (kind == ChallengeKind::SpeedControl) endReason = "slow_speed";
    }
    if (kind != ChallengeKind::Other && event) {
        AnalyticsEvent report(TapEventName(kind));
        AddTapHead(report, *event, "level");
        AddCar(report, car.get(), 0);
        report
            .Add("button_name",
                 kind == ChallengeKind::SpeedControl ? "lets_try_it_video_button" : "fix_now_video_button")
            .Source()
            .SourceType()
            .Add("action", "tap")
            .Send();
    }
    if (car) {
        // Read and then deleted, so that the count for the next test drive begins anew.
        const std::vector<int> fill = prefs::GetIntArray(AdFillKey(car->_CarName));
        prefs::Delete(AdFillKey(car->_CarName));
        const int rewarded = fill.size() > 0 ? fill[0] : 0;
        const int others = fill.size() > 1 ? fill[1] : 0;
        // Tells how the reward was earned. Counts of 2 and 0 give "video", 0 and 1 give
        // "rv_to_interstitials", 1 and 1 give "combine". A missing pair counts as zeros and gives
        // "video".
        const std::string action = others <= 0 ? "video" : rewarded <= 0 ? "rv_to_interstitials" : "combine";
        const int owed = prefs::GetInt(OwedVideosKey(car->_CarName), car->_TestDriveAdsValue);
        UnlockedItem item;
        item.item_type = kind == ChallengeKind::ValetParking ? "revive" : "test_drive";
        item.source = "revive_screen";
        item.item_category = CurrentCarCategory.Get();
        item.item_name = car->_CarName;
        item.item_no = std::to_string(Last_Current_Index.Get() + 1);
        item.type = placementID;
        item.type_old = VNLFirebaseEventsManager::GetPlacementIdType();
        // The number of the video just watched, counting from one: with 3 needed and 2 still owed
        // it is 3 - 2 + 1 = 2. The index above is raised by one for the same reason, as it counts
        // from zero.
        item.count = std::to_string(car->_TestDriveAdsValue - owed + 1);
        item.action = action;
        item.endReason = endReason;
        VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(item);
        VNLFirebaseEventsManager::UnlockItemFirebaseEvent(item);
        // A test drive is reported once more as an attempt to unlock the car itself. The filled
        // item is used again, so only the fields that differ are changed; a repair offers no car
        // and skips this.
        if (kind != ChallengeKind::ValetParking) {
            item.item_type = "car";
            item.type_old = "car_video_revive_" + VNLFirebaseEventsManager::GetOwEventName();
            item.endReason.clear();
            VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(item);
        }
    }
    InGameCamera(true);
    After(kHideAfterRetry, &OpenWorldEventLoseScreen::HideLosePanel);
    ++showing;
    DestroyDisplayCar();
}

// Gives the event up and returns to free driving. The pickup points, the driving controls and the
// traffic, which the event did without, are brought back here because no new run will do it.
void OpenWorldEventLoseScreen::BackToOpenWorld() {
    ++showing;
    DestroyDisplayCar();
    SetShown(carSetup, false);
    SetShown(bgImage, true);
    if (Hub()) SetShown(Hub()->LoadingPanel, true);
    After(kHideAfterLeaving, &OpenWorldEventLoseScreen::HideLosePanel);
    const ChallengeKind kind = KindOf(currentEvent.Get());
    OfferInterstitial(RevivePlacement(kind), "back_to_ow");
    InGameCamera(true);
    ShowPickupPoints(true);
    ShowDrivingControls(true);
    if (EventsHUDManager::Instance) EventsHUDManager::Instance->ShowOWForceSpawnButton();
    if (kind == ChallengeKind::ValetParking || kind == ChallengeKind::Stunt) {
        const std::string& scene = currentEvent->_eventData.sceneToload;
        if (kind == ChallengeKind::Stunt) LogError("SceneToUnload" + scene);
        // Only valet parking and stunts bring a scene of their own. An empty name or a scene that
        // is not loaded is passed over.
        if (!scene.empty() && scenes::IsLoaded(scene)) scenes::Unload(scene);
        if (kind == ChallengeKind::Stunt) EventScreens::showStuntsRespawnPanel(false);
    }
    ReportTap("back_to_open_world", "valet_parking_back_to_ow");
    // Changed only after the tap has been reported, so that a valet parking level end still
    // carries the source of the run that was lost.
    openworldEventsLevelSource = "lose_back_to_openworld_" + VNLFirebaseEventsManager::GetOwEventName();
    BringBackTraffic();
}

void OpenWorldEventLoseScreen::Nextchallenge() {
    ++showing;
    DestroyDisplayCar();
    SetShown(carSetup, false);
    // Hidden without a delay or cover of its own, unlike the other ways out. The driving controls
    // are not brought back here.
    HideLosePanel();
    InGameCamera(true);
    ShowPickupPoints(true);
    const ChallengeKind kind = KindOf(currentEvent.Get());
    if (kind == ChallengeKind::ValetParking) scenes::Unload(currentEvent->_eventData.sceneToload);
    ReportTap("try_another_challenge", "valet_parking_try_next_challenge");
}

/// The tap on a way out: the lose screen's report of the kind with the offered car, and for valet parking its
/// level end.
void OpenWorldEventLoseScreen::ReportTap(const std::string& button, const std::string& valetEndReason) const {
    const ChallengeKind kind = KindOf(currentEvent.Get());
    // The event must still be the one from `Show`. The car's record is used, which outlives the
    // model, so callers may destroy the model before reporting.
    if (!currentEvent || kind == ChallengeKind::Other) return;
    AnalyticsEvent report(TapEventName(kind));
    AddTapHead(report, *currentEvent, "event_level_no");
    AddCar(report, car.get(), 0);
    report.Add("button_name", button).Add("action", "tap").Send();
    if (kind == ChallengeKind::ValetParking) ValetLevelEnd(valetEndReason, car.get());
}

// Neither this nor `ValetLevelEnd` looks at the kind, so it has to be called for a valet parking
// loss only.
void OpenWorldEventLoseScreen::ValetParkingLevelEndFirebaseEvent() {
    ValetLevelEnd("valet_parking_lose_garage", car.get());
}

// The caller chooses the car to report: a plain retry passes the one the run was lost in, the
// other ways out the one on offer.
void OpenWorldEventLoseScreen::ValetLevelEnd(const std::string& endReason,
                                             const _DynamicCarProperties* reported) const {
    if (!currentEvent) return;
    const BaseEvent& event = *currentEvent;
    AnalyticsEvent report("end_level");
    report.DetailedMode().ChapterInfo().Source().SourceType().Add("end_reason", endReason);
    AddCar(report, reported);
    AddRecord(report, event, false);
    report.Controls().LevelTime("count_level_time").Send();
}

/// The start of the retried run, with the car it was lost in.
void OpenWorldEventLoseScreen::ReportRestart(const BaseEvent& event, const _DynamicCarProperties* eventCar) const {
    const ChallengeKind kind = KindOf(&event);
    // Only a speed control event started from a marker reports that marker. All other restarts
    // send 0 and no name.
    const bool speedMarker = kind == ChallengeKind::SpeedControl && !event.playedFromMenu;
    ChallengeReport report;
    report.eventName = KindWord(kind);
    report.event_level_no = event._eventData.eventId;
    if (eventCar) {
        report.itemName = eventCar->_CarName;
        // The garage number counts from zero and is reported from one, so the first car is sent as
        // 1. Without a record the car fields keep their defaults.
        report.itemNo = eventCar->_CarNumbInGarage + 1;
        report.itemCategory = ToLower(EnumName(eventCar->_CarCategory));
    }
    report.source = openworldEventsLevelSource;
    report.markerNo = speedMarker ? event._eventData.markerNumber : 0;
    if (speedMarker) report.markerName = event._eventData.MarkerName;
    // Valet parking never gets here, since `Retry` leaves it out, so whatever is not speed control
    // is a stunt.
    const std::string suffix =
        kind == ChallengeKind::SpeedControl ? "_SpeedControl" : std::string("_") + stuntsEventName;
    VNLFirebaseEventsManager::StartlevelOpenWorldEvents(suffix, event._eventData.eventId, event._eventData.rewardValue,
                                                        report);
}

// Sends up to three reports for a loss: the end of the level, its controls, and the showing of
// this screen. It must run after the offer has been set up, because the last one names the offered
// car.
void OpenWorldEventLoseScreen::ReportLoss() const {
    const ChallengeKind kind = KindOf(currentEvent.Get());
    if (kind == ChallengeKind::Other || !currentEvent) return;
    const BaseEvent& event = *currentEvent;
    const std::string reason = LoseReason(kind);
    const auto eventCar = CarRecordOf(currentCarSelectedForEvent);
    // A valet parking event started from the list sends only the last report; the first two are
    // skipped.
    const bool valetFromList = kind == ChallengeKind::ValetParking && event.playedFromMenu;
    if (!valetFromList) {
        AnalyticsEvent endLevel("end_level");
        endLevel.DetailedMode().ChapterInfo().Source().SourceType().Add("end_reason", reason);
        AddCar(endLevel, eventCar.get());
        AddRecord(endLevel, event, false);
        endLevel.Controls();
        if (kind == ChallengeKind::SpeedControl)
            endLevel.Add("damages", static_cast<const SpeedControlEvent&>(event).result.Damages);
        endLevel.LevelTime("count_level_time").Send();

        AnalyticsEvent controls("get_end_level_controls");
        // For a stunt the fields are written one by one from the event's own data, while the other
        // kinds use the common record.
        if (kind == ChallengeKind::Stunt) {
            const StuntEventData& data = static_cast<const StuntEvent&>(event).data;
            controls.Add("marker_no", data.markerNumber)
                .Add("marker_name", data.markerName())
                .Add("event_level_no", data.eventId)
                .Add("reward_value", data.rewardValue)
                .Add("road_sign_penalty", data.penalty())
                .Add("scene_to_load", data.sceneToload);
        } else {
            AddRecord(controls, event);
        }
        // The report is handed over by moving, so `controls` must not be used after this line.
        VNLFirebaseEventsManager::GetEndLevelControlsFirebaseEvent(reason, std::move(controls));
    }
    AnalyticsEvent shown(TapEventName(kind));
    shown.Mode().City().Add("level", event._eventData.eventId).Add("event_level_no", event._eventData.eventId);
    shown.Add("event_name", KindWord(kind));
    AddRecord(shown, event);
    if (kind != ChallengeKind::ValetParking) shown.Add("testdrive_car_shown", CarToShow);
    // From the list, valet parking names the car on show, which for this kind is the event's own
    // car. Otherwise it is the car the lost run was driven with.
    if (valetFromList) {
        AddCar(shown, car.get(), 0);
    } else {
        AddCar(shown, eventCar.get());
    }
    shown.Add("action", "shown").SourceType().Source().Send();
}
