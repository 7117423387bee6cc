/*
 * Turns what the player does in the garage into analytics events. The public functions choose the
 * event and the words that differ, while the helpers above them add the shared parameters: the
 * car's identity, its lock state, the visit and the mode. Views of a car go through SendView, and
 * the item reports for videos start from ItemOf. The mode, the level and the counters are read
 * from shared state at the moment of the call, so it matters whether a caller reports before or
 * after changing them.
 */
#include "game/cars/garage/garage_reports.h"

#include "game/ads/placements.h"
#include "game/analytics/analytics.h"
#include "game/analytics/date_master.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/links/rewards_link.h"
#include "game/cars/links/vehicle_link.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"

using namespace VNLGameConstants;

namespace garage_reports {
namespace {

/// What a run of videos unlocks.
struct VideoGoal {
    const char *itemType, *placement, *oldPlacement;
};
constexpr VideoGoal kOwnership{"car", RewardedPlacements::Unlock_Car_Garage, "car_video_catalogue"};
constexpr VideoGoal kTestDrive{"test_drive", RewardedPlacements::Test_Drive_Garage, "test_drive_video_catalogue"};

// FREE comes out as "free" here, whereas Selected reports the same mode as "free_drive".
std::string ModeName() {
    return ToLower(EnumName(curMode));
}

EventPairs ModeAndLevel() {
    return {{"content_name", ModeName()}, {"level", lastPlayedLevel.Get()}};
}

// The default day is worked out anew at each call and goes out as text; UnlockedByVideos passes
// the bare number instead.
EventPairs Visit(EventValue days = std::to_string(DateMaster::DayNumber())) {
    return {{"source", "garage"},
            {"session", SessionCounter.Get()},
            {"days_since_install", days},
            {"gameplays", GamePlayCounter.Get()}};
}

EventPairs Identity(const BrowsedCar& car) {
    return {{"car_name", car->_CarName}, {"car_no", car.Number()}};
}

// Owning wins over lending: a car that is both is an "unlocked_car". One that is only lent is
// reported under "special_events", yet its state is still "unlocked".
EventPairs Ownership(const BrowsedCar& car) {
    const bool owned = car->_IsCarUnlocked, lent = car->IsUnlockedForLiveEvent();
    return {{"events_type", owned  ? "unlocked_car"
                            : lent ? "special_events"
                                   : "locked_car"},
            {"state", owned || lent ? "unlocked" : "locked"}};
}

// Hands back an event that has not been sent; the caller adds the rest and calls Send.
AnalyticsEvent Viewing(const char* event, const std::string& name, int number, const char* buttonTap) {
    return AnalyticsEvent(event).Add("item_name", name).Add("item_no", number).Add("button_tap", buttonTap);
}

/// The view of a category's first car names the mode before the crate; every other view names the crate first.
void SendView(const char* event, const BrowsedCar& car, const char* buttonTap, const EventPairs& tap,
              const EventPairs& ownership, bool modeFirst = false) {
    // Only a car from the crate carries "item_type"; for others the parameter is left out.
    const bool inCrate = CarsRewards::carInCrate(car->_CarName);
    Viewing(event, car->_CarName, car.Number(), buttonTap)
        .Add(tap)
        .Add(Visit())
        .Add("item_category", car.category)
        .Add(ownership)
        .AddIf(modeFirst, "content_name", ModeName())
        .AddIf(inCrate, "item_type", "vip_exclusive_car")
        .AddIf(!modeFirst, "content_name", ModeName())
        .Add("level", lastPlayedLevel.Get())
        .Send();
}

UnlockedItem ItemOf(const BrowsedCar& car, const VideoGoal& goal, int count, AdFill fill) {
    return {
        .item_type = goal.itemType,
        .source = "catalogue",
        .item_category = car.category,
        .item_name = car->_CarName,
        .item_no = std::to_string(car.Number()),
        .type = goal.placement,
        .type_old = goal.oldPlacement,
        .count = std::to_string(count),
        .action = fill.Label(),
        .count_rv = fill.videos,
        .count_rv_to_interstitals_ads = fill.standIns,
    };
}

// `videos` keeps the type it is given: a number from TestDriveVideoWatched, a text from
// TestDriveOpened.
void SendTestDrive(const char* event, const BrowsedCar& car, EventValue videos) {
    AnalyticsEvent(event)
        .Add("source", "garage")
        .Add(Identity(car))
        .Add("car_category", car.category)
        .Add("current_level", lastPlayedLevel.Get())
        .DetailedMode()
        .Add("video_count", videos)
        .Send();
}

}  // namespace

void FirstVisit() {
    constexpr Stored<int> kReported{"ftue_open_garage"};
    // The presence of the key is the mark, whatever its value. It is written after both events, so
    // a run that ends in between reports again next time.
    if (kReported.Exists()) return;
    AnalyticsEvent("ftue").Add("open_garage", "shown").Send();
    AnalyticsEvent("ftue_open_garage").Add("shown", "shown").Send();
    kReported = 1;
}

void CategoryTapped(const std::string& category) {
    AnalyticsEvent("screen_button_tap")
        .DetailedMode()
        .Add("level", lastPlayedLevelInt())
        .Add("source", "garage_screen")
        .Add("button_name", category)
        .Send();
}

// The one view that asks for the mode to come before the crate.
void CategoryOpened(const BrowsedCar& first) {
    SendView("car_view", first, "category", {}, Ownership(first), true);
}

void SteppedForward(const BrowsedCar& car) {
    SendView("car_view", car, "next", {{"action", "shown"}}, Ownership(car));
}

void SteppedBack(const BrowsedCar& car) {
    SendView("car_view", car, "previous", {}, Ownership(car));
}

// Passes no ownership, so this event says nothing of whether the car is locked.
void SteppedIntoCategory(const BrowsedCar& first, const char* buttonTap) {
    SendView("tap_car_category", first, buttonTap, {}, {});
}

// No car stands behind this panel, so the event gets a fixed name and the number after the last
// index: 11 is reported as 12. For the same reason it has no ownership and cannot go through
// SendView.
void AddCarPanelShown() {
    Viewing("car_view", "car_silhouette", Last_Current_Index + 1, "next")
        .Add(Visit())
        .Add("item_category", CurrentCarCategory.Get())
        .Add(ModeAndLevel())
        .Send();
}

void CarTapped(const BrowsedCar& car, const std::string& action, const std::string& buttonName) {
    SendView("car_view", car, "next", {{"action", action}, {"button_name", buttonName}}, Ownership(car));
}

// Free drive has no chapter word of its own, so it is named here. The colour is stored from 0 and
// reported from 1: a car with no stored colour goes out as 1.
void Selected(const BrowsedCar& car, const std::string& chapterWord) {
    AnalyticsEvent("car_select")
        .Add(Identity(car))
        .AddIfGiven("content_name", curMode == ChapterMode::FREE ? "free_drive" : chapterWord)
        .Add("level", lastPlayedLevelInt())
        .Add(Visit())
        .Add(Ownership(car))
        .Add("color", prefs::GetInt("CurrentColorOf_" + car->_CarName, 0) + 1)
        .Add("car_category", car.category)
        .Send();
}

void GA_IAPUsedEvent() {
    // AllInOnePurchased only chooses the pack's name; without ComboPurchased nothing is reported.
    // The car id comes from CurrentCar, so the selection must be stored before this is called, as
    // SelectCar and TestDriveCar do.
    if (!ComboPurchased) return;
    const char* pack = AllInOnePurchased ? "all_car+no_ads+chapters" : "all_car+no_ads";
    AnalyticsEvent("iap_car_used").Add("pack_name", pack).Add("car_id", CurrentCar.Get()).LeaveOpen();
}

// Reports one purchase three times: as an unlock, as spending and as an unlocked item. `words`
// supplies the parameter names as well as values. For 500 coins the first event carries "coins"
// 500 and `origin` under "coin_used"; the second carries "coins" 500 again, but `origin` under
// "coin_source".
void Bought(const BrowsedCar& car, const SpendWords& words, int price, const std::string& origin, const char* source) {
    AnalyticsEvent("car_unlock")
        .Add(Identity(car))
        .Add(ModeAndLevel())
        .Add(Visit())
        .Add(words.price, price)
        .Add(words.used, origin)
        .Add("vehicle_category", car.category)
        .Send();
    AnalyticsEvent("spend_virtual_currency")
        .Add("item_name", "cars_" + car->_CarName)
        .Add("virtual_currency_name", words.name)
        .Add(words.name, price)
        .Add(words.source, origin)
        .Add(ModeAndLevel())
        .Send();
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent({
        .item_type = "car",
        .source = source,
        .item_category = EnumName(car->_CarCategory),
        .item_name = car->_CarName,
        .item_no = std::to_string(car.Number()),
        .type = words.unlockType,
        .count = std::to_string(price),
        .curruncy_spent_type = words.kind,
        .curruncy_spent = origin,
    });
}

// `watched` already includes the video just seen, so the first one is reported as 1.
void UnlockVideoWatched(const BrowsedCar& car, int watched, AdFill fill) {
    VNLFirebaseEventsManager::CarUnlockedByVideo(car->_CarName, car.index, "garage", watched, car.category, true);
    VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(ItemOf(car, kOwnership, watched, fill));
}

// Sent once the last video has been counted, so the number of videos is the car's full goal. The
// colour is added only while a car model is in the scene.
void UnlockedByVideos(const BrowsedCar& car, AdFill fill) {
    AnalyticsEvent("car_unlock")
        .Add(Identity(car))
        .Add("content_name", ModeName())
        .Add("level", lastPlayedLevelInt())
        .Add(Visit(DateMaster::DayNumber()))
        .Add("videos", car->_AdsValue)
        .AddIf(CarModels::anyInScene(), "color", 1)
        .Add("vehicle_category", car.category)
        .Send();
    AnalyticsEvent("car_unlocked_by_video_cumulative")
        .Mode()
        .Add("level", lastPlayedLevel.Get())
        .Add("source", "garage")
        .Add(Identity(car))
        .Add("video_count", car->_AdsValue)
        .Send();
    UnlockedItem item = ItemOf(car, kOwnership, car->_AdsValue, fill);
    // ItemOf fills in the category held by `car`; the finished unlock reports the one from the
    // car's own record instead.
    item.item_category = EnumName(car->_CarCategory);
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(item);
}

void TestDriveVideoWatched(const BrowsedCar& car, int watched, AdFill fill) {
    SendTestDrive("test_drive_video_attempt", car, watched);
    VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(ItemOf(car, kTestDrive, watched, fill));
}

// The counterpart of UnlockedByVideos for a test drive: the count is the full goal, not the number
// of the last attempt.
void TestDriveOpened(const BrowsedCar& car, AdFill fill) {
    SendTestDrive("test_drive_video", car, std::to_string(car->_TestDriveAdsValue));
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(ItemOf(car, kTestDrive, car->_TestDriveAdsValue, fill));
}

}  // namespace garage_reports
