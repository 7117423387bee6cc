/*
 * Decides when the free and the VIP crate may be opened, picks their rewards and credits them.
 * Init loads both reward documents, and until then minimal ones stand in; counters, claim time and
 * uncollected rewards live in the preference store. GetRewardForCrate picks a reward and stores
 * it; Collect reads it back, credits it, raises the crate's open count and saves. That open count
 * also selects the next interval, the VIP target and the reward collection. Skip videos shorten
 * the way to a crate, while double-it videos signal a claim with a multiplier of two.
 */
#include "game/rewards/crate_system_manager.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "game/ads/ad_state.h"
#include "game/ads/ad_type.h"
#include "game/ads/placements.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/documents.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/mission_event_tracker.h"
#include "game/core/score_manager.h"
#include "game/rewards/crates/crate_state.h"
#include "game/rewards/crates/crate_system_ui_handler.h"
#include "game/rewards/reward_system.h"
#include "game/rewards/rewarded_video.h"
#include "game/rewards/vip_progress_bar.h"

using namespace VNL::CrateSystem;
using namespace VNLGameConstants;
using namespace VNLFirebaseEventsManager;

namespace {

const char* DocumentKey(CrateType type) {
    return type == CrateType::VIP ? "vip_crate_reward_data" : "free_crate_reward_data";
}

// Non-empty text in this entry means a crate was opened and its reward not yet collected. The
// reference lets callers read, write and delete the stored value itself.
const Stored<std::string>& PendingKey(CrateType type) {
    return type == CrateType::VIP ? vipCratePendingReward : freeCratePendingReward;
}

/// Counts a paid-out video in slot 0 (a rewarded video) or 1 (another ad in its place) of a fill array.
void CountFill(const Stored<std::vector<int>>& fill, AdType type) {
    // Works on a local copy, padded with zeros so that at() cannot throw on a missing or short
    // array. From {} a rewarded video gives {1, 0}, and another ad after it {1, 1}.
    std::vector<int> slots = fill.Get();
    slots.resize(2, 0);
    slots.at(type == AdType::Rewarded_Video ? 0 : 1) += 1;
    fill = slots;
}

std::vector<int> Slots(const Stored<std::vector<int>>& fill) {
    std::vector<int> slots = fill.Get();
    slots.resize(2, 0);
    return slots;
}

/// "video", "rv_to_interstitials" or "combine", by which kinds of ad paid out.
std::string FillAction(const std::vector<int>& slots) {
    // The order of the tests settles the edge case: {0, 0} gives "video", {0, 2}
    // "rv_to_interstitials" and {1, 2} "combine".
    if (slots.at(1) <= 0) return "video";
    if (slots.at(0) <= 0) return "rv_to_interstitials";
    return "combine";
}

// Reports one paid-out video (an attempt) or the completed unlock. `count` is the number of steps
// reached so far; the ad counts in `slots` are sent with the completed unlock alone, the action
// with both.
void ReportUnlock(bool attempt, CrateSource source, const char* itemName, const char* type, const char* typeOld,
                  int count, const std::vector<int>& slots, const std::string& action) {
    UnlockedItem item;
    item.item_type = "crate_reward";
    item.source = EnumName(source);
    item.item_category = "reward";
    item.item_name = itemName;
    item.item_no = "0";
    item.type = type;
    item.type_old = typeOld;
    item.count = std::to_string(count);
    item.action = action;
    // The scene joins the event as its first parameter.
    VNLFirebaseHelper::LogFireBaseEvent(attempt ? "unlock_item_attempt" : "unlock_item", "source_type",
                                        scenes::Active());
    if (attempt) {
        UnlockItemAttemptFirebaseEvent(item);
    } else {
        item.count_rv = slots.at(0);
        item.count_rv_to_interstitals_ads = slots.at(1);
        UnlockItemFirebaseEvent(item);
    }
}

/// A document that needs no file: used only when the built-in one cannot be read either.
CrateRewardData MinimalDocument(CrateType type) {
    // One collection with one coin reward, 500 for the VIP crate and 150 for the free one. As
    // there is a single collection, the pick lands on index 0 whatever the open count is.
    CrateRewardData document;
    document.Type = type;
    document.CrateUnlockCountByVideo = 1;
    RewardCollectionData coins;
    coins.RewardCollectionName = "Coins";
    coins.UseProbability = true;
    coins.RewardDataList = {{RewardType::COIN, "", type == CrateType::VIP ? 500 : 150, 2, 100}};
    document.CrateRewardsCollection.push_back(coins);
    return document;
}

}  // namespace

CrateSystemManager& CrateSystemManager::Instance() {
    // Built on the first call and kept until exit, so a `this` that a waiting video callback holds
    // on this instance stays valid.
    static CrateSystemManager model;
    return model;
}

CrateRewardData CrateSystemManager::BuiltInDocumentFallback(CrateType type) {
    return MinimalDocument(type);
}

std::string CrateSystemManager::GetFilePathFromType(CrateType crateType) {
    switch (crateType) {
        case CrateType::FREE: return "FreeCrateCollection";
        case CrateType::VIP: return "VipCrateCollection";
    }
    return {};
}

std::string CrateSystemManager::BuiltInDocumentText(CrateType type) {
    const std::string name = GetFilePathFromType(type);
    if (name.empty()) return {};
    const std::string path = fmt::format("{}/{}.json", CrateRewardData::AssetPath, name);
    const Json asset = assets::ReadJson(path);
    // The asset holds the document as its `CrateRewards`.
    return asset.Has("CrateRewards") ? asset["CrateRewards"].Dump() : std::string();
}

// Tries the stored text, then the built-in asset, then MinimalDocument; the first that can be read
// wins, so the caller gets a document in any case.
CrateRewardData CrateSystemManager::SetCrateRewardData(const std::string& fileName, CrateType type) {
    // A copy of an unreadable document that older builds set aside in the save; the save holds no such thing.
    prefs::Delete(fileName + "_unreadable");
    const std::string stored = prefs::GetString(fileName);
    if (!stored.empty() && KeepsToCap(fileName)) {
        if (std::optional<CrateRewardData> parsed = CrateRewardData::Parse(stored)) return *parsed;
        LogError("The stored crate document " + fileName + " cannot be read and is dropped; the built-in one is used");
    }
    LogInfo(std::string("Path ") + CrateRewardData::AssetPath);
    const std::string text = BuiltInDocumentText(type);
    if (std::optional<CrateRewardData> parsed = CrateRewardData::Parse(text)) {
        LogInfo(fmt::format("{} From local {}", EnumName(parsed->Type), text));
        // Kept from its first use on: a later build with other built-in documents changes nothing for this player.
        SetCrateRewardData(text, fileName);
        prefs::Save();
        return *parsed;
    }
    LogError(std::string("The built-in crate document of the ") + EnumName(type) + " crate cannot be read");
    // Nothing is stored here: the unusable text is removed and the minimal document stays in
    // memory, so the next start tries the built-in asset again.
    prefs::Delete(fileName);
    return MinimalDocument(type);
}

std::optional<CrateRewardData> CrateSystemManager::SetCrateRewardData(const std::string& data,
                                                                      const std::string& fileName) {
    // The text is stored before it is parsed, so a malformed one stays under the key although none
    // is returned. The loader above therefore parses its text before it calls this.
    prefs::SetString(fileName, data);
    return CrateRewardData::Parse(data);
}

void CrateSystemManager::GetCrateRewardData() {
    _freeCrateRewardsData = SetCrateRewardData(DocumentKey(CrateType::FREE), CrateType::FREE);
    _vipCrateRewardsData = SetCrateRewardData(DocumentKey(CrateType::VIP), CrateType::VIP);
}

void CrateSystemManager::Init() {
    // The documents must be loaded first: the car names and the VIP target are read from them.
    GetCrateRewardData();
    SetTheCarNamesUnlockWithVIPCrate();
    _vipCrateRewardsData.CrateUnlockCountByVideo =
        vipCrateNoAdsWatched.Exists() ? vipCrateNoAdsWatched.Get() : _vipCrateUnlockByVideoCount();
    vipCrateVideoCount = _vipCrateUnlockByVideoCount();
    // Renewed from the document by each Init; FreeVideosOwed falls back on this value while no
    // owed count is stored.
    freeCrateVideoCount = _freeCrateRewardsData.CrateUnlockCountByVideo;
}

// Free crate.

int CrateSystemManager::_freeCrateOpenCount() {
    return freeCrateOpenCount;
}

int CrateSystemManager::_vipCrateOpenCount() {
    return vipCrateOpenCount;
}

int CrateSystemManager::_freeCrateUnlockByVideoCount() {
    return freeCrateVideoCount;
}

int64_t CrateSystemManager::_lastClaimedTime() {
    // An empty or unreadable claim time counts as 0, the epoch, which makes the elapsed time span
    // decades. Despite its name this getter can also write, in the branch below.
    const int64_t claimed = ParseLong(freeCrateClaimedTime.Get()).value_or(0);
    // A claim ahead of the server's clock (a clock moved back) waits the longer. One more than a
    // day ahead was stamped under a clock this one never was, and would hold the crate for as long: once the time
    // service has answered, the claim counts from now, so the crate waits one whole interval and no free crate comes
    // of it. While the device's clock stands in, nothing is rewritten: that clock may be the one set back.
    static constexpr int64_t kDay = 86'400'000;
    const int64_t now = RewardSystem::ServerNow();
    // A claim 90,000,000 ms ahead passes the limit of 86,400,000 ms and is moved to now; one
    // 80,000,000 ms ahead is returned as it is, and callers then compute a negative elapsed time.
    if (claimed > now + kDay && ServerTimeManager::isServiceTime) {
        LogWarning(fmt::format("The free crate's claim stood {} ms ahead of the server's clock; it counts from now",
                               claimed - now));
        UpdateFreeCrateClaimTime(now);
        return now;
    }
    return claimed;
}

void CrateSystemManager::UpdateFreeCrateClaimTime(int64_t timeStamp) {
    freeCrateClaimedTime = std::to_string(timeStamp);
    LogInfo(fmt::format("Last Claimed Time : {}", timeStamp));
}

void CrateSystemManager::SetInitialClaimTime(int64_t timeStamp) {
    // Zero, negative and unreadable values count as no claim, so a repeated call does not restart
    // a wait that is already running.
    if (ParseLong(freeCrateClaimedTime.Get()).value_or(0) <= 0) freeCrateClaimedTime = std::to_string(timeStamp);
}

std::chrono::sys_time<std::chrono::milliseconds> CrateSystemManager::GetDateTime(int64_t ms) {
    return std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(ms));
}

bool CrateSystemManager::IsFreeCrateReady() const {
    // The interval is looked up by the number of free crates collected, so it may differ from one
    // crate to the next.
    const int64_t interval = _freeCrateRewardsData.RewardIntervalTimeInMilliseconds(_freeCrateOpenCount());
    const int64_t elapsed = RewardSystem::ServerNow() - _lastClaimedTime();
    const int owed = FreeVideosOwed();
    LogError(fmt::format("IsFreeCrateReady??.. interval: {0},_lastClaimedTime:{1}", interval, _lastClaimedTime()));
    LogError(fmt::format("last timer: {0},videos:{1}", elapsed, owed));
    // An opened crate whose reward was never collected (the game was closed on it) stays ready for it.
    if (HasPendingReward(CrateType::FREE) || elapsed >= interval) return true;
    return owed < 1;
}

std::chrono::milliseconds CrateSystemManager::GetRemainingTime() const {
    // With an interval of 14,400,000 ms and 10,800,000 ms elapsed, 3,600,000 ms remain, which is
    // one hour. A pending reward and skip videos are not considered, so the crate can be ready
    // while time is still left here.
    const int64_t interval = _freeCrateRewardsData.RewardIntervalTimeInMilliseconds(_freeCrateOpenCount());
    const int64_t elapsed = RewardSystem::ServerNow() - _lastClaimedTime();
    return std::chrono::milliseconds(interval - elapsed);
}

void CrateSystemManager::OnFreeCrateCollected() {
    // Restarts the wait from now, then raises the count that later lookups use. Saving is left to
    // the caller; Collect does it.
    UpdateFreeCrateClaimTime(RewardSystem::ServerNow());
    freeCrateOpenCount += 1;
}

// VIP crate.

int CrateSystemManager::VIPCrateMaxLevelCount() const {
    // A stored target of 0 or less would keep the VIP crate ready for ever, one crate after another: only a
    // positive one overrides the document's.
    if (vipCrateUnlockByMaxCount.Exists() && vipCrateUnlockByMaxCount.Get() > 0) return vipCrateUnlockByMaxCount;
    // Without an override the target depends on how many VIP crates were collected, so raising the
    // open count may change it.
    return _vipCrateRewardsData.CrateOpenByMaxCountLimit(_vipCrateOpenCount());
}

int CrateSystemManager::_vipCrateUnlockByVideoCount() const {
    // With a target of 5 and 3 steps counted, 2 are needed; at or past the target the result is 0
    // or negative, so callers compare with 1. The stored copy is rewritten just when it differs,
    // which spares writes on repeated queries.
    const int needed = VIPCrateMaxLevelCount() - vipCrateUnlockByCount.Get();
    if (vipCrateVideoCount.Get() != needed) vipCrateVideoCount = needed;
    return needed;
}

bool CrateSystemManager::isVIPCrateAvailable() const {
    return vipCrateUnlockByCount.Get() >= VIPCrateMaxLevelCount();
}

bool CrateSystemManager::isVIPPreviousCountAndCurrentCountSame() {
    // An unrecorded previous count stands for the current one.
    const int count = vipCrateUnlockByCount.Get();
    // After a counted step the two differ, say 4 and 3. After a step refused on a full crate both
    // are 5, and the answer is true.
    return count == (vipCrateUnlockByPreviousCount.Exists() ? vipCrateUnlockByPreviousCount.Get() : count);
}

void CrateSystemManager::SetTheVIPCrateUnlockByCountToZero() {
    LogInfo("SetTheVIPCrateUnlockByCountToZero called");
    // Both are reset together: a previous count left at its old value would make the reset look
    // like a counted step.
    vipCrateUnlockByCount = 0;
    vipCrateUnlockByPreviousCount = 0;
}

bool CrateSystemManager::VIPCrateUnlockByCountIncrease(int increaseByCount) {
    const int count = vipCrateUnlockByCount.Get();
    // Recorded before the check for a full crate, so that a refused step leaves both counts equal.
    vipCrateUnlockByPreviousCount = count;
    if (count >= VIPCrateMaxLevelCount()) return false;
    // The sum is not capped: at 4 of 5, an increase by 3 stores 7, and the crate is ready with -2
    // steps missing.
    vipCrateUnlockByCount = count + increaseByCount;
    return true;
}

void CrateSystemManager::OnVIPCrateCollected() {
    // Must run before the open count rises. The target is looked up by that count, and a higher
    // next target could make the full crate look unfinished, so that its old steps would be kept.
    if (isVIPCrateAvailable()) SetTheVIPCrateUnlockByCountToZero();
    vipCrateOpenCount += 1;
}

// Cars reserved for the VIP crate.

void CrateSystemManager::SetTheCarNamesUnlockWithVIPCrate() {
    carNamesToUnlockInVipCrate.clear();
    for (const RewardCollectionData& collection : _vipCrateRewardsData.CrateRewardsCollection) {
        if (!collection.IsCarCollection()) continue;
        for (const CRewardData& reward : collection.RewardDataList)
            carNamesToUnlockInVipCrate.push_back(reward.RewardName);
        // The first car collection ends the search; cars in a later one are not reserved.
        return;
    }
}

bool CrateSystemManager::IsThisCarUnlockByCrate(const std::string& carName) const {
    return std::ranges::find(carNamesToUnlockInVipCrate, carName) != carNamesToUnlockInVipCrate.end();
}

bool CrateSystemManager::IsThisCarPurchased(const std::string& carName) {
    return IsCarUnlocked(carName);
}

bool CrateSystemManager::IsAllCarPurchased() const {
    // An empty list counts as fully purchased, so PickReward treats a document without reserved
    // cars like one whose cars are owned.
    return std::ranges::all_of(carNamesToUnlockInVipCrate, &CrateSystemManager::IsThisCarPurchased);
}

bool CrateSystemManager::CanLoadCar(const std::string& carName) const {
    const CarRecord car = CarDynamicData::Find(carName);
    // A name the catalogue does not know cannot be shown or driven: it is never given.
    if (!car) return false;
    return !car->isAssetBundle || AssetBundleDownloadManager::IsCarDownloaded(carName);
}

// Picking.

CRewardData CrateSystemManager::GetRewardOfType(const CrateRewardData& document, int index) const {
    const auto& collections = document.CrateRewardsCollection;
    const int count = static_cast<int>(collections.size());
    // An empty document or an index out of range yields a default-constructed reward, where at()
    // would throw.
    if (index < 0 || index >= count) return {};
    if (collections.at(index).IsCarCollection()) {
        std::vector<const CRewardData*> eligible;
        for (const CRewardData& reward : collections.at(index).RewardDataList) {
            if (!IsCarUnlocked(reward.RewardName) && CanLoadCar(reward.RewardName)) eligible.push_back(&reward);
        }
        if (!eligible.empty()) {
            const int n = static_cast<int>(eligible.size());
            // The clamp keeps the index within 0 to n - 1: with 3 eligible cars a forced 7 becomes
            // 2, and a forced 1.9 is cut to 1.
            const int k = forcedDraw ? std::clamp(static_cast<int>(*forcedDraw), 0, n - 1)
                                     : std::clamp(Rng().Range(0, n), 0, n - 1);
            return *eligible.at(k);
        }
        // No car can be given, so the following collection serves instead, wrapping at the end:
        // with 4 collections, index 3 goes to 0. This step is taken once, and the collection it
        // reaches gets no second look for cars.
        index = index + 1 >= count ? 0 : index + 1;
    }
    const RewardCollectionData& collection = collections.at(index);
    if (!collection.UseProbability) return {};
    // The same forcedDraw that is an index in the car pick stands here for a draw between 0 and
    // 100.
    return GetRandomRewardDataFromRewardCollectionData(collection,
                                                       forcedDraw ? *forcedDraw : Rng().Range(0.0f, 100.0f));
}

CRewardData CrateSystemManager::PickReward(CrateType crateType) {
    int index = 0;
    CrateRewardData* document = &_freeCrateRewardsData;
    if (crateType == CrateType::FREE) {
        index = _freeCrateOpenCount();
    } else {
        document = &_vipCrateRewardsData;
        // Once the reserved cars are owned, their collection is taken out of the rotation. Just
        // the document in memory changes: the stored text keeps the collection, and
        // carNamesToUnlockInVipCrate still answers for its cars. The size below is read after the
        // removal, since the wrap needs the shortened list.
        if (IsAllCarPurchased()) {
            auto& collections = _vipCrateRewardsData.CrateRewardsCollection;
            const auto car = std::ranges::find_if(collections, &RewardCollectionData::IsCarCollection);
            if (car != collections.end()) collections.erase(car);
        }
        index = _vipCrateOpenCount();
    }
    const int count = static_cast<int>(document->CrateRewardsCollection.size());
    // A document with UseProbability starts from its first collection at each opening. Otherwise
    // the open count walks through the collections: count 7 with 3 collections gives 7 % 3 = 1.
    // The test for count > 0 avoids a remainder by zero, and GetRewardOfType then handles the
    // empty document.
    if (document->UseProbability) {
        index = 0;
    } else if (count > 0 && index >= count) {
        index %= count;
    }
    return GetRewardOfType(*document, index);
}

bool CrateSystemManager::HasPendingReward(CrateType crateType) const {
    return !PendingKey(crateType).Get().empty();
}

CRewardData CrateSystemManager::GetRewardForCrate(CrateType crateType) {
    const Stored<std::string>& pending = PendingKey(crateType);
    // A reward kept earlier is returned unchanged, so reopening does not draw again. Text that
    // cannot be read or loaded falls through to a new pick, which overwrites it.
    if (const std::optional<Json> kept = Json::Parse(pending.Get())) {
        CRewardData reward;
        if (reward.LoadValues(*kept)) {
            CrateReward = reward;
            return reward;
        }
    }
    CrateReward = PickReward(crateType);
    // Must be stored before returning, since Collect credits what this entry holds and not
    // CrateReward.
    pending = CrateReward.ToJson().Dump();
    return CrateReward;
}

bool CrateSystemManager::Collect(CrateType crateType, int multiplier) {
    const Stored<std::string>& pending = PendingKey(crateType);
    const std::optional<Json> kept = Json::Parse(pending.Get());
    CRewardData reward;
    // The pending entry guards against a double credit: it is deleted further down, so a second
    // call for the same opening ends here with nothing changed.
    if (!kept || !reward.LoadValues(*kept)) return false;
    const bool vip = crateType == CrateType::VIP;
    const bool doubled = multiplier > 1;
    const ConsumableChangeType why =
        vip ? (doubled ? ConsumableChangeType::EarnedVIPCrateDoubleIt : ConsumableChangeType::EarnedVIPCrate)
            : (doubled ? ConsumableChangeType::EarnedFreeCrateDoubleIt : ConsumableChangeType::EarnedFreeCrate);
    // Multiplied in 64 bits and capped, as 1,500,000,000 times 2 would overflow an int; it becomes
    // 2,147,483,647. A multiplier below 1 counts as 1.
    const int amount = static_cast<int>(
        std::min<int64_t>(int64_t{reward.RewardAmount} * std::max(multiplier, 1), std::numeric_limits<int>::max()));
    switch (reward.Type) {
        case RewardType::COIN:
            ScoreManager::UpdateCoinBalance(amount, why);
            ScoreManager::CountEarned(ScoreManager::GameItem::Coin, amount);
            break;
        case RewardType::BLUEPRINTS:
            ScoreManager::UpdateBluePrintBalance(amount, why);
            ScoreManager::CountEarned(ScoreManager::GameItem::Blueprint, amount);
            break;
        case RewardType::KEYS:
            ScoreManager::UpdateKeysBalance(amount, why);
            ScoreManager::CountEarned(ScoreManager::GameItem::Key, amount);
            break;
        case RewardType::CAR:
            // A car is given once, whatever the multiplier, by its name: also one the catalogue does not hold.
            if (!reward.RewardName.empty() && !IsCarUnlocked(reward.RewardName)) UnlockCar(reward.RewardName);
            break;
        // Other types credit nothing, yet the crate is still marked as collected.
        default: break;
    }
    pending.Delete();
    if (vip) {
        OnVIPCrateCollected();
    } else {
        OnFreeCrateCollected();
    }
    // Saving comes after the credit, the removed entry and the crate's counters. An earlier save
    // could write the credit with the reward still pending, and a restart would then pay it again.
    prefs::Save();
    CRewardData credited = reward;
    // Listeners get the multiplied amount, except for a car, which keeps the amount from the
    // document.
    if (reward.Type != RewardType::CAR) credited.RewardAmount = amount;
    // Missions count each opened crate once, whatever the multiplier it was collected with.
    MissionSystem::MissionEventTracker::CrateOpenEvent(vip ? 1 : 2);
    OnCrateOpened(crateType, credited, multiplier);
    return true;
}

// Videos.

int CrateSystemManager::FreeVideosOwed() {
    // While no owed count is stored, the full number set by Init is owed.
    return freeCrateNoAdsWatched.Exists() ? freeCrateNoAdsWatched.Get() : freeCrateVideoCount.Get();
}

void CrateSystemManager::WatchVideoForFreeCrate(CrateSystemUIHandler* popup) {
    WatchSkipVideo(CrateType::FREE, popup);
}

void CrateSystemManager::WatchVideoForVIPCrate(CrateSystemUIHandler* popup) {
    WatchSkipVideo(CrateType::VIP, popup);
}

void CrateSystemManager::WatchSkipVideo(CrateType crateType, CrateSystemUIHandler* popup) {
    const bool vip = crateType == CrateType::VIP;
    const std::string request = vip ? RewardedPlacements::Skiplevel_Vipcrate : RewardedPlacements::Reset_Timer_Free;
    // The callback carries the popup that asked, so the refresh after the payout is raised for
    // that one.
    AskForRewardVideo(vip ? IsWatchVideoSource::VIPCrate : IsWatchVideoSource::FreeCrate, request, request,
                      [this, vip, asker = Ref<CrateSystemUIHandler>(popup)](AdType type) {
                          LogInfo(vip ? "UnlockVIPCrateAction" : "UnlockFreeCrateAction");
                          // Counted first, because both unlock methods read the fill array for
                          // their reports.
                          CountFill(vip ? crateVipAdFill : crateFreeAdFill, type);
                          if (vip) {
                              UnlockVIPCrate(asker.Get());
                          } else {
                              UnlockFreeCrate(asker.Get());
                          }
                      });
    VideoButtonTapFirebaseEvents(vip ? "vip_crate_video" : "free_crate_video", EnumName(Source));
}

void CrateSystemManager::UnlockFreeCrate(CrateSystemUIHandler* popup) {
    const int videos = _freeCrateUnlockByVideoCount();
    int owed = FreeVideosOwed();
    const std::vector<int> slots = Slots(crateFreeAdFill);
    const std::string action = FillAction(slots);
    // With 3 videos and all 3 owed, the first attempt reports 3 - 3 + 1 = 1. When one is left, the
    // attempt reports 3; owed then drops to 0, and the unlock reports 3 - 0 = 3.
    ReportUnlock(true, Source, "free_gift", "reset_timer_free", "freegift_resettimer_video", videos - owed + 1, slots,
                 action);
    owed -= 1;
    if (owed < 1) {
        // The slots and the action were taken beforehand, so the unlock report still has the ad
        // counts after this deletion.
        crateFreeAdFill.Delete();
        ReportUnlock(false, Source, "free_gift", "reset_timer_free", "freegift_resettimer_video", videos - owed, slots,
                     action);
    }
    freeCrateNoAdsWatched = owed;
    prefs::Save();
    UpdateCrateSystemUI(popup);
}

void CrateSystemManager::UnlockVIPCrate(CrateSystemUIHandler* popup) {
    const int kept = vipCrateNoAdsWatched.Exists() ? vipCrateNoAdsWatched.Get() : _vipCrateUnlockByVideoCount();
    // The step is refused on a full crate; the reports below are sent all the same, with the count
    // as it stands.
    VIPCrateUnlockByCountIncrease(1);
    vipCrateNoAdsWatched = kept;
    prefs::Save();
    UpdateCrateSystemUI(popup);
    const std::vector<int> slots = Slots(crateVipAdFill);
    const int count = vipCrateUnlockByCount;
    LogInfo(fmt::format("VIP crate step by video: {} of {}", count, VIPCrateMaxLevelCount()));
    ReportUnlock(true, Source, "vip_gift", "skiplevel_vipcrate", "rv_crate_vip_unlock", count, slots,
                 slots.at(1) > 0 ? "rv_to_interstitials" : "video");
    // While steps are missing, the ad counts are kept for the next video. With a target of 5, the
    // step from 4 to 5 passes this line and sends the unlock as well.
    if (_vipCrateUnlockByVideoCount() >= 1) return;
    const std::string action = FillAction(slots);
    crateVipAdFill.Delete();
    ReportUnlock(false, Source, "vip_gift", "skiplevel_vipcrate", "rv_crate_vip_unlock", count, slots, action);
}

void CrateSystemManager::WatchVideoForFreeCrateDoubleReward(CrateSystemUIHandler* popup) {
    WatchDoubleRewardVideo(CrateType::FREE, popup);
}

void CrateSystemManager::WatchVideoForVIPCrateDoubleReward(CrateSystemUIHandler* popup) {
    WatchDoubleRewardVideo(CrateType::VIP, popup);
}

void CrateSystemManager::WatchDoubleRewardVideo(CrateType crateType, CrateSystemUIHandler* popup) {
    const bool vip = crateType == CrateType::VIP;
    const std::string placement =
        vip ? RewardedPlacements::Double_Rwd_Vipcrate : RewardedPlacements::Double_Rwd_Freecrate;
    // The VIP test comes first, so Source changes the report type of the free crate alone.
    const std::string reportType = vip                              ? "double_rwd_vipcrate"
                                   : Source == CrateSource::Interim ? "rv_double_it_freecrate_interim"
                                                                    : "freegift_rewards_video";
    AskForRewardVideo(vip ? IsWatchVideoSource::VIPCrateDoubleIt : IsWatchVideoSource::FreeCrateDoubleIt, placement,
                      reportType, [this, vip, asker = Ref<CrateSystemUIHandler>(popup)](AdType type) {
                          LogInfo("DoubleRewardAction");
                          // Double-it ads have fill arrays of their own and do not mix with those
                          // counted toward an unlock.
                          CountFill(vip ? crateVipDoubleAdFill : crateFreeDoubleAdFill, type);
                          DoubleReward(asker.Get());
                      });
    VideoButtonTapFirebaseEvents(vip ? "vip_crate_double_video" : "free_crate_double_video", EnumName(Source));
}

void CrateSystemManager::DoubleReward(CrateSystemUIHandler* popup) {
    // Nothing is credited here: listeners get the multiplier 2 and the popup. Without a popup no
    // claim is raised, and a picked reward stays pending.
    if (popup) OnClaimRewardEvent(2, popup);
}

void CrateSystemManager::UpdateCrateSystemUI(CrateSystemUIHandler* popup) {
    OnUpdateCrateSystemUIEvent(popup);
}
