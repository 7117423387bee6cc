/*
 * Lets the remote value "starter_pack" set what the starter pack pays out. JoinStoreToAnalytics
 * registers ReadStarterPack under that key, and the reader writes the fetched amounts into the
 * pack held by VNLIAPHelper. Without the helper or the pack it changes nothing.
 */
#include "game/store/links/analytics_link.h"

#include "engine/base/strings.h"
#include "game/analytics/remote/remote_keys.h"
#include "game/store/vnl_iap_helper.h"

namespace {

void ReadStarterPack() {
    IAPPack* pack = VNLIAPHelper::instance ? VNLIAPHelper::instance->GetIAPPack(IAP_StorePacks::STARTER_PACK) : nullptr;
    if (!pack) return;
    const std::vector<std::string> counts = Split(remote_keys::FetchString("starter_pack"), ',');
    if (counts.size() != 3) {
        return LogInfo(
            "Hey Programmer, There is an error you are tring to get starter pack value but it don't have 3 values");
    }
    // The order is coins, blueprints, keys: "100,5,2" gives 100 coins, 5 blueprints and 2 keys. A
    // part that does not parse as a number counts as 0.
    const auto count = [&](int index) { return ParseInt(counts[index]).value_or(0); };
    using enum IAPRewardOptions;
    pack->SetTheRewards({{COINS, count(0)}, {BLUEPRINT, count(1)}, {KEY, count(2)}});
}

}  // namespace

void JoinStoreToAnalytics() {
    remote_keys::AddRead("starter_pack", "Keys and blueprint pack ids are not exists ", ReadStarterPack);
}
