#pragma once

#include <string>

#include "game/analytics/ad_kinds.h"
#include "game/analytics/catalogue/event_words.h"

/// A rewarded video that has paid. Empty texts and negative numbers are left out of the report.
struct WatchedVideo {
    std::string content_name{};
    int level = -1;
    std::string popup{};
    std::string multiplier{};
    std::string type{};
    std::string source{};
    std::string itemName{};
    int count = 0;
    int count_blueprint = 0;
    int count_key = 0;
    int mission_number = -1;
    std::string endReason{};
    std::string type_old{};  ///< Not reported.
};

namespace VNLFirebaseEventsManager {

/// The placement word of a revive offered in the open world.
std::string GetPlacementIdType();
/// The screen word of an ad impression.
std::string GetSceneNameForAnalytics();

/// `popup` is "no_ads" or "no_internet"; `type` is the placement that was asked for.
void DisplayNoAdsNoInternetFirebaseEvent(const std::string& popup, const std::string& type);
void DisplayNoAdsEvent(const std::string& type);
void DisplayNoInternetPopupEvent(const std::string& type);

void VideoButtonTapFirebaseEvents(const std::string& button_name, const std::string& source);
inline void VideoButtonTapFirebaseEvents(event_words::VideoButton button, const std::string& source) {
    VideoButtonTapFirebaseEvents(EnumName(button), source);
}
void WatchRewardedVideoFirebaseEvent(const WatchedVideo& video);
void GetAdsStatusFirebaseEvent(AdType adsType, AdStatus status, const std::string& buttonName = "",
                               const std::string& placementId = "");

void AdValueEvent(const std::string& ad_unit, float revenue, const std::string& precision, float lifetime_revenue,
                  const std::string& placement_id);
/// The lifetime revenue has passed the threshold `count`. The impression's own unit, revenue and precision are
/// reported by `AdValueEvent` only.
void LTVCohortEvents(int count, const std::string& ad_unit, float revenue, const std::string& precision,
                     float lifetime_revenue, const std::string& placement_id);

}  // namespace VNLFirebaseEventsManager
