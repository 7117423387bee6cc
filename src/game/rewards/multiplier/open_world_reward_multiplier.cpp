/*
 * Shows one of three offers on the earnings of a ride or event, and pays the double and triple
 * ones. Each load shows the kind held in storage and then stores the next, while
 * currentMultyiplierType keeps the shown kind for the claim. The wheel is handed its base amount
 * and pays through MultiplierUpsell. For the other two, a watched video is counted first, then the
 * coins are added, the claim is reported and the button gives way to the collected status.
 */
#include "game/rewards/multiplier/open_world_reward_multiplier.h"

#include "engine/base/log.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_state.h"
#include "game/ads/freedrive_link.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/mode_words.h"
#include "game/core/score_manager.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"
#include "game/rewards/multiplier/multiplier_rewards.h"
#include "game/rewards/multiplier/multiplier_upsell.h"

using namespace VNLGameConstants;

namespace {

// Both the length of the name table and the cycle of SetNextMultiplier, so a new kind must change
// all of them together.
constexpr int kKinds = 3;

void ReportPanel(const std::string& action, const std::string& button, int times) {
    VNLFirebaseEventsManager::DisplayInterimRightPanelFirebaseEvent(action, "rewards_video_multiplier", button, times,
                                                                    "");
}

/// The kind as the logs name it; a stored value outside the kinds stays a number.
std::string KindName(int kind) {
    static constexpr const char* kNames[kKinds] = {"twoX", "threeX", "wheel"};
    return kind >= 0 && kind < kKinds ? kNames[kind] : std::to_string(kind);
}

}  // namespace

void OpenWorldRewarMultiplierManager::LoadRewardMultiplier() {
    // The stored number is cast unchecked; one outside the known kinds reaches the default case,
    // which shows no panel, and SetNextMultiplier then brings the stored value back into range.
    currentMultyiplierType = static_cast<MultiplerType>(GetOWScoreMultiplier.Get());
    LogInfo(Format("@currentRewardType:{0},time?:{1}", KindName(GetOWScoreMultiplier.Get()), clocks::TimeScale()));
    LogInfo(Format("@MissionManager.IsMissionActive{0}", MissionManager::IsMissionActive()));
    SetShown(claimVideoButton, true);
    SetShown(collectedStatus, false);
    if (MissionManager::IsMissionActive()) {
        // Only a ride sets the total here; otherwise the value already in totalEarnings is used.
        totalEarnings = rideFare();
        LogInfo(Format("@ActualFareAmount:{0}", totalEarnings));
    }
    // Hides what the last load showed, since the kind changes from load to load. Entry 0 is the
    // wheel's panel and entry 1 is shared by double and triple, so the list needs at least two
    // entries.
    for (const Ref<Object>& panel : rewards) SetShown(panel, false);

    switch (currentMultyiplierType) {
        case MultiplerType::twoX: ShowMultiplied(twoXMultiplyData, 2, kWhite); break;
        case MultiplerType::threeX: ShowMultiplied(threeXMultiplyData, 3, kBlack); break;
        case MultiplerType::wheel:
            if (multiplierUpsell) multiplierUpsell->AssignReward(totalEarnings);
            SetShown(rewards[0], true);
            ReportPanel("show", "rpm", 0);
            break;
        default: break;
    }
    // Moves on at each showing, claimed or not, and comes after the switch so that this showing
    // keeps its own kind.
    SetNextMultiplier();
}

void OpenWorldRewarMultiplierManager::ShowMultiplied(const MultiplierData& look, int times, Color amountColor) {
    SetShown(rewards[1], true);
    if (bgImage) bgImage->sprite = look.panelSprite;
    if (titleImage) titleImage->sprite = look.titleSprite;
    if (multiplyButtonText) multiplyButtonText->text = Tr(Format("InterimScreen.Claim{0}XRewards.Text", times));
    if (rewardTxt) {
        // The whole multiplied total, not the part the video adds: earnings of 150 at three times
        // show 450, and the claim adds 300.
        rewardTxt->text = std::to_string(std::max(0, times * totalEarnings));
        rewardTxt->color = amountColor;
    }
    // The fill routine makes the picture full at once and does not wait for this delay.
    if (charImageFiller) charImageFiller->Fill(kFillDelay);
    ReportPanel("show", Format("{0}x", times), times);
}

void OpenWorldRewarMultiplierManager::SetNextMultiplier() {
    const int next = GetOWScoreMultiplier.Get() + 1;
    // The second remainder keeps a negative stored value in range: 2 leads to 0, and -5 gives -4,
    // then -1, then 2.
    GetOWScoreMultiplier = ((next % kKinds) + kKinds) % kKinds;
}

void OpenWorldRewarMultiplierManager::WatchToRewardMultiply() {
    LogInfo("@WatchToRewardMultiply");
    const std::string placement = multiplier_rewards::VideoPlacement();
    // Drops listeners left by an earlier tap or by the wheel offer before this request adds its
    // own.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    // With no ad or no connection nothing is paid, and the claim button stays up for another tap.
    VNLAdHelper::OnRewardedVideo_NoAds.Add(*this, [placement] {
        isWatchVideoSource = IsWatchVideoSource::None;
        VNLFirebaseEventsManager::DisplayNoAdsEvent(placement);
    });
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(*this, [placement] {
        isWatchVideoSource = IsWatchVideoSource::None;
        VNLFirebaseEventsManager::DisplayNoInternetPopupEvent(placement);
    });
    // Pays as soon as the video counts as watched, whereas the wheel waits until it has closed.
    VNLAdHelper::OnRewardedVideoWatched.Add(*this, &OpenWorldRewarMultiplierManager::VideoWatched);
    isWatchVideoSource = IsWatchVideoSource::RewardMultiplier;
    VNLAdHelper::ShowRewardedVideo(placement);
}

void OpenWorldRewarMultiplierManager::VideoWatched(AdType type) {
    isWatchVideoSource = IsWatchVideoSource::None;
    // Comes before OnRewardClaimed, whose report reads the counters. The pair starts at {1, 0}, so
    // a first claim paid by an interstitial gives {1, 1} and the word "combine".
    multiplier_rewards::CountClaim(OW_RewardMulty_AdFill, {1, 0}, type);
    OnRewardClaimed();
}

void OpenWorldRewarMultiplierManager::OnRewardClaimed() {
    LogInfo(Format("@ OnRewardClaimed{0}", KindName(static_cast<int>(currentMultyiplierType))));
    // The player holds the earnings already; a total below 0 is never multiplied into a loss.
    const int base = std::max(0, totalEarnings);
    // Stays 0 for the wheel, which leaves extra at 0, as MultiplierUpsell credits that offer.
    int times = 0;
    if (currentMultyiplierType == MultiplerType::threeX) times = 3;
    if (currentMultyiplierType == MultiplerType::twoX) times = 2;
    const int extra = times > 0 ? base * (times - 1) : 0;
    if (times > 0) ReportPanel("tap", "video", times);
    ScoreManager::UpdateCoinBalance(extra, ConsumableChangeType::EarnedInterimDoubleIt);
    ReportClaim(times);
    // Takes the button away so that the same earnings are not claimed again; the next load shows
    // it again.
    SetShown(claimVideoButton, false);
    SetShown(collectedStatus, true);
}

void OpenWorldRewarMultiplierManager::ReportClaim(int times) const {
    const bool riding = MissionManager::IsMissionActive();
    const bool triple = times == 3;
    const auto send = [&](bool ride) {
        AnalyticsEvent event("unlock_item");
        event.Add("content_name", GetTheCurrentModeStringForFirebaseEvents())
            .Add("event_name", ride ? std::string(passengerEventName) : GetOWActiveEventName())
            .Add("city_name", play_context::CityName());
        if (ride) {
            event.Add("passenger", multiplier_rewards::PassengerName());
        } else if (const BaseEvent* running = EventHandler::Registered()) {
            event.Add("event_level_no", running->_eventData.eventId);
        }
        event.Add("type", multiplier_rewards::VideoPlacement())
            .Add("type_old", triple ? "rv_multiplier_3x" : "rv_multiplier_2x")
            .Add("item_name", triple ? "3X" : "2X")
            .Add("multiplier", triple ? "3" : "2")
            .Add("action", multiplier_rewards::ActionWord(OW_RewardMulty_AdFill))
            .Add("source", levelFromSource)
            .Add("source_type", openworldEventsLevelSource);
        event.Send();
        // Sends the same parameters under a second event name, so both reports always agree.
        event.SendAs("unlock_item_attempt");
    };
    // An active ride takes precedence over an event, so the event's report is skipped while
    // riding.
    if (EventHandler::IsEventActive() && !riding) send(false);
    // The second condition lets a ride's claim be reported while its reward is showing, even if
    // the mission is no longer active.
    if (riding || AdsFreeDrive::rideRewardShowing()) {
        LogInfo(Format("isMission Active?{0}", riding));
        send(true);
    }
}
