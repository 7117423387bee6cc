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

}  // namespace VNL::Reward::Data

namespace VNL::Reward {
using Data::RewardData;
}  // namespace VNL::Reward

using VNL::Reward::RewardData;

/// A list of rewards, authored with the feature that gives them and replaceable by a document from outside.
class RewardCollectionSO {
public:
    std::vector<RewardData> rewards;

    /// Takes the list "rewards" of a JSON object such as `{"rewards":[{"itemId":1000,"count":2},...]}`. A document
    /// that is not such an object, whose list is empty, or whose counts are not between `leastCount` and
    /// `kHighestCount`, is refused: the list stays as it was and the answer is false.
    bool Init(std::string_view json, int leastCount = 1);

    static constexpr int kHighestCount = 100;
};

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
