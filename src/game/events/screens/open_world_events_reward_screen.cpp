/*
 * Settles a won challenge event, shows its result and reports it. `Show` drives the whole
 * sequence: it stores the event, copies its figures into the members, pays the total into the
 * wallet, writes the labels and then sends the reports, each step relying on what the earlier ones
 * stored. Since every call of `Show` pays and counts a completed level, it must run once per win.
 * The ways out, `BackToOpenWorld` and `NextChallenge`, hide the panel but leave the event and car
 * in place, so a button report can still name them.
 */
#include "game/events/screens/open_world_events_reward_screen.h"

#include "engine/base/log.h"
#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/play_sources.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/core/score_manager.h"
#include "game/events/hud/events_hud_manager.h"
#include "game/events/library/event_screens.h"
#include "game/events/screens/event_kind.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/events/screens/screen_steps.h"
#include "game/level/rewards_link.h"
#include "game/openworld/event_handler.h"
#include "game/rewards/multiplier/open_world_reward_multiplier.h"
#include "game/rewards/results/star_display.h"
#include "game/rewards/vip_progress_bar.h"
#include "game/theme/palette.h"
#include "game/upsell/car_upsell_manager.h"

using namespace VNLGameConstants;
using namespace event_screens;

namespace {

void Write(const Ref<ui::Text>& label, std::string words) {
    if (label) label->text = std::move(words);
}

/// "0" in white when nothing was lost, else the coins lost in the penalty colour.
void WritePenalty(const Ref<ui::Text>& label, bool none, int coins, Color penaltyColor) {
    if (!label) return;
    // The caller decides `none` by the number of mistakes, not by the coins: two damages costing
    // 50 read "-50", while one that cost nothing would read "-0".
    label->text = none ? "0" : Format("-{0}", coins);
    label->color = none ? theme::kText : penaltyColor;
}

const char* EndScreenPlacement(ChallengeKind kind) {
    switch (kind) {
        case ChallengeKind::SpeedControl: return "int_ow_la_speed_endscrn";
        case ChallengeKind::ValetParking: return "int_ow_la_vallet_endscrn";
        // Stunts take this placement, and so does any kind without a case of its own.
        default: return "int_ow_la_extreme_endscrn";
    }
}

/// Coins as a plain decimal number, as the end screens of the events write them.
std::string Coins(int coins) {
    return std::to_string(coins);
}

}  // namespace

// Rewrites the balance on every update, so coins that arrive after `Show`, such as a multiplied
// reward, appear without a further call.
void OpenWorldEventsRewardScreen::Update() {
    Write(coinbalanceText, Coins(ScoreManager::GetCoinBalance()));
}

void OpenWorldEventsRewardScreen::Show(BaseEvent& event) {
    // Valet parking wins do not count towards the car upsell's level count.
    if (KindOf(&event) != ChallengeKind::ValetParking)
        VNL::CarUpsellDecisionTree::CarUpsellManager::IncreaseTheCurrentLevelCount(1);
    HideMap();
    ShowDrivingControls(false);
    curretEvent = event;
    rewardValue = event._eventData.rewardValue;
    SetShown(rulesPanel, false);
    SetShown(damagesPanel, false);
    Write(coinbalanceText, Coins(ScoreManager::GetCoinBalance()));
    SetShown(thisPanel, true);
    // The labels come last because they print both the figures and the total that the two calls
    // before them store.
    CalculateStats();
    GiveTotalEarnings();
    UpdateStatsDisplay();
    LevelRewards::levelsCompleted(1);
    SetShown(vipProgresspanel, true);
    if (vipProgresspanel) {
        if (auto* progress = vipProgresspanel->Get<VIPCrateProgressionUIHandler>()) progress->Init(true);
    }
    // Must precede `ReportWin`, which adds this car to its reports; the button reports use the
    // same record later.
    car = CarRecordOf(currentCarSelectedForEvent);
    ReportWin();
    if (owRewardMultiplier) {
        // A penalty above the reward leaves nothing to multiply: a video never takes coins.
        OpenWorldRewarMultiplierManager::totalEarnings = std::max(0, totalEarnings);
        // The shared total has to be in place before the multiplier loads. A total of 120 is
        // handed over as 120, one of -50 as 0, although the wallet has already lost those 50
        // coins.
        owRewardMultiplier->LoadRewardMultiplier();
    }
}

// The one `penalty` figure lands in a different member by kind, because damages and broken rules
// have separate panels and labels.
void OpenWorldEventsRewardScreen::CalculateStats() {
    if (!curretEvent) return;
    const EventFigures figures = FiguresOf(*curretEvent);
    switch (KindOf(curretEvent.Get())) {
        case ChallengeKind::SpeedControl:
        case ChallengeKind::Stunt:
            damageCaused = figures.damages;
            damagePenalty = figures.penalty;
            starsWon = figures.stars;
            break;
        case ChallengeKind::ValetParking:
            rulesBroken = figures.rulesBroken;
            rulesBrokenPenalty = figures.penalty;
            starsWon = figures.stars;
            break;
        case ChallengeKind::Other: break;
    }
}

void OpenWorldEventsRewardScreen::GiveTotalEarnings() {
    if (!curretEvent || KindOf(curretEvent.Get()) == ChallengeKind::Other) return;
    totalEarnings = FiguresOf(*curretEvent).total;
    // The wallet takes the total as it is: a penalty above the reward takes coins.
    ScoreManager::UpdateCoinBalance(totalEarnings, ConsumableChangeType::EarnedOpenWorldMission);
    // The running sum moves with the wallet, downwards too: 500 earned so far and a total of -50
    // leave 450.
    CoinsEarned = CoinsEarned + totalEarnings;
    LogError(Format("@GiveTotalEarnings=> totalEarnings:{0}", totalEarnings));
}

// Three damages costing 150 coins read "x 3" and "-150"; a clean run reads "x 0" and a white "0".
// `Show` has hidden both panels beforehand, so only the one for this kind is visible.
void OpenWorldEventsRewardScreen::UpdateStatsDisplay() {
    switch (KindOf(curretEvent.Get())) {
        case ChallengeKind::SpeedControl:
        case ChallengeKind::Stunt:
            SetShown(damagesPanel, true);
            Write(damagesNoText, Format("x {0}", damageCaused));
            WritePenalty(damagePenaltyText, damageCaused < 1, damagePenalty, penaltyColor);
            break;
        case ChallengeKind::ValetParking:
            SetShown(rulesPanel, true);
            Write(rulesBrokenText, Format("x {0}", rulesBroken));
            WritePenalty(rulesPenaltyText, rulesBroken < 1, rulesBrokenPenalty, penaltyColor);
            break;
        // Returns instead of breaking, so the totals, title and stars are left untouched as well.
        case ChallengeKind::Other: return;
    }
    Write(totalFaretext, Coins(rewardValue));
    Write(totalEarningstext, Coins(totalEarnings));
    UpdateTitleText();
    if (starDisplay) starDisplay->Set(starsWon);
}

void OpenWorldEventsRewardScreen::UpdateTitleText() {
    // One to three stars map to entries 0 to 2, so two stars read entry 1. Any other count keeps
    // the title as it is and never reaches the lookup.
    if (starsWon < 1 || starsWon > 3) return;
    // Translated first and put in capitals afterwards, since the lookup needs the key as it is
    // stored.
    Write(titleText, text::Upper(Tr(titleTextForStars.at(static_cast<size_t>(starsWon - 1)))));
}

// Makes the panel invisible without deactivating it. Touches pass through to what lies beneath
// while it is veiled, and lifting the veil restores all three settings together. The group is
// added on first use.
void OpenWorldEventsRewardScreen::Veil(bool veiled) {
    if (!thisPanel) return;
    ui::Group& group = thisPanel->GetOrAdd<ui::Group>();
    group.alpha = veiled ? 0.f : 1.f;
    group.interactable = !veiled;
    group.blocksTouches = !veiled;
}

void OpenWorldEventsRewardScreen::HideRewardsPanel() {
    SetShown(thisPanel, false);
}

void OpenWorldEventsRewardScreen::BackToOpenWorld() {
    HideRewardsPanel();
    InGameCamera(true);
    ShowPickupPoints(true);
    if (EventsHUDManager::Instance) EventsHUDManager::Instance->ShowOWForceSpawnButton();
    const ChallengeKind kind = KindOf(curretEvent.Get());
    OfferInterstitial(EndScreenPlacement(kind), "back_to_ow");
    // Despite its name this only sends the tap report; no reward is multiplied here.
    MultiplierButtonForEvents("back_to_open_world");
    if (kind == ChallengeKind::Stunt) EventScreens::showStuntsRespawnPanel(false);
    openworldEventsLevelSource = "win_back_to_openworld_" + VNLFirebaseEventsManager::GetOwEventName();
    BringBackTraffic();
}

// Unlike `BackToOpenWorld`, this leaves the city's traffic away, as another offer is expected; if
// the player declines that one, the intro screen's `Reject` brings the traffic back.
void OpenWorldEventsRewardScreen::NextChallenge() {
    HideRewardsPanel();
    InGameCamera(true);
    ShowPickupPoints(true);
}

void OpenWorldEventsRewardScreen::SetLevelFromSource() {
    openworldEventsLevelSource = "win";
}

void OpenWorldEventsRewardScreen::MultiplierButtonForEvents(const std::string& button) {
    if (!curretEvent) return;
    const BaseEvent& event = *curretEvent;
    const ChallengeKind kind = KindOf(&event);
    // Stunts tell no marker from the list; the valet marker's way back to the city names no city.
    const bool marker = !event.playedFromMenu && kind != ChallengeKind::Stunt;
    AnalyticsEvent report("display_level_win_screen");
    report.Mode();
    // A valet event started at a marker thus drops the city for "back_to_open_world" but keeps it
    // for any other button.
    if (!(marker && kind == ChallengeKind::ValetParking && button == "back_to_open_world")) report.City();
    report.Add("level", event._eventData.eventId).Add("event_name", KindWord(kind));
    if (marker) report.Add("marker_no", event._eventData.markerNumber).Add("marker_name", event._eventData.MarkerName);
    AddCar(report, car.get());
    report.Add("button_name", button).Add("action", "tap").SourceType().Source().Send();
}

// Sends three reports for one win: the level's end, the controls used and the showing of this
// screen. Kinds outside the three challenges send none.
void OpenWorldEventsRewardScreen::ReportWin() {
    if (!curretEvent) return;
    const BaseEvent& event = *curretEvent;
    const ChallengeKind kind = KindOf(&event);
    if (kind == ChallengeKind::Other) return;
    const int id = event._eventData.eventId;

    AnalyticsEvent endLevel("end_level");
    endLevel.DetailedMode().ChapterInfo();
    if (kind == ChallengeKind::SpeedControl && event.playedFromMenu)
        endLevel.Add("event_level_no", id).Add("event_name", speedControlName);
    endLevel.Source().SourceType();
    // Read after `GiveTotalEarnings` has paid, so the closing balance already includes this win.
    endLevel.Add("closing_coin_balance", ScoreManager::GetCoinBalance())
        .Add("count_star", starsWon)
        .Add("count_damages", damageCaused)
        .Add("count_damages_coins", damagePenalty)
        .Add("count_coins_earned", totalEarnings)
        .Add("end_reason", "win");
    AddCar(endLevel, car.get());
    if (kind == ChallengeKind::Stunt) {
        // The cast is unchecked and relies on `KindOf` answering `Stunt` for nothing but a
        // `StuntEvent`. Stunt figures come from that type's own data instead of through
        // `AddRecord`.
        const StuntEventData& data = static_cast<const StuntEvent&>(event).data;
        endLevel.Add("marker_no", data.markerNumber)
            .Add("marker_name", data.markerName())
            .Add("reward_value", data.rewardValue)
            .Add("scene_to_load", data.sceneToload)
            .Add("penalty", data.penalty());
    } else {
        AddRecord(endLevel, event);
    }
    endLevel.Controls().LevelTime("count_level_time").Send();

    AnalyticsEvent controls("get_end_level_controls");
    if (kind != ChallengeKind::Stunt) AddRecord(controls, event);
    // The report is moved into the call, so `controls` must not be used after this line.
    VNLFirebaseEventsManager::GetEndLevelControlsFirebaseEvent("win", std::move(controls));

    AnalyticsEvent shown("display_level_win_screen");
    // The event's id goes out under two names, "level" and "event_level_no".
    shown.Mode().City().Add("level", id).Add("event_level_no", id).Add("event_name", KindWord(kind));
    AddRecord(shown, event);
    AddCar(shown, car.get());
    shown.Add("action", "shown").SourceType().Source().Send();
}
