#include "game/events/screens/open_world_events_reward_screen.h"

#include "engine/base/log.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/play_sources.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/score_manager.h"
#include "game/events/screens/event_kind.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/events/screens/screen_steps.h"
#include "game/events/screens/star_display.h"
#include "game/level/rewards_link.h"
#include "game/openworld/event_handler.h"
#include "game/rewards/multiplier/open_world_reward_multiplier.h"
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
    label->text = none ? "0" : Format("-{0}", coins);
    label->color = none ? theme::kText : penaltyColor;
}

const char* EndScreenPlacement(ChallengeKind kind) {
    switch (kind) {
        case ChallengeKind::SpeedControl: return "int_ow_la_speed_endscrn";
        case ChallengeKind::ValetParking: return "int_ow_la_vallet_endscrn";
        default: return "int_ow_la_extreme_endscrn";
    }
}

}  // namespace

void OpenWorldEventsRewardScreen::Update() {
    Write(coinbalanceText, std::to_string(ScoreManager::GetCoinBalance()));
}

void OpenWorldEventsRewardScreen::Show(BaseEvent& event) {
    if (KindOf(&event) != ChallengeKind::ValetParking) CarUpsellManager::IncreaseTheCurrentLevelCount(1);
    HideMap();
    ShowDrivingControls(false);
    curretEvent = event;
    rewardValue = event.eventData.rewardValue;
    event_screens::Show(rulesPanel, false);
    event_screens::Show(damagesPanel, false);
    Write(coinbalanceText, std::to_string(ScoreManager::GetCoinBalance()));
    event_screens::Show(thisPanel, true);
    CalculateStats();
    GiveTotalEarnings();
    UpdateStatsDisplay();
    LevelRewards::levelsCompleted(1);
    event_screens::Show(vipProgresspanel, true);
    if (vipProgresspanel) {
        if (auto* progress = vipProgresspanel->Get<VIPCrateProgressionUIHandler>()) progress->Init(true);
    }
    car = CarRecordOf(currentCarSelectedForEvent);
    ReportWin();
    if (owRewardMultiplier) {
        // A penalty above the reward leaves nothing to multiply: a video never takes coins.
        OpenWorldRewarMultiplierManager::totalEarnings = std::max(0, totalEarnings);
        owRewardMultiplier->LoadRewardMultiplier();
    }
}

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
    CoinsEarned = CoinsEarned + totalEarnings;
    LogError(Format("@GiveTotalEarnings=> totalEarnings:{0}", totalEarnings));
}

void OpenWorldEventsRewardScreen::UpdateStatsDisplay() {
    switch (KindOf(curretEvent.Get())) {
        case ChallengeKind::SpeedControl:
        case ChallengeKind::Stunt:
            event_screens::Show(damagesPanel, true);
            Write(damagesNoText, Format("x {0}", damageCaused));
            WritePenalty(damagePenaltyText, damageCaused < 1, damagePenalty, penaltyColor);
            break;
        case ChallengeKind::ValetParking:
            event_screens::Show(rulesPanel, true);
            Write(rulesBrokenText, Format("x {0}", rulesBroken));
            WritePenalty(rulesPenaltyText, rulesBroken < 1, rulesBrokenPenalty, penaltyColor);
            break;
        case ChallengeKind::Other: return;
    }
    Write(totalFaretext, std::to_string(rewardValue));
    Write(totalEarningstext, std::to_string(totalEarnings));
    UpdateTitleText();
    if (starDisplay) starDisplay->Set(starsWon);
}

void OpenWorldEventsRewardScreen::UpdateTitleText() {
    if (starsWon < 1 || starsWon > 3) return;
    Write(titleText, text::Upper(Tr(titleTextForStars.at(static_cast<size_t>(starsWon - 1)))));
}

void OpenWorldEventsRewardScreen::HideRewardsPanel() {
    event_screens::Show(thisPanel, false);
}

void OpenWorldEventsRewardScreen::BackToOpenWorld() {
    HideRewardsPanel();
    InGameCamera(true);
    ShowPickupPoints(true);
    const ChallengeKind kind = KindOf(curretEvent.Get());
    OfferInterstitial(EndScreenPlacement(kind), "back_to_ow");
    MultiplierButtonForEvents("back_to_open_world");
    openworldEventsLevelSource = "win_back_to_openworld_" + VNLFirebaseEventsManager::GetOwEventName();
    BringBackTraffic();
}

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
    AnalyticsEvent report("display_level_win_screen");
    report.Mode().City();
    AddEvent(report, *curretEvent);
    AddCar(report, car.get());
    report.Add("button_name", button).Add("action", "tap").SourceType().Source().Send();
}

void OpenWorldEventsRewardScreen::ReportWin() {
    if (!curretEvent) return;
    const BaseEvent& event = *curretEvent;
    AnalyticsEvent endLevel("end_level");
    endLevel.DetailedMode().ChapterInfo().Source().SourceType();
    endLevel.Add("closing_coin_balance", ScoreManager::GetCoinBalance())
        .Add("count_star", starsWon)
        .Add("count_damages", damageCaused)
        .Add("count_damages_coins", damagePenalty)
        .Add("count_coins_earned", totalEarnings)
        .Add("end_reason", "win");
    AddCar(endLevel, car.get());
    SendEndLevel(endLevel, event);
    VNLFirebaseEventsManager::GetEndLevelControlsFirebaseEvent("win");

    AnalyticsEvent shown("display_level_win_screen");
    shown.Mode().City();
    AddEvent(shown, event);
    shown.Add("reward_value", event.eventData.rewardValue).Add("scene_to_load", event.eventData.sceneToload);
    AddCar(shown, car.get());
    shown.Add("action", "shown").SourceType().Source().Send();
}
