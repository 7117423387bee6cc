/*
 * Turns a car offer, together with the game's current globals, into analytics events for test
 * drives, video unlocks, coin and pack purchases and plain selection. The one thing written to
 * storage is a two-slot ad count: CountAd updates it under the caller's key, and AdWord and At
 * read it for the reports. CountAd therefore has to run before the reports that use the count, or
 * the ad just watched is missing from them. The other values are read at the moment of the call,
 * so a report must go out while the globals still describe the level and car it is about.
 */
#include "game/upsell/car_upsell_reports.h"

#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/ads/placements.h"
#include "game/analytics/analytics.h"
#include "game/analytics/catalogue/ride_events.h"
#include "game/analytics/date_master.h"
#include "game/analytics/links/vehicle_link.h"
#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/score_manager.h"
#include "game/openworld/free_drive_state.h"
#include "game/openworld/ride_registry.h"

using namespace VNLGameConstants;

namespace upsell_reports {

namespace {

std::string Category(const _DynamicCarProperties& car) {
    return EnumName(car._CarCategory);
}

// There are only two outcomes: whatever did not end by a pedestrian is reported as a loss by
// health, whether or not the offer stands on the revive popup.
std::string EndReason() {
    return gameOverByPedestrian ? "lose_by_pedestrian" : "lose_by_health";
}

// A slot the array does not have counts as 0, so an empty or short array from storage can be
// reported without a check by the caller.
int At(const std::vector<int>& fill, size_t index) {
    return index < fill.size() ? fill[index] : 0;
}

/// The parameters that every test-drive video report opens with.
AnalyticsEvent TestDriveEvent(const char* name, const Offer& offer, const std::string& videoCount) {
    return AnalyticsEvent(name)
        .Add("source", offer.source)
        .Add("car_name", offer.car._CarName)
        .Add("car_no", offer.position + 1)
        .Add("car_category", Category(offer.car))
        .Add("current_level", lastPlayedLevel.Get())
        .DetailedMode()
        .Add("video_count", videoCount);
}

EventPairs Visit() {
    return {{"session", SessionCounter.Get()},
            {"days_since_install", std::to_string(DateMaster::DayNumber())},
            {"gameplays", GamePlayCounter.Get()}};
}

}  // namespace

// Slot 0 counts rewarded videos and slot 1 the other ads. {3, 0} gives "video", {0, 2} gives
// "rv_to_interstitials" and {2, 1} gives "combine". An array with fewer than two slots also gives
// "video", so a car with no count yet reads as paid by rewarded videos alone.
std::string AdWord(const std::vector<int>& fill) {
    if (fill.size() < 2 || fill[1] < 1) return "video";
    return fill[0] < 1 ? "rv_to_interstitials" : "combine";
}

// Reads, raises and stores the count in one step, then returns the new array so the caller can
// hand it straight to a report. With no array stored and 2 videos watched before, a rewarded video
// gives {3, 0} and another ad type gives {2, 1}.
std::vector<int> CountAd(const std::string& key, int watchedBefore, AdType type) {
    std::vector<int> fill = prefs::GetIntArray(key);
    // An array of the wrong length is replaced as well as a missing one, which keeps both indexes
    // below valid. A negative earlier count starts at 0.
    if (fill.size() != 2) fill = {std::max(0, watchedBefore), 0};
    ++fill[type == AdType::Rewarded_Video ? 0 : 1];
    prefs::SetIntArray(key, fill);
    return fill;
}

// Sends two reports of one watched video: the test-drive event and the item attempt. `owedAfter`
// is what remains once this video is counted, so a price of 3 with 2 still owed reports 1 watched.
void TestDriveVideoAttempt(const Offer& offer, int owedAfter, const std::string& rideTypeOld) {
    const int watched = offer.car._TestDriveAdsValue - owedAfter;
    TestDriveEvent("test_drive_video_attempt", offer, std::to_string(watched)).Send();
    // The count is only read here, under the car's name plus this suffix. CountAd must have booked
    // the ad under the same key first, or the word below describes the ads before this one.
    const std::vector<int> fill = prefs::GetIntArray(offer.car._CarName + "_TestDrive_AdFill");
    UnlockedItem item{.item_type = "test_drive",
                      .type = RewardedPlacements::GetTestDrivePlacement(),
                      .count = std::to_string(watched),
                      .endReason = EndReason(),
                      .action = AdWord(fill)};
    // During a passenger ride the source is a fixed word, and the category and number come from
    // the globals instead of the offer. The item name below is the offered car's in both cases.
    if (IsPassengerMissionAndFreeModeActive()) {
        item.source = "revive_screen";
        item.item_category = CurrentCarCategory.Get();
        item.item_no = std::to_string(Last_Current_Index + 1);
        item.type_old = rideTypeOld;
    } else {
        item.source = offer.source;
        item.item_category = Category(offer.car);
        item.item_no = std::to_string(offer.position + 1);
        item.type_old = offer.onRevive ? "test_drive_video_revive" : "test_drive_video_levelend";
    }
    item.item_name = offer.car._CarName;
    VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(item);
}

// Reports the full price as the video count, without subtracting videos owed, so it fits only the
// moment when none are left to watch.
void TestDriveEarned(const Offer& offer) {
    TestDriveEvent("test_drive_video", offer, std::to_string(offer.car._TestDriveAdsValue)).Send();
}

void TestDriveEarnedOnRide(const Offer& offer) {
    // Neither the mission manager nor a mission is certain to exist. Without either, both place
    // names go out empty and the unlock is still reported.
    const IMissionData* ride = MissionManager::instance ? MissionManager::instance->GetMission() : nullptr;
    const RideReport route{.startPlace = ride ? ToLower(ride->StartPointName()) : "",
                           .endPlace = ride ? ToLower(ride->EndPointName()) : "",
                           .passenger = play_context::PassengerName()};
    VNLFirebaseEventsManager::UnlockItemMission(route,
                                                {.countOrCoins = offer.car._TestDriveAdsValue,
                                                 .itemType = "test_drive",
                                                 .itemCategory = Category(offer.car),
                                                 .type = RewardedPlacements::GetTestDrivePlacement(),
                                                 .type_old = "test_drive_video_revive_mission",
                                                 .itemName = offer.car._CarName,
                                                 .itemNo = offer.position + 1,
                                                 .endReason = EndReason()},
                                                1);
}

// The count sent is the full test-drive price, while the two slots of `fill` tell how many of each
// ad kind paid it. The caller's `reviveTypeOld` is used only for an offer on the revive popup;
// otherwise the level-end word is fixed.
void TestDriveUnlocked(const Offer& offer, const std::vector<int>& fill, const std::string& reviveTypeOld) {
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent({
        .item_type = "test_drive",
        .source = offer.source,
        .item_category = Category(offer.car),
        .item_name = offer.car._CarName,
        .item_no = std::to_string(offer.position + 1),
        .type = RewardedPlacements::GetTestDrivePlacement(),
        .type_old = offer.onRevive ? reviveTypeOld : "test_drive_video_levelend",
        .count = std::to_string(offer.car._TestDriveAdsValue),
        .endReason = EndReason(),
        .action = AdWord(fill),
        .count_rv = At(fill, 0),
        .count_rv_to_interstitals_ads = At(fill, 1),
    });
}

// Works like the test-drive attempt but from the car's own video price: 5 videos with 3 owed
// reports 2 watched. The count comes in from the caller instead of being read from storage, so it
// has to be the array CountAd returned for this ad.
void UnlockVideoCounted(const Offer& offer, int owedAfter, const std::vector<int>& fill) {
    const int watched = offer.car._AdsValue - owedAfter;
    // This call takes the position as it stands, from 0, while the item number in the next report
    // counts from 1.
    VNLFirebaseEventsManager::CarUnlockedByVideo(offer.car._CarName, offer.position, offer.source, watched,
                                                 Category(offer.car), true);
    VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent({
        .item_type = "car",
        .source = offer.source,
        .item_category = Category(offer.car),
        .item_name = offer.car._CarName,
        .item_no = std::to_string(offer.position + 1),
        .type = RewardedPlacements::GetUnlockCarPlacement(),
        .type_old = offer.onRevive ? "car_video_revive" : "car_video_levelend",
        .count = std::to_string(watched),
        .action = AdWord(fill),
    });
}

// Sends three reports of the same unlock, each with its own field names and level value. All three
// give the full video price as the count, so this belongs after the last video, not after each
// one.
void CarUnlockedByVideos(const Offer& offer, const std::vector<int>& fill, bool secondOffer) {
    const _DynamicCarProperties& car = offer.car;
    AnalyticsEvent("car_unlock")
        .Add("car_name", car._CarName)
        .Add("car_no", offer.position + 1)
        .Add("content_name", ToLower(EnumName(curMode)))
        .Add("level", lastPlayedLevelInt())
        .Add("source", offer.source)
        .Add(Visit())
        .Add("videos", car._AdsValue)
        .AddIf(ReportedVehicle::modelLoaded(), "color", 1)
        .Add("vehicle_category", Category(car))
        .Send();
    AnalyticsEvent("car_unlocked_by_video_cumulative")
        .Mode()
        .Add("level", lastPlayedLevel.Get())
        .Add("source", offer.source)
        .Add("car_name", car._CarName)
        .Add("car_no", offer.position + 1)
        .Add("video_count", car._AdsValue)
        .Send();
    // Where the offer stood, worded as a kind of video. The flag `secondOffer` decides which of
    // the two type fields below carries it.
    const std::string panelWord = offer.onRevive ? "car_video_revive" : "car_video_levelend";
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent({
        .item_type = "car",
        .source = offer.source,
        .item_category = Category(car),
        .item_name = car._CarName,
        .item_no = std::to_string(offer.position + 1),
        .type = secondOffer ? panelWord : RewardedPlacements::GetUnlockCarPlacement(),
        .type_old = secondOffer ? "" : panelWord,
        .count = std::to_string(car._AdsValue),
        .action = AdWord(fill),
        .count_rv = At(fill, 0),
        .count_rv_to_interstitals_ads = At(fill, 1),
    });
}

// There is no Offer here: category and index come from the globals for the current car, so those
// must still point at the car bought when this runs.
void CarBoughtWithCoins(const _DynamicCarProperties& car, int price) {
    // Worked out once, so that the currency event and the item unlock name the same origin for the
    // coins.
    const std::string origin = IsCoinsBought(price);
    AnalyticsEvent("spend_virtual_currency")
        .Add("item_name", "cars")
        .Add("virtual_currency_name", "coins")
        .Add("coins", price)
        .Add("coin_source", origin)
        .Mode()
        .Add("level", lastPlayedLevelInt())
        .Send();
    VNLFirebaseEventsManager::CarUnlock(car._CarName, Last_Current_Index, "garage", "coins", price, "coins",
                                        "coin_used", CurrentCarCategory.Get());
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent({
        .item_type = "car",
        .source = GetCurrentChapterName() + "_leftpanel_upsell",
        .item_category = CurrentCarCategory.Get(),
        .item_name = car._CarName,
        .item_no = std::to_string(car._CarNumbInGarage + 1),
        .type = "car_coins",
        .count = std::to_string(price),
        .curruncy_spent_type = CurruncySpentTypeForEvents::COINS,
        .curruncy_spent = origin,
    });
    // Sends the stored total as it stands and does not add `price`, so the purchase must be booked
    // into the total beforehand to be included.
    VNLFirebaseHelper::UserProperty("total_coins_spent", std::to_string(fb_total_coins_spent.Get()));
}

// Sets the two user properties before the purchase event. The purchase counter is read and not
// raised here, so it has to include this purchase already.
void CarBoughtAsPack(const _DynamicCarProperties& car, int position) {
    VNLFirebaseHelper::UserProperty("bought_iap", std::to_string(fb_bought_iap.Get()));
    VNLFirebaseHelper::UserProperty("intent_iap", "1");
    VNLFirebaseEventsManager::CarBuy(car._CarName, position, Category(car), car._IAP_id());
}

void NotEnoughCoins(const Offer& offer, const std::string& action) {
    AnalyticsEvent("not_enough_coins_popup_car")
        .Add("action", action)
        .Add("car_category", Category(offer.car))
        .Add("car_no", offer.position + 1)
        .Add("source", offer.source)
        .Add("car_name", offer.car._CarName)
        .Send();
}

// Reports the car chosen on a panel, then a second event when a pack that includes the cars has
// been bought.
void CarSelected(const Offer& offer) {
    const _DynamicCarProperties& car = offer.car;
    // A car lent for a live event counts as unlocked in "state" but keeps its own word in
    // "events_type". Ownership is tested first, so a car both owned and lent is reported as
    // "unlocked_car".
    const bool owned = IsCarUnlocked(car._CarName), lent = car.IsUnlockedForLiveEvent();
    AnalyticsEvent("car_select")
        .Add("car_name", car._CarName)
        .Add("car_no", offer.position + 1)
        .Add("content_name", GetTheCurrentModeStringForFirebaseEvents())
        .ChapterInfo()
        .Add("source", offer.source)
        .Add(Visit())
        .Add("events_type", owned  ? "unlocked_car"
                            : lent ? "special_events"
                                   : "locked_car")
        .Add("state", owned || lent ? "unlocked" : "locked")
        .Add("color", prefs::GetInt("CurrentColorOf_" + car._CarName, 0) + 1)
        .Add("car_category", Category(car))
        .Send();
    // What follows concerns pack owners only. When both packs are owned, the all-in-one pack gives
    // the name.
    if (!AllInOnePurchased && !ComboPurchased) return;
    AnalyticsEvent("iap_car_used")
        .Add("pack_name", AllInOnePurchased ? "all_car+no_ads+chapters" : "all_car+no_ads")
        .Add("car_id", car._CarName)
        .LeaveOpen();
}

// Earnings are sent as fixed zeros, while the level, rule breaks, controls and time are read from
// the running game. It has to be called before the test drive replaces that state. The same end
// reason goes to the controls event, so the two can be matched.
void AbandonedLevel() {
    AnalyticsEvent("end_level")
        .DetailedMode()
        .ChapterInfo()
        .Passenger()
        .ClosingBalances()
        .Add("coin_earned", 0)
        .Add("keys_earned", 0)
        .Add("bp_earned", 0)
        .Add("end_reason", "abandon_review_testdrive")
        .Add("start_source", levelFromSourceFromChapterScreen)
        .Add("broken_rules_count", copBustingRuleBreakCountInCurrentLevel)
        .Controls()
        .AddIf(MissionManager::IsMissionActive(), "event_name", "passenger_system")
        .LevelType()
        .LevelTime()
        .Send();
    VNLFirebaseEventsManager::GetEndLevelControlsFirebaseEvent("abandon_review_testdrive");
}

}  // namespace upsell_reports
