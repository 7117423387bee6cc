#pragma once

#include <string>
#include <vector>

#include "game/ads/ad_type.h"
#include "game/cars/catalogue/dynamic_car_properties.h"

/// What the offer panels tell analytics of the car they offer, beside the panel's own show and tap event.
namespace upsell_reports {

/// Where a report was made, and how the car is numbered there.
struct Offer {
    const _DynamicCarProperties& car;
    int position = 0;  ///< In its category, from 0.
    std::string source;
    bool onRevive = false;
};

/// How the ads that paid the videos of an array were filled: "video", "rv_to_interstitials" or "combine".
std::string AdWord(const std::vector<int>& fill);
/// Books one more ad under `key`; a missing array starts with the videos watched before counting began.
std::vector<int> CountAd(const std::string& key, int watchedBefore, AdType type);

/// `rideTypeOld` is the kind of video reported while a passenger ride runs.
void TestDriveVideoAttempt(const Offer& offer, int owedAfter, const std::string& rideTypeOld);
/// The last test-drive video paid; the ride's unlock report follows during a passenger ride, else the plain one.
void TestDriveEarned(const Offer& offer);
void TestDriveEarnedOnRide(const Offer& offer);
/// `fill` is the test drive's ad count; `reviveTypeOld` names the revive popup's video.
void TestDriveUnlocked(const Offer& offer, const std::vector<int>& fill, const std::string& reviveTypeOld);
void UnlockVideoCounted(const Offer& offer, int owedAfter, const std::vector<int>& fill);
/// The car unlocked by its videos. The second offer's unlock names the video by its panel in `type` and gives no
/// `type_old`, where the first offer's names the placement and the panel in `type_old`.
void CarUnlockedByVideos(const Offer& offer, const std::vector<int>& fill, bool secondOffer = false);
void CarBoughtWithCoins(const _DynamicCarProperties& car, int price);
void CarBoughtAsPack(const _DynamicCarProperties& car, int position);
void NotEnoughCoins(const Offer& offer, const std::string& action);
void CarSelected(const Offer& offer);
/// Closes the level that the revive popup leaves for a test drive.
void AbandonedLevel();

}  // namespace upsell_reports
