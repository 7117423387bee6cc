// The reports of the wheel's prizes and waits.

#include "game/rewards/wheel/spin_wheel_reports.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/vnl_firebase_helper.h"

namespace {

// An id that is neither 1000 nor 1001 is reported as keys, with no check that it is 1002, so a
// further currency needs its own case here and in `EarnedType`.
std::string CurrencyType(int itemId) {
    return itemId == 1000 ? "coins" : itemId == 1001 ? "bps" : "keys";
}

// Must split the ids just as `CurrencyType` does, since one report carries both values.
CurruncySpentTypeForEvents EarnedType(int itemId) {
    return itemId == 1000   ? CurruncySpentTypeForEvents::COINS
           : itemId == 1001 ? CurruncySpentTypeForEvents::BLUEPRINTS
                            : CurruncySpentTypeForEvents::KEY;
}

}  // namespace

namespace SpinWheelReports {

void ReportClaim(const VNL::Reward::RewardData& reward, FirebaseEventSource source) {
    UnlockedItem report;
    report.item_type = "reward";
    report.source = EnumName(source);
    report.item_name = "minigame";
    report.action = "claim";
    report.currency_type = CurrencyType(reward.itemId);
    report.curruncy_earned_type = EarnedType(reward.itemId);
    // The plain count: a prize claimed this way is credited once over, with no multiplier.
    report.curruncy_earned = reward.count;
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(report);
}

// One report object serves both events, so whatever is set before the attempt is sent goes out
// again with the unlock.
void ReportDouble(const VNL::Reward::RewardData& reward, int multiplier, FirebaseEventSource source,
                  const std::string& placement, AdType kind) {
    const bool rewarded = kind == AdType::Rewarded_Video;
    UnlockedItem report;
    report.item_type = "minigame";
    report.source = EnumName(source);
    report.item_category = "reward";
    report.item_name = "minigame";
    report.type = "double_rwd_spinwheel";
    report.type_old = placement;
    report.count = "1";
    report.currency_type = CurrencyType(reward.itemId);
    report.action = rewarded ? "video" : "rv_to_interstitials";
    VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(report);
    // Set only after the attempt has gone, so that the attempt carries neither earnings nor ad
    // counts.
    report.curruncy_earned_type = EarnedType(reward.itemId);
    // `reward` must come in undoubled, as the multiplying is done here: a prize of 50 with a
    // multiplier of 2 is reported as 100.
    report.curruncy_earned = reward.count * multiplier;
    // Exactly one of the two ad counts is 1, following the kind of ad that was watched.
    report.count_rv = rewarded ? 1 : 0;
    report.count_rv_to_interstitals_ads = rewarded ? 0 : 1;
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(report);
}

void ReportVideoCut(FirebaseEventSource source, std::pair<int, int> counts) {
    // The first count is of rewarded videos, the second of the other ads that stood in for them.
    const auto [videos, others] = counts;
    UnlockedItem report;
    report.item_type = "minigame";
    report.source = EnumName(source);
    report.item_category = "reward";
    report.item_name = "minigame_reduce_timer";
    report.type = report.type_old = "reduce_timer_spinwheel";
    report.action = others > 0 ? "rv_to_interstitials" : "video";
    VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(report);
    // The unlock can name a mix where the attempt cannot: counts of 2 and 0 give "video" in both,
    // while 1 and 1 give "rv_to_interstitials" in the attempt and "combine" here.
    report.action = videos < 1 ? "rv_to_interstitials" : others < 1 ? "video" : "combine";
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(report);
}

}  // namespace SpinWheelReports
