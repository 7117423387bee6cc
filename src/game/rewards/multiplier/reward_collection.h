#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VNL::Reward::Data {

/// One reward that a feature may give: which item, its picture, how many, and how likely it is drawn (a share of 1).
/// The wheel's sectors and the multiplier's slots are both lists of these.
struct RewardData {
    int itemId = 0;
    int iconId = 0;
    int count = 0;
    float probability = 0;

    int ItemId() const { return itemId; }
    int IconId() const { return iconId; }
    int Count() const { return count; }
    float Probability() const { return probability; }
};

/// A list of rewards in the order of a wheel's sectors, authored with the feature that gives them and replaceable by
/// a document from outside: {"rewards":[{"itemId":1000,"iconId":0,"count":2,"probability":0.5},...]}.
class RewardCollectionSO {
public:
    std::vector<RewardData> rewards;

    const std::vector<RewardData>& Rewards() const { return rewards; }

    /// Replaces the list with the one of the text; a text that holds no such list leaves none.
    void Init(std::string_view json);
    /// Takes the list only when every count lies between `leastCount` and `highestCount`, for a list whose counts
    /// multiply a payout: a document that is not such an object, whose list is empty or whose counts fall outside is
    /// refused, the list stays as it was and the answer is false.
    bool Init(std::string_view json, int leastCount, int highestCount = kHighestCount);

    static constexpr int kHighestCount = 100;
};

/// One reward on its own, read from an object with the members of `RewardData`.
class RewardSO {
public:
    RewardData reward;

    const RewardData& Reward() const { return reward; }
    /// Replaces the reward with the one of the text; a text that is no object leaves an empty reward.
    void Init(std::string_view json);
};

}  // namespace VNL::Reward::Data

namespace VNL::Reward {
using Data::RewardCollectionSO;
using Data::RewardData;
using Data::RewardSO;
}  // namespace VNL::Reward

using VNL::Reward::RewardData;

namespace VNL::Reward {

/// A feature that hands out a reward when the player stops it.
class IRewardFeature {
public:
    virtual ~IRewardFeature() = default;
    virtual std::string FeatureName() const = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    virtual void Collect() = 0;
};

}  // namespace VNL::Reward
