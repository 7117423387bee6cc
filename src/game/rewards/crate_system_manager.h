#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "game/rewards/crates/crate_data.h"

class CrateSystemUIHandler;

/// The state behind the free and the VIP crate: their documents, timers, counters and the reward of an opened crate.
/// The free crate waits on the server clock (or skip videos); the VIP crate fills with completed levels, rides and
/// challenges. Everything but the documents lives in the preference store.
///
/// An opened crate keeps its picked reward in the store until it is collected, so a crate opened, left and opened
/// again (also across a kill) shows the same reward, and `Collect` credits and marks it collected exactly once, in
/// one frame, so that both reach the disk together.
class CrateSystemManager {
public:
    using CrateType = VNL::CrateSystem::CrateType;
    using CrateSource = VNL::CrateSystem::CrateSource;
    using CRewardData = VNL::CrateSystem::CRewardData;
    using CrateRewardData = VNL::CrateSystem::CrateRewardData;

    using UpdateCrateSystemUIEvent = Signal<CrateSystemUIHandler*>;
    using ClaimRewardEvent = Signal<int, CrateSystemUIHandler*>;

    /// A skip video paid out and the popup should refresh; raised with the popup that asked.
    static inline UpdateCrateSystemUIEvent OnUpdateCrateSystemUIEvent;
    /// A double-it video paid out: (multiplier, popup).
    static inline ClaimRewardEvent OnClaimRewardEvent;
    /// A crate's reward was collected: (crate, reward as credited, multiplier). Missions listen.
    static inline Signal<CrateType, const CRewardData&, int> OnCrateOpened;

    /// The one model of the process.
    static CrateSystemManager& Instance();

    CRewardData CrateReward;
    CrateSource Source = CrateSource::Store;

    void Init();

    const CrateRewardData& FreeCratCrateRewardData() const { return _freeCrateRewardsData; }
    const CrateRewardData& VIPCratCrateRewardData() const { return _vipCrateRewardsData; }

    /// Server time, in epoch milliseconds, of the last free-crate claim.
    static int64_t _lastClaimedTime();
    static int _freeCrateOpenCount();
    static int _vipCrateOpenCount();
    /// Videos that skip one free-crate wait.
    static int _freeCrateUnlockByVideoCount();

    bool IsFreeCrateReady() const;
    /// How long until the free crate is ready by time; negative once it is.
    std::chrono::milliseconds GetRemainingTime() const;
    bool IsVIPCrateReady() const { return _vipCrateUnlockByVideoCount() < 1; }
    bool isVIPCrateAvailable() const;
    bool IsCrateAvailable() const { return IsFreeCrateReady() || IsVIPCrateReady(); }
    /// Steps still needed for the VIP crate; also stored under "vipCrateVideoCount".
    int _vipCrateUnlockByVideoCount() const;
    int VIPCrateMaxLevelCount() const;
    bool VIPCrateUnlockByCountIncrease(int increaseByCount = 1);
    /// Whether no step was counted since the last attempt.
    static bool isVIPPreviousCountAndCurrentCountSame();
    static void SetTheVIPCrateUnlockByCountToZero();

    /// The reward of the crate being opened: the one picked earlier and not yet collected, else a new pick, kept in
    /// the store until `Collect`.
    CRewardData GetRewardForCrate(CrateType crateType);
    /// Whether a picked reward of that crate waits to be collected.
    bool HasPendingReward(CrateType crateType) const;
    /// Credits the pending reward of that crate `multiplier` times (a car is unlocked) and marks the crate
    /// collected; false, and nothing changes, when nothing is pending (already collected).
    bool Collect(CrateType crateType, int multiplier);

    void OnFreeCrateCollected();
    void OnVIPCrateCollected();
    static void UpdateFreeCrateClaimTime(int64_t timeStamp);
    /// Stores the first claim time: only where none was stored yet.
    static void SetInitialClaimTime(int64_t timeStamp);
    /// The moment `ms` milliseconds after 1970-01-01 00:00 UTC.
    static std::chrono::sys_time<std::chrono::milliseconds> GetDateTime(int64_t ms);

    void SetTheCarNamesUnlockWithVIPCrate();
    bool IsThisCarUnlockByCrate(const std::string& carName) const;
    bool IsAllCarPurchased() const;
    static bool IsThisCarPurchased(const std::string& carName);

    /// Skip videos: one paid-out video takes one off the free crate's wait, or adds one VIP step.
    void WatchVideoForFreeCrate(CrateSystemUIHandler* popup);
    void WatchVideoForVIPCrate(CrateSystemUIHandler* popup);
    void UnlockFreeCrate(CrateSystemUIHandler* popup);
    void UnlockVIPCrate(CrateSystemUIHandler* popup);
    /// Double-it videos: a paid-out one claims the popup's reward twice over.
    void WatchVideoForFreeCrateDoubleReward(CrateSystemUIHandler* popup);
    void WatchVideoForVIPCrateDoubleReward(CrateSystemUIHandler* popup);
    void DoubleReward(CrateSystemUIHandler* popup);
    void UpdateCrateSystemUI(CrateSystemUIHandler* popup);

    /// The document stored under `fileName`, else the built-in one (which is then stored); a stored text that
    /// cannot be read is set aside and the built-in document used.
    static CrateRewardData SetCrateRewardData(const std::string& fileName, CrateType type);
    /// Stores `data` under `fileName` and reads it; none when it is not a well-formed document.
    static std::optional<CrateRewardData> SetCrateRewardData(const std::string& data, const std::string& fileName);
    /// The text of the built-in document; empty when it cannot be read.
    static std::string BuiltInDocumentText(CrateType type);
    /// The name of a crate's built-in document: "FreeCrateCollection", "VipCrateCollection", or empty.
    static std::string GetFilePathFromType(CrateType crateType);
    /// Skip videos still owed for the current free-crate wait.
    static int FreeVideosOwed();

    /// For tests: the draw of the weighted pick and of the car pick.
    std::optional<float> forcedDraw;

private:
    bool CanLoadCar(const std::string& carName) const;
    CRewardData PickReward(CrateType crateType);
    CRewardData GetRewardOfType(const CrateRewardData& document, int index) const;
    void WatchSkipVideo(CrateType crateType, CrateSystemUIHandler* popup);
    void WatchDoubleRewardVideo(CrateType crateType, CrateSystemUIHandler* popup);
    /// Loads both documents, each from its stored text or the built-in one.
    void GetCrateRewardData();

    CrateRewardData _freeCrateRewardsData = BuiltInDocumentFallback(CrateType::FREE);
    CrateRewardData _vipCrateRewardsData = BuiltInDocumentFallback(CrateType::VIP);
    std::vector<std::string> carNamesToUnlockInVipCrate;

    static CrateRewardData BuiltInDocumentFallback(CrateType type);
};
