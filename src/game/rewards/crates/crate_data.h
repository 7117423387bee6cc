#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"

class Json;
class Random;

namespace VNL::CrateSystem {

NAMED_ENUM(RewardType, COIN, BLUEPRINTS, KEYS, CAR, Max)
NAMED_ENUM(CrateType, FREE, VIP)
NAMED_ENUM(RewardState, LOCKED, OPEN, COLLECTED)
NAMED_ENUM(CrateSource, Store, Interim)

/// One reward of a crate.
struct CRewardData {
    RewardType Type = RewardType::COIN;
    std::string RewardName;  ///< The car's catalogue name, for a car.
    int RewardAmount = 0;
    int RewardMultiplier = 1;
    int RewardProbability = 0;  ///< Weight in percent inside its collection.

    /// What the double-it offer multiplies the amount by, as it shows it and as it credits it: the reward's
    /// multiplier, and 2 where that would double nothing.
    int DoubleItFactor() const { return RewardMultiplier >= 2 ? RewardMultiplier : 2; }
    /// Fills the fields present in `data`; false when a value has the wrong kind.
    bool LoadValues(const Json& data);
    Json ToJson() const;
    bool operator==(const CRewardData&) const = default;
};

/// One collection of rewards; its first reward being a car makes it a car collection.
struct RewardCollectionData {
    std::string RewardCollectionName;
    std::vector<CRewardData> RewardDataList;
    bool UseProbability = false;
    int RewardProbability = 0;

    bool LoadValues(const Json& data);
    bool IsCarCollection() const { return !RewardDataList.empty() && RewardDataList.front().Type == RewardType::CAR; }
};

/// One crate document: its collections, the free crate's waits and the VIP crate's targets.
struct CrateRewardData {
    static constexpr char AssetPath[] = "ScriptableObjects";

    std::vector<RewardCollectionData> CrateRewardsCollection;
    bool UseProbability = false;
    RewardState State = RewardState::LOCKED;
    CrateType Type = CrateType::FREE;
    int CrateOpenCountLimit = 3;
    int CrateUnlockCountByLevelPre = 5;
    int CrateUnlockCountByLevelPost = 10;
    int CrateUnlockCountByVideo = 3;
    float RewardIntervalTimePre = 10;   ///< Minutes.
    float RewardIntervalTimePost = 15;  ///< Minutes.

    /// The document in `text`; none when it is not a well-formed document.
    static std::optional<CrateRewardData> Parse(std::string_view text);
    bool LoadValues(const Json& data);

    /// The VIP step target after `openCount` VIP crates.
    int CrateOpenByMaxCountLimit(int openCount) const {
        return openCount < CrateOpenCountLimit ? CrateUnlockCountByLevelPre : CrateUnlockCountByLevelPost;
    }
    /// The free crate's wait after `openCount` free crates.
    int64_t RewardIntervalTimeInMilliseconds(int openCount) const {
        // Worked out in single precision, as the documents' waits always were: 0.7 minutes are 42000 ms.
        const float minutes = openCount == 0 ? RewardIntervalTimePre : RewardIntervalTimePost;
        const float milliseconds = minutes * 60.0f * 1000.0f;
        // A negative wait is none; a wait of millennia (a hostile document's) still counts in whole milliseconds.
        if (!(milliseconds > 0)) return 0;
        return static_cast<int64_t>(std::min(static_cast<double>(milliseconds), 1e15));
    }
};

/// The weighted pick inside a collection: a draw in 0..100 (both ends included) walks the weights in order.
/// `draw` is the drawn value.
CRewardData GetRandomRewardDataFromRewardCollectionData(const RewardCollectionData& collection, float draw);

/// A span of whole numbers and its weight among others.
struct CrateRange {
    int Min = 0;
    int Max = 0;  ///< Excluded, as in the engine's integer draw; a range with Max at or below Min gives Min.
    int Weight = 0;
};

namespace RandomRange {

/// A range chosen by weight, then a number drawn inside it. Ranges without a positive weight are never
/// chosen, unless no range has one: then the first stands. Throws std::invalid_argument given no range.
int Range(std::span<const CrateRange> ranges, Random& random);
int Range(std::span<const CrateRange> ranges);

}  // namespace RandomRange

}  // namespace VNL::CrateSystem
