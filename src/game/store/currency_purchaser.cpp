#include "game/store/currency_purchaser.h"

#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/score_manager.h"
#include "game/level/hud/ui_manager.h"

using namespace VNLGameConstants;
using Placement = VideoPurchaser::VideoPlacement;

namespace {

/// What a video of each use tells the ad service.
struct VideoUse {
    Placement placement;
    bool* flag;
    const char* name;
};
const VideoUse kUses[] = {
    {Placement::CUSTOMISE_COLOR, &isWatchVideoForCarColorUnlock, "customisation_garage"},
    {Placement::CUSTOMISE_DECAL, &isWatchVideoFormCarDecal, "customisation_garage"},
    {Placement::CUSTOMISE_NEON, &isWatchVideoFormCarNeon, "customisation_garage"},
    {Placement::CUSTOMISE_RIM, &isWatchVideoFormCarRim, "customisation_garage"},
    {Placement::CUSTOMISE_SPOILER, &isWatchVideoFormCarSpoiler, "customisation_garage"},
    {Placement::CUSTOMISE_POLICE_DECAL, &isWatchVideoFormCarPoliceDecal, "customisation_garage"},
};

const VideoUse* UseOf(Placement placement) {
    for (const VideoUse& use : kUses) {
        if (use.placement == placement) return &use;
    }
    return nullptr;
}

/// Takes the price from one balance, if it covers it.
bool Pay(int price, int balance, void (*update)(int, ConsumableChangeType), const Computed<int>& spent) {
    if (balance < price) return false;
    update(-price, ConsumableChangeType::Spent);
    spent += price;
    return true;
}

class VideoPayment;
std::unique_ptr<VideoPayment> pending;

/// One pending video payment: the ad service drops its handlers after each use, so this dies with them.
class VideoPayment : public Owner {
public:
    VideoPayment(Placement placement, VideoPurchaser::Result result)
        : placement(placement), result(std::move(result)) {}

    void Watched(AdType type) {
        VideoPurchaser::ResetConstants(placement);
        // Counted before the payment is told, whose listener reads the count and may delete it.
        // A missing count starts from nothing: one that began at a rewarded video would report a video never shown.
        std::vector<int> fill = VideoPurchaser::videoAdFill;
        fill.resize(2, 0);
        ++fill.at(type == AdType::Rewarded_Video ? 0 : 1);
        VideoPurchaser::videoAdFill = fill;
        Done(true, 1);
    }
    void Failed() {
        VideoPurchaser::ResetConstants(placement);
        Done(false, 0);
    }

private:
    void Done(bool paid, int videos) {
        const VideoPurchaser::Result told = std::exchange(result, {});
        // The payment may start the next one, which takes this one's place: it ends when this call does.
        const std::unique_ptr<VideoPayment> ending = pending.get() == this ? std::move(pending) : nullptr;
        told(paid, videos);
    }

    Placement placement;
    VideoPurchaser::Result result;
};

}  // namespace

bool CoinPurchaser::Purchase(int price) {
    return Pay(price, ScoreManager::GetCoinBalance(), ScoreManager::UpdateCoinBalance, CoinsSpent);
}

bool KeyPurchaser::Purchase(int price) {
    return Pay(price, ScoreManager::GetKeysBalance(), ScoreManager::UpdateKeysBalance, KeysSpent);
}

bool BlueprintPurchaser::Purchase(int price) {
    return Pay(price, ScoreManager::GetBluePrintsBalance(), ScoreManager::UpdateBluePrintBalance, BlueprintsSpent);
}

std::string VideoPurchaser::SetConstants(Placement placement) {
    const VideoUse* use = UseOf(placement);
    if (!use) return "";
    *use->flag = true;
    if (placement == Placement::CUSTOMISE_POLICE_DECAL && UIManager::ui()) return "cop_bust_chapter";
    return use->name;
}

void VideoPurchaser::ResetConstants(Placement placement) {
    if (const VideoUse* use = UseOf(placement)) *use->flag = false;
}

void VideoPurchaser::Purchase(int, Placement placement, Result purchaseResult) {
    const std::string placementName = SetConstants(placement);
    pending = std::make_unique<VideoPayment>(placement, std::move(purchaseResult));
    VideoPayment& payment = *pending;
    VNLAdHelper::ClearRewardedVideoSubscribers();
    VNLAdHelper::OnRewardedVideoWatched.Add(payment, &VideoPayment::Watched);
    VNLAdHelper::OnRewardedVideo_NoAds.Add(payment, &VideoPayment::Failed);
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(payment, &VideoPayment::Failed);
    VNLAdHelper::OnRewardedVideoClosed.Add(payment, &VideoPayment::Failed);
    VNLAdHelper::ShowRewardedVideo(placementName);
}

namespace CurrencyPurchaser {
namespace {

std::array<std::unique_ptr<ICurrencyPurchaser>, 4>& Purchasers() {
    static std::array<std::unique_ptr<ICurrencyPurchaser>, 4> purchasers = {
        std::make_unique<VideoPurchaser>(), std::make_unique<KeyPurchaser>(), std::make_unique<CoinPurchaser>(),
        std::make_unique<BlueprintPurchaser>()};
    return purchasers;
}

}  // namespace

bool Purchase(PriceOptions option, int price) {
    const size_t slot = static_cast<size_t>(option);
    return slot < Purchasers().size() && Purchasers()[slot]->Purchase(price);
}

void PurchaseByVideo(int price, VideoPurchaser::VideoPlacement placement, VideoPurchaser::Result purchaseResult) {
    static_cast<VideoPurchaser&>(*Purchasers()[0]).Purchase(price, placement, std::move(purchaseResult));
}

}  // namespace CurrencyPurchaser
