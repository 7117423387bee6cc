/*
 * Runs the wheel offer from the stop to the payout. Stopping the wheel picks a multiplier, a short
 * wait leads to the video, and its outcome either swings the wheel again or records a debt in
 * owedCoins and owesClaim. CreditOwed settles that debt once, whether the coin flight ends, the
 * screen closes or the panel has already gone. The state decides which panels show and whether the
 * wheel moves, and a stop is accepted only in Collect or Retry.
 */
#include "game/rewards/multiplier/multiplier_upsell.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/play_context.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"
#include "game/rewards/item_collector.h"
#include "game/rewards/multiplier/multiplier_rewards.h"

using namespace VNLGameConstants;

namespace {

/// The placement words of the claim reports, by the running event: a first try, and a try after a paid claim.
struct PlacementWords {
    const char* first;
    const char* retry;
    const char* eventType;  ///< For the log; empty on a ride.
};

// The first event found running wins; with none of the three running, the ride's words apply.
PlacementWords WordsOfEvent() {
    if (EventHandler::Running<SpeedControlEvent>())
        return {"rv_multiplier_speed_control", "rv_mltiplr_try_again_spd_ctrl", "SpeedControlEvent"};
    if (EventHandler::Running<ValetParkingEvent>())
        return {"rv_multiplier_vallet_parking", "rv_mltiplr_try_again_vlt_prkng", "ValetParkingEvent"};
    if (EventHandler::Running<StuntEvent>())
        return {"ow_extreme_multiplier_endscrn", "ow_extrem_mltpr_tryagan_endscr", "StuntEvent"};
    return {"rv_multiplier_passingerMission", "rv_multiplier_try_again_pm", ""};
}

/// The event's marker and id, or the passenger, as the claim reports name them.
void AddWhere(AnalyticsEvent& event) {
    // Adds nothing unless an event is both active and registered; ReportClaim adds the passenger
    // itself.
    if (const BaseEvent* running = EventHandler::IsEventActive() ? EventHandler::Registered() : nullptr) {
        event.Add("marker_no", running->_eventData.markerNumber)
            .Add("marker_name", running->_eventData.MarkerName)
            .Add("event_level_no", running->_eventData.eventId);
    }
}

}  // namespace

void MultiplierUpsell::OnCreate() {
    if (!wheel) return LogError("REWARDS--> a wheel offer without its wheel");
    // Must come before the counters are sized and the labels written, as the document can replace
    // the list that both depend on.
    wheel->InitRewardData(MultiplierData.Get());
    // With a highest count of 5 there are five entries, and a claim at 5 raises entry 4.
    rewards.assign(static_cast<size_t>(wheel->GetHighestReward()), 0);
    // The sector labels say what the list in use pays, authored or from the document.
    if (auto* marks = wheel->Self().Get<MultiplierUIHandler>()) marks->ShowCounts(*wheel);
    wheel->OnValueUpdatedEvent.Add(*this, &MultiplierUpsell::UpdateReward);
    wheel->OnRewardSelectedEvent.Add(*this, &MultiplierUpsell::RewardSelected);
    UpdateLocalisation();
}

void MultiplierUpsell::OnEnable() {
    SetState(UpsellState::Collect);
    if (character && !charsSprites.empty()) {
        if (auto* picture = character->Get<ui::Image>()) picture->sprite = Rng().Pick(charsSprites);
    }
    LogInfo(Format("@IsEventActive??{0}", EventHandler::IsEventActive()));
}

void MultiplierUpsell::OnDisable() {
    // Leaving the screen while the coins fly still pays them.
    CreditOwed();
}

void MultiplierUpsell::AssignReward(int amount) {
    baseAmount = amount;
    LogInfo(Format("@AssignReward  {0}", amount));
    // The amounts follow the pointer only when it enters another sector: a wheel shown again with a new base whose
    // pointer rests in the sector of the last showing would otherwise offer the last reward's amount, not this one's.
    if (wheel) UpdateReward(wheel->CurrentMultiplier());
}

void MultiplierUpsell::UpdateReward(int shownMultiplier) {
    // Shows the full multiplied amount, though the video adds only the part above the base: 100 at
    // a multiplier of 3 shows 300 and later pays 200.
    const std::string amount = std::to_string(std::max(0, shownMultiplier * baseAmount));
    if (currentReward) currentReward->text = amount;
    if (earnedReward) earnedReward->text = amount;
}

void MultiplierUpsell::UpdateLocalisation() {
    LogInfo("@UpdateLocalisation " + localisation::Language());
    const bool english = localisation::Language() == localisation::kEnglish;
    SetShown(titleEnglish, english);
    SetShown(title, !english);
}

void MultiplierUpsell::SetState(UpsellState value) {
    state = value;
    // Retry keeps this panel on screen, since its button also stops the wheel for the next try.
    SetShown(collectPanel, value != UpsellState::Reward);
    SetShown(rewardPanel, value == UpsellState::Reward);
    SetShown(retryPanel, value == UpsellState::Retry);
    if (value == UpsellState::Retry) isRetry = true;
    if (!wheel) return;
    if (value == UpsellState::Reward) {
        wheel->Lock();
    } else {
        wheel->Unlock();
    }
}

void MultiplierUpsell::Collect() {
    // Drops further taps while a stopped sector waits for its video or its coins.
    if (state != UpsellState::Collect && state != UpsellState::Retry) return;
    if (!IsInternetAvailable()) return ShowNoInternetPopup();
    // Must come before the wheel stops: RewardSelected hides the retry panel that GetPlacementID
    // reads, and a retry would then be reported as a first try.
    placementName = GetPlacementID();
    if (wheel) wheel->Collect();
}

void MultiplierUpsell::RewardSelected(const std::string&, const RewardData& reward) {
    multiplier = reward.count;
    SetState(UpsellState::Reward);
    Start(ShowAd());
}

std::string MultiplierUpsell::GetPlacementID() const {
    const bool retrying = retryPanel && retryPanel->IsActiveSelf();
    const PlacementWords words = WordsOfEvent();
    if (EventHandler::IsEventActive()) LogInfo(Format("@@ is retry?{0} eventType {1}", retrying, words.eventType));
    return retrying ? words.retry : words.first;
}

Routine MultiplierUpsell::ShowAd() {
    co_await Seconds(kAdDelay);
    // Chosen once and captured below, so the claim is reported under the placement that was
    // requested even if the city or mode changes meanwhile.
    const std::string placement = multiplier_rewards::VideoPlacement();
    // Clears listeners left by an earlier try or by the double and triple offers, which use the
    // same signals.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(*this, &MultiplierUpsell::VideoUnpaid);
    VNLAdHelper::OnRewardedVideo_NoAds.Add(*this, &MultiplierUpsell::VideoUnpaid);
    VNLAdHelper::OnRewardedVideoClosed.Add(*this, &MultiplierUpsell::VideoUnpaid);
    // The claim is paid once the video has closed; this listener only tells the ad service that it is ours.
    VNLAdHelper::OnRewardedVideoWatched.Add(*this, [](AdType) {});
    VNLAdHelper::OnRewardedVideoWatched_Closed_Adtype.Add(*this, [this, placement](AdType type) {
        owedPlacement = placement;
        VideoPaid(type);
    });
    isWatchVideoSource = IsWatchVideoSource::RewardMultiplier;
    VNLAdHelper::ShowRewardedVideo(placement);
}

void MultiplierUpsell::VideoUnpaid() {
    isWatchVideoSource = IsWatchVideoSource::None;
    // Both closing listeners go, so a later closing signal of the same video can neither pay nor
    // reset the wheel again.
    VNLAdHelper::OnRewardedVideoClosed.Remove(*this);
    VNLAdHelper::OnRewardedVideoWatched_Closed_Adtype.Remove(*this);
    // The player returns to Retry once a claim has been paid, otherwise to Collect.
    SetState(isRetry ? UpsellState::Retry : UpsellState::Collect);
}

void MultiplierUpsell::VideoPaid(AdType type) {
    isWatchVideoSource = IsWatchVideoSource::None;
    // A plain closing signal after the payment would otherwise run VideoUnpaid and free the wheel
    // while the coins still fly.
    VNLAdHelper::OnRewardedVideoClosed.Remove(*this);
    // Counted before CreditOwed, whose report reads these counters.
    multiplier_rewards::CountClaim(rewardMultiplier_Unlock_AdFill, {0, 0}, type);
    // A total below 0, penalties above the reward, is never multiplied into a loss.
    owedCoins = std::max(0, baseAmount * (multiplier - 1));
    // A base of 100 at multiplier 3 owes 200; at multiplier 1 it owes 0, but the claim is still
    // counted and reported.
    owesClaim = true;
    // A panel that has gone already pays at once; its coins have nowhere to fly.
    if (!Self().IsActive()) return CreditOwed();
    Start(ClaimReward());
}

Routine MultiplierUpsell::ClaimReward() {
    // Only the picture of the payout: with one of the three missing, the coins are still credited.
    if (itemCollector && rewardIcon && rewardIconHUD) itemCollector->Collect(*rewardIcon, *rewardIconHUD);
    co_await Seconds(kCreditDelay);
    CreditOwed();
    // The wheel is freed only after the credit; a new stop before it could change the multiplier
    // that CreditOwed counts and reports.
    SetState(UpsellState::Retry);
}

void MultiplierUpsell::CreditOwed() {
    // Lowering the flag as it is read keeps the claim from being paid twice when the screen closes
    // during the coin flight and another call follows.
    if (!std::exchange(owesClaim, false)) return;
    const int extra = std::exchange(owedCoins, 0);
    ScoreManager::UpdateCoinBalance(extra, ConsumableChangeType::EarnedInterimDoubleIt);
    ScoreManager::CountEarned(ScoreManager::GameItem::Coin, extra);
    // The multiplier must lie between 1 and the length of the list, or at throws. The count rises
    // before ReportClaim sends it.
    rewards.at(static_cast<size_t>(multiplier - 1)) += 1;
    // Set here too, because a claim settled by a closing screen does not pass through Retry first.
    isRetry = true;
    ReportClaim(owedPlacement, extra);
}

// Sends an attempt and an unlock for the one claim. Both carry the video's placement as type and
// the words saved at the stop as type_old.
void MultiplierUpsell::ReportClaim(const std::string& placement, int extra) {
    const std::string item = Format("multiplier_{0}", multiplier);
    const bool riding = MissionManager::IsMissionActive();
    const std::string chapter = ToLower(GetCurrentChapterName());
    AnalyticsEvent attempt("unlock_item_attempt");
    attempt.Add("event_name", VNLFirebaseEventsManager::GetOwEventName())
        .Add("content_name", chapter)
        .Add("level", lastPlayedLevel.Get())
        .Add("source", "interim")
        .Add("item_name", item)
        .Add("type", placement)
        .Add("type_old", placementName)
        .Add("count", rewards.at(static_cast<size_t>(multiplier - 1)))
        .Add("count_coins", extra);
    AddWhere(attempt);
    if (riding) attempt.Add("passenger", multiplier_rewards::PassengerName());
    attempt.Add("action", multiplier_rewards::ActionWord(rewardMultiplier_Unlock_AdFill)).Send();

    AnalyticsEvent unlock("unlock_item");
    unlock.Add("event_name", VNLFirebaseEventsManager::GetOwEventName())
        .Add("content_name", chapter)
        .Add("level", lastPlayedLevel.Get())
        .Add("source", "interim")
        .Add("item_name", item);
    const auto car = CarDynamicData::Find(CurrentCar.Get());
    if (EventHandler::IsEventActive()) {
        AddWhere(unlock);
    } else if (car) {
        unlock.Add("item_name", car->_CarName);
    }
    if (riding) unlock.Add("passenger", multiplier_rewards::PassengerName());
    unlock.Add("city_name", play_context::CityName());
    if (car) {
        // The garage number is reported one higher, so number 0 becomes item 1.
        unlock.Add("item_no", car->_CarNumbInGarage + 1)
            .Add("item_category", ToLower(common_parameters::CategoryOf(car->_CarCategory)));
    }
    unlock.Add("type", placement)
        .Add("type_old", placementName)
        .Add("count", rewards.at(static_cast<size_t>(multiplier - 1)))
        .Add("count_coins", extra)
        .Add("action", multiplier_rewards::ActionWord(rewardMultiplier_Unlock_AdFill))
        .Send();
}

void MultiplierUpsell::TriggerOnboardEvent(const std::string& action, const std::string& button) {
    AnalyticsEvent("get_ftue_flow")
        .Add("content_name", ToLower(GetCurrentChapterName()))
        .Add("level", lastPlayedLevel.Get())
        .Add("action", action)
        .Add("button_name", button)
        .Add("source", "interim_screen")
        .Send();
}

void MultiplierUpsell::Onboard() {
    SetShown(character, false);
    SetShown(onboardCharacter, true);
    TriggerOnboardEvent("shown", "multiplier");
    // Without a collect panel or a button under it, only the "shown" report is sent.
    if (ui::Button* stop = collectPanel ? collectPanel->GetInChildren<ui::Button>() : nullptr)
        stop->clicked.Add(*this, [this] { TriggerOnboardEvent("tap", "multiplier"); });
}
