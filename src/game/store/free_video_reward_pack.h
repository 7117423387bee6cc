#pragma once

#include "engine/ui/graphics.h"
#include "game/ads/ad_type.h"
#include "game/analytics/firebase_event_source.h"
#include "game/cars/catalogue/dynamic_car_properties.h"

/// The last tile of the not-enough popup: a fixed amount of the short currency for one rewarded video, as often as
/// there are videos. It works out from the request and the screens open which ad placement and words to use.
class FreeVideoRewardPack : public Component {
public:
    static constexpr char CoinPackId[] = "com.vornel.qmrt.pack1";
    static constexpr char BlueprintPackId[] = "IAP_Blueprint_PackSingle";
    static constexpr char KeyPackId[] = "IAP_Keys_PackSingle";

    std::string originalPackID;  ///< Which reward: one of the three ids above.
    std::string source;          ///< The popup's source label.
    FirebaseEventSource sourceForEvent = FirebaseEventSource::None;
    Ref<ui::Text> descriptionText;
    Ref<ui::Image> packImage;
    std::string coinReward;  ///< The word for coins.
    int rewardableCoins = 1000, rewardableBps = 1, rewardableKeys = 1;
    bool isCar = false;
    std::string type, item_type, placementName, placementID, item_nameEvent, content;
    CarRecord car;

    void Init(const std::string& originalPackIDPara, const std::string& sourceFirebaseEvent,
              FirebaseEventSource sourceForEventPara);
    void OnStart() override;

    std::string GetDescription() const;
    /// The tile's button.
    void WatchVideoToGetReward();
    void WatchVideoForFreeCoins() { WatchVideo("coin_video_button"); }
    void WatchVideoForBluePrints() { WatchVideo("bps_video_button"); }
    void WatchVideoForKeys() { WatchVideo("keys_video_button"); }
    void FireEventsOnClick(const std::string& buttonName);
    void UpdateReward();
    /// 0 coins, 1 blueprints, 2 keys.
    void FireEventsOnRewardSuccess(int currency);
    Routine RefreshCoinCollection();
    static std::string GetSourceName();

    /// The ad-fill counter of a reward kind.
    static std::string AdFillKey(const std::string& packId);

private:
    void WorkOutContext();
    void WatchVideo(const char* buttonName);
    void Watched(AdType type);
};
