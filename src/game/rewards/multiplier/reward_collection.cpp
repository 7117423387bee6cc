/*
 * Turns JSON text into reward records and keeps them in the list or in the single reward. The two
 * list readers treat a bad text differently: the one without limits clears the list first, so a
 * failure leaves it empty, while the one with limits gathers the entries apart and puts them in
 * place after the last has passed.
 */
#include "game/rewards/multiplier/reward_collection.h"

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace VNL::Reward::Data {

namespace {

RewardData Read(const Json& entry) {
    // Filled by position, so these four values must stay in the order in which `RewardData`
    // declares its fields.
    return {entry["itemId"].Int(), entry["iconId"].Int(), entry["count"].Int(), entry["probability"].Float()};
}

}  // namespace

void RewardCollectionSO::Init(std::string_view json) {
    rewards.clear();
    const std::optional<Json> parsed = Json::Parse(json);
    if (!parsed || !parsed->IsObject() || !(*parsed)["rewards"].IsArray()) {
        LogError("A reward list cannot be read");
        return;
    }
    for (const Json& entry : (*parsed)["rewards"].Items()) rewards.push_back(Read(entry));
}

bool RewardCollectionSO::Init(std::string_view json, int leastCount, int highestCount) {
    const std::optional<Json> document = Json::Parse(json);
    if (!document || !document->IsObject() || !(*document)["rewards"].IsArray()) {
        LogError("REWARDS--> the reward list is not a JSON object with a list \"rewards\"; kept the authored one");
        return false;
    }
    std::vector<RewardData> read;
    for (const Json& entry : (*document)["rewards"].Items()) {
        const int count = entry["count"].Int(0);
        // One bad entry refuses the whole list: with limits of 2 and 100, a count of 1 or 101 ends
        // the read here and `rewards` is untouched.
        if (!entry.IsObject() || !entry["count"].IsInteger() || count < leastCount || count > highestCount) {
            LogError("REWARDS--> a reward of the list has an unusable count; kept the authored list");
            return false;
        }
        read.push_back(Read(entry));
    }
    if (read.empty()) {
        LogError("REWARDS--> the reward list is empty; kept the authored one");
        return false;
    }
    rewards = std::move(read);
    return true;
}

void RewardSO::Init(std::string_view json) {
    const std::optional<Json> parsed = Json::Parse(json);
    reward = parsed && parsed->IsObject() ? Read(*parsed) : RewardData{};
}

}  // namespace VNL::Reward::Data
