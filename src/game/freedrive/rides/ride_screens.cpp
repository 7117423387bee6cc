/*
 * Runs the screens of a passenger ride: the offer, the result with its pay, the way on to the next
 * passenger, the banner during a ride and the entry from the event list. While the offer is open,
 * navigation updates draw a fare into MissionVariables::ActualFareAmount, and the end screen later
 * pays from that same global, so nothing may redraw it in between. The end screen settles the
 * multiplier, works out the result, pays, and then fills its texts and reports, in that order.
 * Moves of the car run as coroutines that switch the camera states off around the jump.
 */
#include "game/freedrive/rides/ride_screens.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_state.h"
#include "game/ads/placements.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/free_drive_events.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/catalogue/ride_events.h"
#include "game/analytics/date_master.h"
#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/cars/garage/garage_state.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/garage_entry.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/chapters/level_select/level_start.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/core/constants/upsell.h"
#include "game/core/game_events.h"
#include "game/core/score_manager.h"
#include "game/freedrive/free_drive_game_manager.h"
#include "game/freedrive/open_world_road_sign_holder.h"
#include "game/freedrive/rides/free_drive_character_manager.h"
#include "game/freedrive/rides/ride_reward_offer.h"
#include "game/level/events_link.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/confirmation_popup.h"
#include "game/level/screens/pause/pause.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_tutorial_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "game/openworld/base_event.h"
#include "game/openworld/event_handler.h"
#include "game/rewards/results/star_display.h"
#include "game/theme/theme.h"
#include "game/upsell/car_upsell_popup.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/my_car_control.h"

using namespace VNLGameConstants;
using namespace VNLFirebaseEventsManager;

namespace {

constexpr float kNextPassengerDelay = 0.2f;  ///< Seconds, as are the rest.
constexpr float kMapAfterAccept = 3;
constexpr float kHudAfterPassengerDrive = 1;
constexpr float kCarAfterPassengerDrive = 0.1f;
constexpr char kUpsellTemplate[] = "CarUpsell/Popup/CarUpsellCanvas";

// A label that is not set is skipped, so callers can write to every text without checking whether
// the screen has it.
void Write(const Ref<ui::Text>& text, std::string words) {
    if (text) text->text = std::move(words);
}

/// With one decimal, as "0.0" writes it.
std::string OneDecimal(float value) {
    // Rounds to whole tenths first and then splits them, so a carry reaches the whole part: 1.26
    // gives 13 tenths and "1.3", and 0.97 gives 10 tenths and "1.0".
    const int tenths = RoundToInt(value * 10);
    return Format("{0}.{1}", tenths / 10, tenths % 10);
}

// Null without a level or without a car in it. The coroutines below ask again after each wait
// instead of holding the pointer, since the car can be replaced in the meantime.
MyCarControl* Car() {
    const GameManager* level = GameManager::Current();
    return level ? level->myCar.Get() : nullptr;
}

void ShowHud() {
    if (const auto hud = UIManager::ui()) hud->ShowOnScreenUI();
}

void HideHud() {
    if (const auto hud = UIManager::ui()) hud->HideOnScreenUI();
}

void ShowMap(float delay) {
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->ShowMap(delay);
}

void HideObject(const Ref<Object>& object) {
    if (object) object->SetActive(false);
}

void CameraStates(bool on) {
    if (MyCarCamera::instance) MyCarCamera::instance->ToggleCameraStates(on);
}

bool InWashington() {
    return LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::WASHINGTON;
}

// Any map other than Washington takes the Los Angeles placement, so a further city would need its
// own case here.
const char* EndScreenPlacement() {
    return InWashington() ? InterstitialPlacements::OW_DC_Passenger_Endscreen
                          : InterstitialPlacements::OW_LA_Passenger_Endscreen;
}

void OfferInterstitial(const std::string& button) {
    if (VNLAdHelper::instance) VNLAdHelper::instance->CheckForInterstitial(0, EndScreenPlacement(), button);
}

void RearmRoadSigns() {
    if (OpenWorldRoadSignHolder::instance) OpenWorldRoadSignHolder::instance->Reset();
}

/// The report word of a challenge event's kind, whatever its state.
std::string EventWordOf(const BaseEvent& event) {
    // The casts are tried in turn and the first match gives the word; an event of another kind
    // gives an empty one.
    if (dynamic_cast<const SpeedControlEvent*>(&event)) return speedControlName;
    if (dynamic_cast<const ValetParkingEvent*>(&event)) return valetParkingName;
    if (dynamic_cast<const StuntEvent*>(&event)) return stuntsEventName;
    return "";
}

// Place and passenger names are lowered just as MissionIntroScreen::Show lowers them, so the
// reports at the offer and at the end of a ride carry the same words.
RideReport ReportOf(const ParkingSpotEnterData& data, int fare) {
    return {ToLower(data.ParkedPoint.pointName), ToLower(data.TargetPoint.pointName), fare,
            ToLower(data.AttachedCharcter.Name)};
}

}  // namespace

// The offer.

void MissionIntroScreen::OnStart() {
    if (DebugStartingPointText) DebugStartingPointText->Self().SetActive(false);
}

// Opens the offer with distance and fare blank, since both depend on the path and are filled in by
// UpdateDistanceText. The names for the reports are stored before navigation starts, because the
// first update already sends them.
void MissionIntroScreen::Show(const ParkingSpotEnterData& data, std::function<void(bool)> introAction) {
    // Cleared for each offer, so that its "shown" report goes out once, with the first distance
    // update.
    introEventTriggered = false;
    tempEnterdata = data;
    if (const auto map = MinimapUIHandler::instance) {
        map->HideMap(0);
        HideObject(map->placeMarker);
    }
    ChangeIntroText(data.TargetPoint.LocalisedPointName());
    Write(passengerText, data.AttachedCharcter.Name);
    Write(distanceValueText, "");
    Write(MaximumFareValue, "");
    IntroAction = std::move(introAction);
    ThisPanal->SetActive(true);
    startPlace = ToLower(data.ParkedPoint.pointName);
    endPlace = ToLower(data.TargetPoint.pointName);
    passenger = ToLower(data.AttachedCharcter.Name);
    Write(DebugStartingPointText, startPlace);
    if (FreeDriveGameManager::Instance)
        FreeDriveGameManager::Instance->StartNavigation({*this, &MissionIntroScreen::UpdateDistanceText});
}

// Stopping navigation also belongs to closing: the updates it drives would otherwise go on drawing
// new fares after the player has answered.
void MissionIntroScreen::Hide() {
    ThisPanal->SetActive(false);
    if (FreeDriveGameManager::Instance) FreeDriveGameManager::Instance->StopNavigation();
}

void MissionIntroScreen::ChangeIntroText(const std::string& words) {
    if (destinationValueText) destinationValueText->text = text::Upper(words);
}

// Called by navigation while the offer is open. It turns the path's metres into miles and the
// miles into a fare: 1500 metres make about 0.93 miles, shown as 0.9, which falls in the middle
// band of 225 to 250 coins before the multiplier. Without guidance the distance counts as 0 and
// the lowest band applies.
void MissionIntroScreen::UpdateDistanceText() {
    const auto guidance = DynamicNavigationManager::instance;
    const float miles = (guidance ? guidance->GetPathDistance() : 0) * MissionVariables::kMilesPerMetre;
    Write(distanceValueText, Tr("Ride.Offer.Miles", OneDecimal(miles)));
    MissionVariables::ActualFareAmount = MissionVariables::GetActualFareAmount(miles);
    // Copied from the global and not drawn again: the fare is random within its band, so a second
    // draw could show and report another amount than the one the ride pays.
    coinValue = MissionVariables::ActualFareAmount;
    Write(MaximumFareValue, Format("{0}", coinValue));
    // The exchange gives back the old flag and sets it in one step, so the first update goes on to
    // the report and later ones stop here. The report waits for this point because the fare is not
    // known when the screen opens.
    if (std::exchange(introEventTriggered, true)) return;
    LogInfo(Format("firebase event isActive? {0}", MissionManager::IsMissionActive() ? "True" : "False"));
    DisplayMissionLevelIntro({startPlace, endPlace, coinValue, passenger}, "shown", "");
}

// Reports the acceptance, marks the passenger as picked, closes the offer and then gives the
// answer. Hide comes before the answer so that the offer's navigation has stopped by the time the
// callback sets the ride going.
void MissionIntroScreen::AcceptMission() {
    // One report value for all three events, so they agree on places, fare and passenger.
    const RideReport ride{startPlace, endPlace, coinValue, passenger};
    DisplayMissionLevelIntro(ride, "lets_go", "");
    StartPassengerMission(ride);
    StartPassengerMissionLevel(ride);
    if (FreeDriveCharacterManager::Instance && FreeDrivePointManager::Instance)
        FreeDriveCharacterManager::Instance->UpdatePickedCharacterslist(
            FreeDrivePointManager::Instance->GetCurrentCharacterName());
    Hide();
    HideHud();
    // Runs a copy, so the callback may open another offer and replace IntroAction without
    // destroying the function that is still running.
    if (const auto answer = IntroAction) answer(true);
    ShowMap(kMapAfterAccept);
    // No destination of the player's own during the ride; the offer's pointer goes, the ride's route runs on.
    MiniMapVariables::CanSetmarker = false;
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->RemoveMarker(false);
    AnalyticsEvent("end_level")
        .DetailedMode()
        .SessionCount()
        .City()
        .Add("button_name", "accept_ride")
        .Source()
        .Add("start_source", levelFromSourceFromChapterScreen)
        .Send();
}

// Undoes what the offer changed: after the answer, the default camera, the HUD and the map return
// and the car can drive again. The markers come last, because their handling needs the minimap and
// ends the method when there is none.
void MissionIntroScreen::RejectMission() {
    DisplayMissionLevelIntro({startPlace, endPlace, coinValue, passenger}, "tap", "not_interested");
    Hide();
    if (const auto answer = IntroAction) answer(false);
    if (MyCarCamera::instance) MyCarCamera::instance->ChangeCamera(CarViews::DEFAULT, false, false);
    ShowHud();
    ShowMap(0);
    if (MyCarControl* car = Car()) car->StartVehicle();
    const auto map = MinimapUIHandler::instance;
    if (!map) return;
    HideObject(map->placeMarker);
    if (const auto lesson = MinimapTutorialManager::instance) HideObject(lesson->buttonsObject);
    // The player's own destination comes back, with its route; else the offer's pointer goes.
    if (map->mapPointerObject) {
        map->SetMarker(false);
        map->StartNavigation(nullptr);
    } else {
        map->DestroyMarker();
    }
}

// The end of a ride.

void MissionRewardsScreen::OnEnable() {
    GetEndLevelControlsFirebaseEvent("win");
}

// Settles a finished ride. The multiplier is chosen first because the result contains the video's
// extra coins, the result precedes the payment because it sets TotalEarnedAmount, and the texts
// and reports follow from both. Each call pays and counts again, so it must run once per ride.
void MissionRewardsScreen::Show(const ParkingSpotEnterData& data) {
    parkingSpotEnterData = data;
    thisPanel->SetActive(true);
    SetRewardMultiplier();
    CalculateStats();
    GiveTotalEarnings();
    UpdateStatsDisplay();
    ShowNextPassengerPanel(true);
    // NextMission reads this flag to decide whether to stop, so one left from the previous ride
    // would hold up this one.
    isCarUpsellPopupShowing = false;
    VNL::CarUpsellDecisionTree::CarUpsellManager::IncreaseTheCurrentLevelCount(1);
    if (vipProgresspanel) vipProgresspanel->SetActive(true);
    // Looked up on this screen's own object. Without it the ride is still paid, but takes no step
    // towards the crate and gets no multiplier offer.
    RideRewardOffer* offer = Self().Get<RideRewardOffer>();
    if (offer) offer->CountRide();

    ReportEndScreen("shown", MissionVariables::GetMissionTime(), "");
    GetMissionEndLevelControls(ReportOf(parkingSpotEnterData, MissionVariables::ActualFareAmount));
    // The balance is read here after GiveTotalEarnings has passed on this ride's pay, which makes
    // it the closing one.
    AnalyticsEvent("end_level")
        .DetailedMode()
        .City()
        .Add("event_name", "passenger_system")
        .SourceType()
        .Source()
        .Add("closing_coin_balance", ScoreManager::GetCoinBalance())
        .Add("count_star", result.starsWon)
        .Add("count_damages", result.damageCaused)
        .Add("count_damages_coins", result.damagePenalty)
        .Add("count_coins_earned", MissionVariables::TotalEarnedAmount)
        .Add("end_reason", "win")
        .Add("start_target_point", ToLower(data.ParkedPoint.pointName))
        .Add("end_target_point", ToLower(data.TargetPoint.pointName))
        .Add("passenger", data.AttachedCharcter.Name)
        .Controls()
        .LevelTime("count_level_time")
        .Send();

    // Rides outside free mode do not count. Below, once the day number is 1 or more, a count of 2
    // goes back to 0; before that it keeps growing.
    if (curMode == ChapterMode::FREE) OpenWorldEventsCompleted = OpenWorldEventsCompleted + 1;
    const int days = DateMaster::DayNumber();
    LogInfo(Format("OpenWorldEventsCompleted {0} days {1}", OpenWorldEventsCompleted.Get(), days));
    // The store's review prompt does nothing on this platform; only the count starts again.
    if (days >= 1 && OpenWorldEventsCompleted > 1) OpenWorldEventsCompleted = 0;
    LogInfo(Format("PASSENGER: ride paid {0} with {1} stars", MissionVariables::TotalEarnedAmount, result.starsWon));
    if (offer) offer->OfferMultiplier(MissionVariables::ActualFareAmount);
}

// Alternates between 2 and 3 by flipping the toggle at each call, so calling it twice for one ride
// would skip a turn.
void MissionRewardsScreen::SetRewardMultiplier() {
    currentMultiplier = multiplier2X3XToggle ? 2 : 3;
    multiplier2X3XToggle = !multiplier2X3XToggle;
}

// Despite its name, currentDamage is used as the health that is left: 90 of 100 means 10 points of
// damage, which cost 200 coins at 20 a point and a fare multiplier of 1. Without a level both
// values are 0 and no damage is charged. Broken rules go in as the running count, from which
// RideResult::Of takes the count at the start of the ride.
void MissionRewardsScreen::CalculateStats() {
    const GameManager* level = GameManager::Current();
    result = RideResult::Of(level ? level->currentDamage : 0, level ? level->maxDamage : 0, noOfRulesNotFollowed.Get(),
                            currentMultiplier);
    if (rewardUpdateEvent) rewardUpdateEvent(MissionVariables::TotalEarnedAmount);
}

// The balance and the running CoinsEarned are separate totals, and both must take the same amount.
// The same pair of steps is repeated for the video's coins in GiveMultipliedCoins.
void MissionRewardsScreen::GiveTotalEarnings() {
    ScoreManager::UpdateCoinBalance(MissionVariables::TotalEarnedAmount, ConsumableChangeType::EarnedOpenWorldMission);
    CoinsEarned = CoinsEarned + MissionVariables::TotalEarnedAmount;
}

void MissionRewardsScreen::UpdateStatsDisplay() {
    const int stars = result.starsWon;
    // Stars run from 1 to 3 and the list from 0, so two stars take entry 1. A list shorter than
    // the stars won leaves the old title in place and logs an error instead of reading past its
    // end.
    if (stars > 0 && stars <= static_cast<int>(titleTextForStars.size())) {
        Write(titleText, text::Upper(Tr(titleTextForStars.at(static_cast<size_t>(stars - 1)))));
    } else {
        LogError(Format("Mission reward start title text error: starsWon- {0} & length- {1}", stars,
                        titleTextForStars.size()));
    }
    if (starDisplay) starDisplay->Set(stars);
    Write(destinationText, Tr("Ride.Result.Dropped", parkingSpotEnterData.AttachedCharcter.Name,
                              parkingSpotEnterData.TargetPoint.LocalisedPointName()));

    // Whether there is a penalty is decided by the count of damages or broken rules, not by the
    // coins. No damage shows "0" in the plain text colour, while 10 points at 20 coins show "-200"
    // in the penalty colour.
    const auto penalty = [this](const Ref<ui::Text>& text, bool none, int amount) {
        if (!text) return;
        text->text = none ? "0" : Format("-{0}", amount);
        text->color = none ? theme::kText : penaltyColor;
    };
    Write(totalFaretext, Format("{0}", MissionVariables::ActualFareAmount));
    Write(damagesNoText, Format("x {0}", result.damageCaused));
    penalty(damagePenaltyText, result.damageCaused < 1, result.damagePenalty);
    Write(rulesBrokenText, Format("x {0}", result.rulesBroken));
    penalty(rulesPenaltyText, result.rulesBroken < 1, result.rulesBrokenPenalty);
    Write(totalEarningstext, Format("{0}", MissionVariables::TotalEarnedAmount));

    const bool twice = currentMultiplier == 2;
    if (multiplierBGImage) multiplierBGImage->sprite = twice ? _2XBG : _3XBG;
    if (multiplierTextImage) multiplierTextImage->sprite = twice ? _2XText : _3XText;
    // Shows the whole sum the player would end up with, not what the video adds. With 200 earned
    // and a multiplier of 3 this reads 600, while multipliedEarningsAmount holds the 400 still to
    // be paid.
    Write(multipliedEarningsText, Format("{0}", MissionVariables::TotalEarnedAmount * currentMultiplier));
    Write(multiplierTagText, Format("{0}X", currentMultiplier));
    Write(rewardVideoButtonText, Tr(Format("InterimScreen.Claim{0}XRewards.Text", currentMultiplier)));
}

// The three panel methods treat the panels as one set: true leaves the named one alone on the
// screen, and false hides it and brings on both others.
void MissionRewardsScreen::ShowNextPassengerPanel(bool toShow) {
    if (rewardButtonsPanel) rewardButtonsPanel->SetActive(!toShow);
    if (rewardsClaimedPanel) rewardsClaimedPanel->SetActive(!toShow);
    if (nextPassengerPanel) nextPassengerPanel->SetActive(toShow);
}

void MissionRewardsScreen::ShowRewardClaimedPanel(bool toShow) {
    if (rewardButtonsPanel) rewardButtonsPanel->SetActive(!toShow);
    if (nextPassengerPanel) nextPassengerPanel->SetActive(!toShow);
    if (rewardsClaimedPanel) rewardsClaimedPanel->SetActive(toShow);
}

void MissionRewardsScreen::ShowRewardButtonsPanel(bool toShow) {
    if (rewardsClaimedPanel) rewardsClaimedPanel->SetActive(!toShow);
    if (nextPassengerPanel) nextPassengerPanel->SetActive(!toShow);
    if (rewardButtonsPanel) rewardButtonsPanel->SetActive(toShow);
}

void MissionRewardsScreen::Hide() {
    thisPanel->SetActive(false);
    ShowMap(0);
}

// The time comes from the caller: the report on opening passes the ride's seconds, while the taps
// that lead on to the next passenger or back to the open world pass 0.
void MissionRewardsScreen::ReportEndScreen(const std::string& action, int missionTime,
                                           const std::string& button) const {
    const RideResultReport report{.damages = result.damageCaused,
                                  .damagePenalty = result.damagePenalty,
                                  .rulesBroken = result.rulesBroken,
                                  .rulesPenalty = result.rulesBrokenPenalty,
                                  .totalEarned = MissionVariables::TotalEarnedAmount,
                                  .passengerRating = result.starsWon,
                                  .missionTime = missionTime};
    DisplayMissionEndScreen(ReportOf(parkingSpotEnterData, MissionVariables::ActualFareAmount), report, action, button);
}

// Leaves the result for the next passenger. A car offer may come up first, and then this call ends
// after the reports and the change of state, without respawning the car or moving it.
void MissionRewardsScreen::NextMission() {
    const int coins = ScoreManager::GetCoinBalance();
    using namespace VNL::CarUpsellDecisionTree;
    const CarsSelectedResult upsell = CarUpsellManager::CanShowPopup(coins);
    if (upsell.IsSelected()) {
        // The flag is set once the popup exists and has its handler. If either is missing it stays
        // false and the player goes on to the next passenger as usual.
        if (Object* popup = Instantiate(kUpsellTemplate)) {
            if (auto* handler = popup->Get<CarUpsellPopupUIHandler>()) {
                handler->Init(upsell, coins);
                isCarUpsellPopupShowing = true;
            }
        }
    }
    openworldEventsLevelSource = "levelend_next_passenger";
    ReportEndScreen("tap", 0, "next_passenger");
    ScreenButtonTap("next_passenger", "passenger_mission");
    // Sent before the popup check, so the finished ride is over whether or not a car offer holds
    // up the rest.
    GameEvent::NextGame();
    MissionEvent::MissionStateChanged(MissionState::None);
    if (isCarUpsellPopupShowing) return;
    StartLevelEventCustom();
    GameManager* level = GameManager::Current();
    const auto car = CarDynamicData::Find(CurrentCar.Get());
    // The car is spawned afresh at the passenger and the callback carries on from there. Without a
    // level or a record of the current car nothing is spawned, and the callback is called directly
    // so that the player is not left on the result screen.
    if (level && car) {
        level->InstantiateCarAtPassenger(*car, {*this, &MissionRewardsScreen::OnCarSpawned});
    } else {
        OnCarSpawned();
    }
}

void MissionRewardsScreen::OnCarSpawned() {
    OfferInterstitial("nextchallenge");
    Start(MoveToNextPickup());
    RearmRoadSigns();
}

// Moves the car to the next pickup while the result screen is still up. The screen is hidden and
// the HUD returns after the jump, once a frame has ended and the camera states are on again.
Routine MissionRewardsScreen::MoveToNextPickup() {
    co_await Seconds(kNextPassengerDelay);
    CameraStates(false);
    if (GameManager* level = GameManager::Current()) level->LoadTrafficForEvents();
    if (MyCarControl* car = Car(); car && FreeDriveGameManager::Instance)
        FreeDriveGameManager::Instance->MoveToNextPickupPoint(*car);
    co_await EndOfFrame();
    CameraStates(true);
    Hide();
    ShowHud();
}

// Ends the ride as NextMission does, but leaves the car where it stands and asks for no car offer,
// so the screen can close at once.
void MissionRewardsScreen::BackToOpenWorld() {
    openworldEventsLevelSource = "levelend_back_to_openworld_passenger";
    ReportEndScreen("tap", 0, "back_to_openworld");
    ScreenButtonTap("back_to_openworld", "passenger_mission");
    GameEvent::NextGame();
    MissionEvent::MissionStateChanged(MissionState::None);
    StartLevelEventCustom();
    Hide();
    ShowHud();
    GameManager* level = GameManager::Current();
    // The car is not respawned on this way out, so its health is set here from the record of the
    // current car. The record is looked up first, and both it and the level must be there.
    if (const auto car = CarDynamicData::Find(CurrentCar.Get()); level && car) level->SetMaxHealth(car->_Health);
    OfferInterstitial("back_to_ow");
    RearmRoadSigns();
}

void MissionRewardsScreen::GoToGarage() {
    garage_entry::Open(
        {.source = "interim_screen", .comingFrom = "interim_screen", .screenFlag = &GarageFromInterimScreen});
    ReportEndScreen("tap", MissionVariables::GetMissionTime(), "garage");
}

void MissionRewardsScreen::OpenScolvarChapterFirebaseEvent() {
    ReportEndScreen("tap", 0, "learn_road_signs");
}

// Chooses the placement and subscribes to the outcomes before asking for the video, so that an
// answer given at once still finds its handler. The coins are paid in GiveMultipliedCoins, not
// here.
void MissionRewardsScreen::WatchVideoToMultiplyCoins() {
    LogInfo("PASSENGER: watch video to multiply coins");
    // Kept in a member because the handlers below and the later reward report read it after this
    // method has returned.
    multiplyPlacement = curMode != ChapterMode::FREE ? RewardedPlacements::Rwd_Multiplier_Chapter
                        : InWashington()             ? RewardedPlacements::Rwd_Multiplier_Ow_Dc_City
                                                     : RewardedPlacements::Rwd_Multiplier_Ow_La_City;
    VideoButtonTapFirebaseEvents("passenger_double_coins_video", "passenger_mission");
    // Handlers left from an earlier request would otherwise answer this video too.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    VNLAdHelper::OnRewardedVideo_NoAds.Add(*this, [this] { DisplayNoAdsEvent(multiplyPlacement); });
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(*this, [this] { DisplayNoInternetPopupEvent(multiplyPlacement); });
    VNLAdHelper::OnRewardedVideoWatched_Closed.Add(*this, &MissionRewardsScreen::GiveMultipliedCoins);
    VNLAdHelper::ShowRewardedVideo(multiplyPlacement);
}

// Pays the part on top of what Show has already paid: for 200 earned at a multiplier of 3 it adds
// 400. The report then names the full 600, the sum of both payments.
void MissionRewardsScreen::GiveMultipliedCoins() {
    if (Pause::pause) Pause::pause->Resume();
    ScoreManager::UpdateCoinBalance(result.multipliedEarningsAmount, ConsumableChangeType::EarnedOpenWorldMission);
    CoinsEarned = CoinsEarned + result.multipliedEarningsAmount;
    ShowRewardClaimedPanel(true);
    UnlockItemMission(ReportOf(parkingSpotEnterData, MissionVariables::ActualFareAmount),
                      {.countOrCoins = result.multipliedEarningsAmount + MissionVariables::TotalEarnedAmount,
                       .itemType = "rewarded_video",
                       .itemCategory = "rewards",
                       .type = multiplyPlacement,
                       .type_old = "rv_passenger_missions",
                       .itemName = "passenger_rewards",
                       .itemNo = 1},
                      2);
}

// The hub.

void MissionUIManager::OnCreate() {
    instance = this;
    if (CheatPanel) CheatPanel->SetActive(false);
}

bool MissionUIManager::IsMissionRewardScreenActive() const {
    return missionRewardsScreen && missionRewardsScreen->Self().IsActiveSelf();
}

void MissionUIManager::OpenScolvarChapter() {
    // The challenge screens' hub asks before leaving when it is there; the rides carry a confirmation of their own,
    // with the rides' exit source, so that the way to the lessons does not hang on the challenge events.
    if (!exitConfirmation) return;
    exitConfirmation->Show();
    AbondonOpenWorld("show", "road_signs", "levelend");
}

// Starts the last lesson from the ride's result and, if that succeeds, records where the player
// came from. The source is put together in a local string and stored at the very end, so a refused
// start leaves nothing of it behind.
void MissionUIManager::LearnRoadSigns() {
    if (missionRewardsScreen) missionRewardsScreen->OpenScolvarChapterFirebaseEvent();
    std::string source = "ow_" + ToLower(play_context::CityName()) + "_levelend_win_";
    // The last lesson is asked for in the lessons' mode. Offline beyond the grace plays it does not start: the player
    // stays in free drive with the ride's result, so the mode and the source go back and the question closes.
    const std::string freeDriveSource = levelFromSource;
    curMode = ChapterMode::SCOLVAR;
    bool refused = false;
    // The callback writes to a local variable by reference, so a refusal has to arrive before
    // Start returns; the check below relies on that as well.
    level_start::Start(ChapterSelect::GetLevelName(), "learn_road_signs", level_start::Starter::Hub,
                       {*this, [&refused] { refused = true; }});
    if (refused) {
        curMode = ChapterMode::FREE;
        levelFromSource = freeDriveSource;
        ShowNoInternetPopup();
        if (exitConfirmation) exitConfirmation->dialog->SetActive(false);
        return;
    }
    // Adds the event's word and id to the source when an event is registered. The passenger's part
    // further down follows the same pattern, with an empty name when there is no point manager.
    if (const BaseEvent* event = EventHandler::Registered())
        source += Format("{0}_{1}", EventWordOf(*event), event->_eventData.eventId);
    const FreeDrivePointManager* points = FreeDrivePointManager::Instance.Get();
    LogError(Format("@IsMissionActive{0},{1},{2},{3}", MissionManager::IsMissionActive() ? "True" : "False",
                    Self().name, points ? points->Self().name : "null",
                    points && points->PickUpPoint ? points->PickUpPoint->Self().name : "null"));
    if (MissionManager::IsMissionActive() || (points && points->PickUpPoint))
        source += Format("{0}_{1}", passengerEventName, points ? points->GetCurrentCharacterName() : "");
    levelFromSource = source;
}

// The camera states are off while the car is put down elsewhere and come back a frame later, after
// the new position is in place. GoToDropPoint works in the same way.
Routine MissionUIManager::NextPickUpPoint() {
    CameraStates(false);
    if (MyCarControl* car = Car(); car && FreeDriveGameManager::Instance)
        FreeDriveGameManager::Instance->MoveToNextPickupPoint(*car);
    co_await NextFrame();
    CameraStates(true);
}

Routine MissionUIManager::GoToDropPoint() {
    CameraStates(false);
    if (MyCarControl* car = Car(); car && FreeDriveGameManager::Instance)
        FreeDriveGameManager::Instance->MoveToDropPoint(*car);
    co_await NextFrame();
    CameraStates(true);
}

void MissionUIManager::NextSpawnPoint() {
    if (FreeDriveGameManager::Instance) FreeDriveGameManager::Instance->MovePlayerCarToNextSpawnPoint();
}

// Shows the banner for the newest ride in the list. It needs an active mission whose ride has left
// Init, and it gives way to the offer and result screens.
void MissionUIManager::Update() {
    if (!rideBanner) return;
    const MissionManager* rides = MissionManager::instance.Get();
    const RegularMission* ride = rides && !rides->MissionList.empty() ? &rides->MissionList.back() : nullptr;
    const bool riding = MissionManager::IsMissionActive() && ride && ride->CurrentState() != MissionState::Init &&
                        !IsIntroScreenShowing() && !IsRewardScreenShowing();
    // Switched when the state differs, not each frame; the words are written anew every frame of a
    // ride, so they follow a change of passenger or drop point.
    if (rideBanner->IsActive() != riding) rideBanner->SetActive(riding);
    if (riding)
        Write(rideBannerText, Tr("Ride.Hud.DropAt", ride->Character.Name, ride->DropPoint.LocalisedPointName()));
}

// The event list's entry.

void DrivePassengerEventUI::DriveFromList() {
    if (Object* list = LevelEvents::eventListPanel()) list->SetActive(false);
    StartDrivePassengers();
}

void DrivePassengerEventUI::StartDrivePassengers() {
    Start(Movecar());
    VNLAdHelper::ToggleBanner(true);
}

// Takes the player from the event list to a pickup. The car is stopped a frame before it is moved,
// and the camera states are off during the jump.
Routine DrivePassengerEventUI::Movecar() {
    if (FreeDrivePointManager::Instance) FreeDrivePointManager::Instance->ShowPickupPoints();
    if (MyCarControl* car = Car()) car->StopVehicle();
    co_await NextFrame();
    CameraStates(false);
    if (MyCarControl* car = Car(); car && FreeDriveGameManager::Instance)
        FreeDriveGameManager::Instance->MoveToNextPickupPoint(*car);
    co_await NextFrame();
    CameraStates(true);
    // Both waits start together and run side by side: the car can drive after 0.1 seconds, while
    // the HUD and the map follow after 1 second.
    Start(ShowHudLater());
    Start(StartCarLater());
    // Checked before the value is stored below, so the first use sends the first-time event and
    // later ones the ordinary event. Storing it earlier would lose that distinction.
    if (hud_prefs::closedEventList.Exists()) {
        AnalyticsEvent("display_event_icon")
            .Mode()
            .Add("button_name", "drive_passenegrs_button")
            .Add("action", "tap")
            .SourceType()
            .Source()
            .SendAsText();
    } else {
        AnalyticsEvent("display_ftue_event_icon")
            .Mode()
            .Add("button_name", "drive_passenegrs_button")
            .City()
            .Add("action", "tap")
            .Source()
            .SendAsText();
    }
    hud_prefs::closedEventList = 1;
    if (MyCarControl* car = Car()) OnStartPassengerDrive(car->Self());
}

Routine DrivePassengerEventUI::ShowHudLater() {
    co_await Seconds(kHudAfterPassengerDrive);
    ShowHud();
    ShowMap(0);
}

Routine DrivePassengerEventUI::StartCarLater() {
    co_await Seconds(kCarAfterPassengerDrive);
    if (MyCarControl* car = Car()) car->StartVehicle();
}
