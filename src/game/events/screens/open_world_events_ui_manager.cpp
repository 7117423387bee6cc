/*
 * Carries a challenge event from its intro to its result screens and out again. The announcements
 * of EventScreens arrive at the Show methods, which open the matching screen, and a routine then
 * sets up the buttons that lead on. Those buttons start another event of the same kind, return the
 * car to the city, open the garage or the road-sign lessons, or load the level end over the city.
 * Which result is being left is told by which screen is still showing, so the exits ask that
 * before they close anything. The active event is held by EventHandler, and the analytics reports
 * read it from there, so they have to go out before it is cleared.
 */
#include "game/events/screens/open_world_events_ui_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/text/localisation.h"
#include "game/ads/placements.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/links/cars_link.h"
#include "game/analytics/play_sources.h"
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
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"
#include "game/events/library/event_screens.h"
#include "game/events/screens/event_kind.h"
#include "game/events/screens/open_world_event_level_selection_screen.h"
#include "game/events/screens/open_world_event_lose_screen.h"
#include "game/events/screens/open_world_events_intro_screen.h"
#include "game/events/screens/open_world_events_reward_screen.h"
#include "game/events/screens/screen_steps.h"
#include "game/freedrive/free_drive_game_manager.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/confirmation_popup.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_point_manager.h"
#include "game/openworld/ride_registry.h"
#include "game/upsell/car_upsell_popup.h"
#include "game/vehicle/my_car_control.h"

using namespace VNLGameConstants;
using namespace event_screens;

namespace {

constexpr char kUpsellTemplate[] = "CarUpsell/Popup/CarUpsellCanvas";
constexpr char kGameOver[] = "GameOver";
constexpr float kMapAfterReturn = 2;  ///< Seconds.

std::string EventName() {
    return VNLFirebaseEventsManager::GetOwEventName();
}

// Null when no event is registered, which the callers have to check. The pointer is borrowed from
// EventHandler, so code that starts another event while still using this one must hold a Ref to
// it, as MoveOn does.
BaseEvent* ActiveEvent() {
    return EventHandler::Registered();
}

void ClearActiveEvent() {
    if (EventHandler::instance) EventHandler::instance->ClearEvent();
}

}  // namespace

// The result and lose handlers are bound to this manager and the rest to the intro screen. Without
// an intro screen the method stops after the first group, so wins and losses still reach their
// screens.
void OpenWorldEventsUIManager::OnCreate() {
    instance = this;
    EventScreens::showIntro.Add(*this, &OpenWorldEventsUIManager::ShowIntroPopup);
    EventScreens::showResult.Add(*this, &OpenWorldEventsUIManager::ShowResultPopup);
    EventScreens::showLose.Add(*this, &OpenWorldEventsUIManager::ShowLoseScreen);
    if (!openWorldEventsIntroScreen) return;
    OpenWorldEventsIntroScreen& intro = *openWorldEventsIntroScreen;
    intro.OnStateChange.Add(intro, &OpenWorldEventsIntroScreen::OnStateChanged);
    // Every registered event tells the intro its changes of state, once.
    EventHandler::OnChangeInEvent.Add(intro, [&intro](BaseEvent* event) {
        if (!event) return;
        // Removing before adding keeps one relay for each event: one that is registered twice
        // would otherwise tell the intro every change of state twice.
        event->onStatechanged.Remove(intro, &OpenWorldEventsIntroScreen::RelayState);
        event->onStatechanged.Add(intro, &OpenWorldEventsIntroScreen::RelayState);
    });
    EventScreens::dressIntro.Add(intro, &OpenWorldEventsIntroScreen::Dress);
    EventScreens::hideIntro.Add(intro, &OpenWorldEventsIntroScreen::HideIntroPopup);
    EventScreens::hideEventList.Add(intro, &OpenWorldEventsIntroScreen::HideEventListPanel);
    EventScreens::hideIntroAfter.Add(intro, &OpenWorldEventsIntroScreen::HideIntroPopupDelay);
}

void OpenWorldEventsUIManager::OnDestroy() {
    // The instance is cleared just when it still points here. If another manager was created
    // before this one is destroyed, its OnCreate has already taken the slot and must keep it.
    if (instance.Get() == this) instance = nullptr;
}

// Panels that are not set are left out, so the list holds no null pointers. The pointers are
// borrowed from the scene and do not keep the objects alive.
std::vector<Object*> OpenWorldEventsUIManager::CoveredScreens() const {
    std::vector<Object*> covered;
    if (openWorldEventsRewardScreen) covered.push_back(&openWorldEventsRewardScreen->Self());
    if (NextChallengePanel) covered.push_back(NextChallengePanel.Get());
    return covered;
}

// Puts the intro into its non-stunt layout whatever the kind of the event, and does so after the
// screen's own ShowIntroPopup, so these settings override what that call did to the same panels.
void OpenWorldEventsUIManager::ShowIntroPopup(BaseEvent& event) {
    openWorldEventsIntroScreen->ShowIntroPopup(event);
    SetShown(LoadingPanel, false);
    SetShown(openWorldEventsIntroScreen->nonStuntsPanel, true);
    SetShown(openWorldEventsIntroScreen->stuntsPanel, false);
    if (openWorldEventsIntroScreen->stuntEventImage)
        openWorldEventsIntroScreen->stuntEventImage->Self().SetActive(false);
}

void OpenWorldEventsUIManager::ShowResultPopup(BaseEvent& event) {
    SetShown(LoadingPanel, false);
    // A stunt run's respawn control has no place on a finished run's screen; a retry brings it back.
    EventScreens::showStuntsRespawnPanel(false);
    openWorldEventsRewardScreen->Show(event);
    // The kind is read now and handed over as a bool, so the routine does not have to hold on to
    // the event across its wait.
    Start(&OpenWorldEventsUIManager::NextChallengePanelLater, KindOf(&event) == ChallengeKind::SpeedControl);
    SetShown(roadSignsBtn, true);
}

// Sets the panel and its buttons after the wait, so that these settings come after the ones made
// while the result screen opened. An ordinary win ends with NextChallengePanel and
// nextChallengeButton on. A speed-control win ends with the panel off again and onlyNextButton on,
// which leads through NextScreen to the level end.
Routine OpenWorldEventsUIManager::NextChallengePanelLater(bool speedWin) {
    co_await Seconds(0);
    SetShown(NextChallengePanel, true);
    SetShown(tryNextChallangeButton, false);
    SetShown(nextChallengeButton, true);
    if (speedWin) {
        SetShown(onlyNextButton, true);
        SetShown(NextChallengePanel, false);
    }
}

void OpenWorldEventsUIManager::ShowLoseScreen(BaseEvent& event) {
    SetShown(LoadingPanel, false);
    EventScreens::showStuntsRespawnPanel(false);
    openWorldEventLoseScreen->Show(event);
    Start(&OpenWorldEventsUIManager::TryNextChallengePanelLater);
    SetShown(roadSignsBtn, false);
}

// The counterpart for a loss. It turns nextChallengeButton off itself, because
// DisableNextChallengePanel leaves that button as it was and an earlier win may have left it on.
Routine OpenWorldEventsUIManager::TryNextChallengePanelLater() {
    co_await Seconds(0);
    SetShown(nextChallengeButton, false);
    SetShown(NextChallengePanel, true);
    SetShown(tryNextChallangeButton, true);
}

void OpenWorldEventsUIManager::ShowLevelSelectionPopup(BaseEvent* /*event*/) {
    if (openWorldEventlevelSelectScreen) openWorldEventlevelSelectScreen->ShowLevelSelectPanel();
}

// Has to cover both outcomes: onlyNextButton is switched apart from the panel after a
// speed-control win, so hiding the panel alone would leave it on the screen.
void OpenWorldEventsUIManager::DisableNextChallengePanel() {
    SetShown(NextChallengePanel, false);
    SetShown(tryNextChallangeButton, false);
    SetShown(onlyNextButton, false);
}

// Ends the event and gives the city back to the player. The order matters: the source is written
// and the result screen closed while the event is still registered, and the event is cleared
// before the map is asked for. The lose and reward screens must both be set, since both are used
// whichever result is showing.
void OpenWorldEventsUIManager::BackToOpenWorld() {
    openWorldEventLoseScreen->ToggleButtons(false);
    openworldEventsLevelSource = "back_to_openworld_" + EventName();
    PutCarOnRoad(CurrentCar.Get());
    GameManager* level = GameManager::Current();
    if (level) {
        // currentDamage counts down from maxDamage, so this makes the car whole again. The HUD is
        // refreshed afterwards so that it shows the new value.
        level->currentDamage = level->maxDamage;
        if (const auto hud = UIManager::ui()) hud->UpdateDamage();
        if (level->myCar && FreeDriveGameManager::Instance)
            FreeDriveGameManager::Instance->OnCarSpawned(level->myCar->Self(), true);
        level->OpenworldEventCameraAction();
    }
    // The lose screen is asked first and at most one of the two is closed. When neither is up, as
    // when the event is left without a result, the rest of the return still runs.
    if (openWorldEventLoseScreen->IsShowing()) {
        openWorldEventLoseScreen->BackToOpenWorld();
    } else if (openWorldEventsRewardScreen->IsShowing()) {
        openWorldEventsRewardScreen->BackToOpenWorld();
    }
    DisableNextChallengePanel();
    if (level && level->myCar) level->myCar->StartVehicle();
    // The minimap refuses to show while an event is active, so the event goes first.
    ClearActiveEvent();
    ShowMap(kMapAfterReturn);
    EventScreens::showStuntsRespawnPanel(false);
}

void OpenWorldEventsUIManager::NextChallenge() {
    // The car offer goes before everything else. If it opens, this returns with the result screen
    // and the event untouched, and CarUpsellPopupDriveNow later resumes the same move; MoveOn can
    // then still tell a win from a loss.
    ShowCarUpsellPopupIfPossible();
    if (isShowingUpsellPopup) return;
    MoveOn(false);
}

void OpenWorldEventsUIManager::CarUpsellPopupDriveNow() {
    MoveOn(true);
}

/// The next challenge, after the car offer if one showed: `driveNow` when the offer handed back.
void OpenWorldEventsUIManager::MoveOn(bool driveNow) {
    if (driveNow) {
        // The offer cleared its flag before handing back, so this normally finds nothing to show.
        ShowCarUpsellPopupIfPossible();
        if (isShowingUpsellPopup) return;
    }
    DisableNextChallengePanel();
    PutCarOnRoad(CurrentCar.Get());
    // Both answers are taken before any screen is closed, and a win is preferred should both
    // screens be up. With neither showing, no ad is offered and no source is written, but a next
    // event is still tried, with its afterLoss argument false.
    const bool won = openWorldEventsRewardScreen->IsShowing();
    const bool lost = !won && openWorldEventLoseScreen->IsShowing();
    const std::string button = driveNow ? "drive_now" : "nextchallenge";
    if (won) {
        OfferInterstitial(InterstitialPlacements::GetEndScreenPlacementID(), button);
        openWorldEventsRewardScreen->SetLevelFromSource();
        if (!driveNow) openWorldEventsRewardScreen->MultiplierButtonForEvents(nextChallengeBtnSource);
        // With an event name of "x", a win gives "x_next_challenge" or, through the car offer,
        // "x_drive_now"; a loss gives "x_try_next_challenge" or "x_drive_now".
        openworldEventsLevelSource = EventName() + (driveNow ? "_drive_now" : "_next_challenge");
        if (!driveNow) OWEventSourceTypeExtention = "win_next_challenge_";
    } else if (lost) {
        OfferInterstitial(InterstitialPlacements::GetReviveScreenPlacementID(), button);
        openWorldEventLoseScreen->SetLevelFromSource();
        openworldEventsLevelSource = EventName() + (driveNow ? "_drive_now" : "_try_next_challenge");
    }

    // The finished event is held here: the new one takes its place as the active event.
    Ref<BaseEvent> finished = ActiveEvent();
    // Counts as not started when there was no finished event, when its kind is Other, when no
    // event list has joined loadNextEvent, or when that function returns false. Passing `lost`
    // lets the list move its play count on after a loss.
    const bool started =
        finished && KindOf(finished.Get()) != ChallengeKind::Other && loadNextEvent && loadNextEvent(*finished, lost);
    // With no next event the finished one must not stay active behind the city: the way on is the way back.
    if (!started && finished && EventHandler::Registered() == finished.Get()) {
        // Runs before either result screen is told to move on, because BackToOpenWorld finds the
        // one to close by asking which is showing. If another event has already taken the finished
        // one's place, this branch is skipped and that event is left alone.
        BackToOpenWorld();
        nextChallengeBtnSource = "try_another_challenge";
        return;
    }

    if (won) {
        openWorldEventsRewardScreen->NextChallenge();
        // EventName is asked again after the next event was loaded, so the source carries the name
        // that holds now and not the one from before the change.
        openworldEventsLevelSource = EventName() + (driveNow ? "_drive_now" : "_next_challenge");
    } else if (lost) {
        openWorldEventLoseScreen->Nextchallenge();
        openworldEventsLevelSource = EventName() + (driveNow ? "_drive_now" : "_try_next_challenge");
    }
    // Goes back to the field's initial value on both ways out, so a button name set for one move
    // does not carry over into the report of the next.
    nextChallengeBtnSource = "try_another_challenge";
}

// Tells its callers the outcome through isShowingUpsellPopup, which they read right after the
// call. The flag is set last, once the popup exists and has been filled; the earlier returns leave
// it as it was, so a refused or failed offer does not hold up the next challenge.
void OpenWorldEventsUIManager::ShowCarUpsellPopupIfPossible() {
    const int coins = ScoreManager::GetCoinBalance();
    using namespace VNL::CarUpsellDecisionTree;
    const CarsSelectedResult answer = CarUpsellManager::CanShowPopup(coins);
    if (!answer.IsSelected()) return;
    Object* popup = Instantiate(kUpsellTemplate);
    if (!popup) return;
    auto* handler = popup->Get<CarUpsellPopupUIHandler>();
    if (!handler) {
        // A popup without its handler could not be filled or hand control back, so it is removed
        // and the move goes on as if no offer had been made.
        Destroy(*popup);
        return;
    }
    handler->Init(answer, coins);
    isShowingUpsellPopup = true;
}

// The level end counts as soon as its scene is loaded, even with the reward screen veiled beneath
// it. The lose screen does not count; IsLoseScreenShowing answers for that one.
bool OpenWorldEventsUIManager::AnyResultsScreensActive() const {
    return scenes::IsLoaded(kGameOver) || IsRewardScreenShowing();
}

bool OpenWorldEventsUIManager::IsRewardScreenShowing() const {
    return openWorldEventsRewardScreen && openWorldEventsRewardScreen->IsShowing();
}

bool OpenWorldEventsUIManager::IsLoseScreenShowing() const {
    return openWorldEventLoseScreen && openWorldEventLoseScreen->IsShowing();
}

bool OpenWorldEventsUIManager::IsIntroShowing() const {
    return openWorldEventsIntroScreen && openWorldEventsIntroScreen->IsShowing();
}

// The ways out.

void OpenWorldEventsUIManager::GoToGarage() {
    garage_entry::Open(
        {.source = "interim_screen", .comingFrom = "interim_screen", .screenFlag = &GarageFromInterimScreen});
    const bool ride = MissionManager::IsMissionActive();
    LogInfo(Format("@IsMissionActive {0}", ride ? "True" : "False"));
    const std::string& destination = MiniMapVariables::Destination;
    if (ride) {
        // An active mission is taken to mean that MissionManager::instance exists. The mission
        // itself and the point manager may be null, and then the report carries empty strings for
        // the points and the passenger.
        const IMissionData* mission = MissionManager::instance->GetMission();
        const FreeDrivePointManager* points = FreeDrivePointManager::Instance.Get();
        AnalyticsEvent report("end_level");
        report.DetailedMode()
            .City()
            .SessionCount()
            .Source()
            .Add("srource_type", levelFromSourceFromChapterScreen)
            .Add("start_target_point", mission ? mission->StartPointName() : "")
            .Add("end_target_point", mission ? mission->EndPointName() : "")
            .Add("passenger", points ? points->GetCurrentCharacterName() : "")
            .Add("end_reason", "passenger_lose_garage_ow")
            .Add("event_name", passengerEventName);
        if (!destination.empty()) report.Add("source_type", "minimap_lose_garage_ow").Add("destination", destination);
        report.Send();
    } else if (!EventHandler::IsEventActive()) {
        openworldEventsLevelSource = "revive_garage";
        if (const std::optional<ReportedCar> car = ReportedCars::find(CurrentCar.Get()))
            VNLFirebaseEventsManager::DisplayRevivePopup("tap", *car, "garage", "");
        AnalyticsEvent report("end_level");
        report.DetailedMode().City().SessionCount().Source().SourceType();
        if (!destination.empty())
            report.Add("destination", destination).Add("source_type", levelFromSourceFromChapterScreen);
        report.Send();
    } else if (IsLoseScreenShowing()) {
        EndLevelFirebaseEvents("abondon_revive_garage", "garage");
    }
    // Stands apart from the chain above, so one tap can send two reports. A lost valet event with
    // no ride under way sends "end_level" and then "display_revive_popup". A won event sends
    // nothing in the chain and "display_level_win_screen" here.
    if (IsLoseScreenShowing()) {
        openworldEventsLevelSource = "lose_garage_" + EventName();
        const bool valet = KindOf(ActiveEvent()) == ChallengeKind::ValetParking;
        WinOrLoseFirebaseEvents(valet ? "display_revive_popup" : "display_level_lose_screen");
    } else if (IsRewardScreenShowing()) {
        openworldEventsLevelSource = "win_garage_" + EventName();
        WinOrLoseFirebaseEvents("display_level_win_screen");
    }
}

void OpenWorldEventsUIManager::EndLevelFirebaseEvents(const std::string& endReason, const std::string& button) const {
    const BaseEvent* event = ActiveEvent();
    if (!event) return;
    AnalyticsEvent report("end_level");
    report.DetailedMode().ChapterInfo().Source().SourceType();
    AddCar(report, CarRecordOf(currentCarSelectedForEvent).get());
    const std::string kind = KindWord(KindOf(event));
    report.Add("end_reason", endReason)
        .Add("button_name", button)
        .Add("event_name", kind)
        .Add("end_reason", kind + "_lose_garage")
        .Add("marker_no", event->_eventData.markerNumber)
        .Add("marker_name", event->_eventData.MarkerName)
        .Add("reward_value", event->_eventData.rewardValue);
    if (KindOf(event) == ChallengeKind::ValetParking) {
        // The cast is unchecked and rests on KindOf having just answered ValetParking, so a kind
        // must keep matching its class. Valet events report the scene from their own data; the
        // other kinds take it from _eventData.
        const ValetParkingEventdata& data = static_cast<const ValetParkingEvent&>(*event).data;
        report.Add("road_sign_penalty", data.roadSignPenalty)
            .Add("scene_to_load", data.sceneToload)
            .Add("total_rules", data.totalRules);
    } else {
        if (KindOf(event) == ChallengeKind::Stunt)
            report.Add("road_sign_penalty", static_cast<const StuntEvent&>(*event).data.penalty());
        report.Add("scene_to_load", event->_eventData.sceneToload);
    }
    report.Controls().LevelTime("count_level_time").Send();
}

// Shared by the win, lose and revive reports of GoToGarage, which differ in the event name passed
// in. The button is fixed to "garage", so another exit cannot use this as it stands.
void OpenWorldEventsUIManager::WinOrLoseFirebaseEvents(const std::string& eventName) const {
    const BaseEvent* event = ActiveEvent();
    if (!event) return;
    AnalyticsEvent report(eventName);
    report.Mode()
        .Add("event_level_no", event->_eventData.eventId)
        .Add("event_name", KindWord(KindOf(event)))
        .City()
        .Add("marker_no", event->_eventData.markerNumber)
        .Add("marker_name", event->_eventData.MarkerName);
    if (KindOf(event) == ChallengeKind::ValetParking) report.Add("scene_to_load", event->_eventData.sceneToload);
    AddCar(report, CarRecordOf(currentCarSelectedForEvent).get(), 0);
    report.Add("button_name", "garage").SourceType().Source().Add("action", "tap").Send();
}

void OpenWorldEventsUIManager::ShowExitConfirmationPopup() {
    if (!exitConfirmationPopup) return;
    exitConfirmationPopup->Show();
    VNLFirebaseEventsManager::AbondonOpenWorld("show", "road_signs", "levelend");
}

void OpenWorldEventsUIManager::LearnRoadSigns() {
    VNLFirebaseEventsManager::ScreenButtonTapFirebaseEventUpdated("learn_road_signs", "levelend");
    std::string source = "ow_" + ToLower(LevelDataManager::MapName(LevelDataManager::lastPlayedMap)) + "_levelend_win_";
    // The lesson chapter's last level is asked for in its own mode; when it cannot start (offline beyond the grace
    // plays) free drive goes on, so the mode must go back to free drive.
    curMode = ChapterMode::SCOLVAR;
    bool refused = false;
    // The refusal is read on the line after this call, so it counts only if the callback runs
    // before Start returns.
    level_start::Start(ChapterSelect::GetLevelName(), "learn_road_signs", level_start::Starter::Hub,
                       {*this, [&refused] { refused = true; }});
    if (refused) {
        // Returning here also skips the source and the button report below, so a refused lesson
        // leaves levelFromSource as it was.
        curMode = ChapterMode::FREE;
        ShowNoInternetPopup();
        SetShown(exitConfirmationPopup ? exitConfirmationPopup->dialog : Ref<Object>{}, false);
        return;
    }
    const BaseEvent* event = ActiveEvent();
    // An event of kind word "k" and id 4 ends the source in "_levelend_win_k_4". During a
    // passenger ride the character's name is added straight after, with no separator.
    if (event) source += Format("{0}_{1}", KindWord(KindOf(event)), event->_eventData.eventId);
    if (MissionManager::IsMissionActive() && FreeDrivePointManager::Instance)
        source += FreeDrivePointManager::Instance->GetCurrentCharacterName();
    levelFromSource = source;
    if (event && openWorldEventsRewardScreen)
        openWorldEventsRewardScreen->MultiplierButtonForEvents("learn_road_signs");
}

// Loads the level end additively, so the city and its finished event stay in memory beneath it.
// The reward screen is veiled and not closed, because the way back through MoveOn or
// BackToOpenWorld recognises the win by that screen still showing.
void OpenWorldEventsUIManager::NextScreen() {
    InGameCamera(false);
    if (openWorldEventsRewardScreen) openWorldEventsRewardScreen->Veil(true);
    scenes::LoadAsync(kGameOver, scenes::Mode::Additive);
    DisplayLevelWinEvent("tap");
}

void OpenWorldEventsUIManager::DisplayLevelWinEvent(const std::string& action) {
    // The method is static and takes the event from EventHandler. With no running event, or one of
    // another class, the cast gives null and nothing is sent.
    const auto* event = dynamic_cast<const SpeedControlEvent*>(EventHandler::Running<BaseEvent>());
    if (!event || KindOf(event) != ChallengeKind::SpeedControl) return;
    AnalyticsEvent report("display_level_win_screen");
    report.Mode()
        .City()
        .Add("level", event->_eventData.eventId)
        .Add("event_level_no", event->_eventData.eventId)
        .Add("event_name", speedControlName)
        .Add("marker_no", event->_eventData.markerNumber)
        .Add("marker_name", event->_eventData.MarkerName)
        .Add("target_speed_limit", event->data.targetSpeedLimit)
        .Add("timer_to_reach_speed_limit", event->data.timerToReachSpeedLimit)
        .Add("damage_penalty_amount", event->data.damagePenaltyAmount)
        .Add("reward_value", event->_eventData.rewardValue)
        .Add("scene_to_load", event->_eventData.sceneToload);
    AddCar(report, CarRecordOf(currentCarSelectedForEvent).get());
    report.Add("action", action).Add("button_name", "next").SourceType().Source().Send();
}

void OpenWorldEventsUIManager::NextChallengeFromGameOver() {
    LogError("@NextChallengeFromGameOver");
    Start(&OpenWorldEventsUIManager::AfterGameOverUnloads, true);
}

void OpenWorldEventsUIManager::BackToOpenWorldFromGameOver() {
    Start(&OpenWorldEventsUIManager::AfterGameOverUnloads, false);
}

// Both ways back from the level end meet here, since neither may start until its scene has gone.
// When Unload returns no operation there is nothing to wait for and the routine goes straight on.
Routine OpenWorldEventsUIManager::AfterGameOverUnloads(bool nextChallenge) {
    const std::shared_ptr<SceneOperation> unload = scenes::Unload(kGameOver);
    while (unload && !unload->isDone) co_await NextFrame();
    // The veil is lifted before either way out runs, so the reward screen is visible and usable
    // again if the car offer interrupts the move to the next challenge.
    if (openWorldEventsRewardScreen) openWorldEventsRewardScreen->Veil(false);
    if (nextChallenge) {
        NextChallenge();
        Level_win_lose = false;
        ShowCarUpsellPopupIfPossible();
    } else {
        BackToOpenWorld();
        // Written after BackToOpenWorld, which sets its own "back_to_openworld_" source; the other
        // way round, the mark of having come through the level end would be lost.
        openworldEventsLevelSource = "levelend_back_to_openworld_" + EventName();
        Level_win_lose = false;
    }
}

void OpenWorldEventsUIManager::VisitMapFirebaseEvent() const {
    AnalyticsEvent report("display_event_icon");
    report.Mode().Add("action", "tap").Add("button_name", "take_me_there_buton");
    // The car fields are optional: without a record for the current car the report still goes out,
    // just without them.
    if (const auto car = CarRecordOf(CurrentCar.Get())) {
        report.Add("item_name", car->_CarName)
            .Add("item_category", EnumName(car->_CarCategory))
            .Add("item_no", car->_CarNumbInGarage);
    }
    report.City().SourceType().Add("source", "ingame").Send();
}
